#pragma once
// A plain, literal transcription of the connection builder and the connection
// search: the text record list, linear scans over every train and stop, the
// connection table as the builder's working storage. Slow on purpose; the tests
// compare the fast search with it.

#include "candidate_list.h"
#include "core/routing/connection_search.h"

namespace kalvinor::oracle {

// The caller's route and table are written as the search writes them; the
// candidate list is the builder's working storage.
std::int32_t CalculLegaturiLiteral(const SearchArguments& q, CandidateList& candidates,
                                   SearchObserver* observer = nullptr);

} // namespace kalvinor::oracle
