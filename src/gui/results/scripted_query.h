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

class TForm4;

// Prints into PDF file `pdf` through the print button, as a user would: in
// connections mode the print dialog with `selection` typed and its print
// button, in an information mode the list on show. The reason when nothing
// was printed.
std::optional<QString> printToPdf(TForm4& window, const QString& pdf,
                                  const std::optional<QString>& selection);

} // namespace kalvinor
