#pragma once
// The planner's session: the query and its result as the application holds them
// for the whole run: the search options, the relation with its route, the
// connection table and the search that fills it. The main window, the dialogs
// and the connections window all work on this one object.

#include "core/results/connections_window_rules.h"
#include "core/routing/connection_search.h"
#include "core/routing/connection_table.h"
#include "core/routing/route_state.h"
#include "core/routing/search_options.h"

namespace kalvinor {

struct PlannerSession {
    TOptiuni options;
    RouteState route;
    MapEnds ends;
    ConnectionTable table;
    SearchResultState state; // DialogRelatie, DoarDeLa / DoarPanaLa, PaginaCurenta
    ConnectionSearch search;
};

} // namespace kalvinor
