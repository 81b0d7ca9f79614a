#pragma once
// What the program tells the user about the preparation of the data folder.

#include "core/install/user_data_update.h"

#include <string>
#include <vector>

namespace kalvinor {

// One line per thing to say, in Romanian or English.
std::vector<std::string> userDataMessages(const UserDataReport& report, bool Engleza);

// True when the user should see the messages in a box (files kept, a copy kept
// aside or an error), not only in the log.
bool userDataNeedsAttention(const UserDataReport& report);

} // namespace kalvinor
