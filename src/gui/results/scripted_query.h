#pragma once
// The query given on the command line (--from, --to, --via, --date, --page):
// run with the default options and shown in the connections window, for
// documentation and review.

#include "gui/app/command_line.h"

#include <QString>

#include <optional>

namespace kalvinor {

class QueryController;

// Sets the query, shows the connections window, waits for its search and
// turns to the page asked for (the last one when there are fewer). Returns the
// reason when the names do not make a relation.
std::optional<QString> runQuery(QueryController& controller, const ProgramOptions& options);

} // namespace kalvinor
