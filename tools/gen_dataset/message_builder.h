#pragma once
// Train messages: the operator, the running days in words and the days the
// record's encoding gets wrong, shared between trains with the same text.

#include "gen_dataset/dataset_model.h"
#include "gen_dataset/train_builder.h"

#include <string>
#include <vector>

namespace kalvinor::gen {

// Romanian text without diacritics, as single-byte texts carry it.
std::string withoutDiacritics(const std::string& utf8);

// The messages of one train for a timetable valid over v (texts of at most 200 characters).
std::vector<std::string> trainMessages(const GenTrain& t, Validity v);

struct MessageTable {
    std::vector<std::string> texts;        // message n = texts[n - 1]
    std::vector<std::vector<int>> numbers; // per train, at most 8
};

// The most used texts first; at most 800. Texts that do not fit are left out
// (the rarest first) and reported.
MessageTable buildMessageTable(const std::vector<std::vector<std::string>>& perTrain,
                               GenReport& report, const std::string& fileName);

} // namespace kalvinor::gen
