#pragma once
// A plain, literal transcription of the connection builder and the connection
// search: the text record list, linear scans over every train and stop, the
// connection table as the builder's working storage. Slow on purpose; the tests
// compare the fast search with it.

#include "core/routing/connection_search.h"

namespace kalvinor::oracle {

std::int32_t CalculLegaturiLiteral(const SearchArguments& q, SearchObserver* observer = nullptr);

} // namespace kalvinor::oracle
