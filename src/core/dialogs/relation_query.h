#pragma once
// The query the relation dialog sets: opening clears the vias, "CALCULEAZA
// LEGATURI" finds the stations by name, checks them, computes the route through
// the via and the map zones of both ends, and closing resets the query.

#include "core/data/network.h"
#include "core/routing/candidate_list.h"
#include "core/routing/route_state.h"

#include <cstdint>
#include <string>

namespace kalvinor {

// The three names as typed (origin, via, destination; the via may be empty).
struct NumeRelatie {
    std::u16string origine;
    std::u16string via;
    std::u16string destinatie;
};

struct RezultatRelatie {
    bool valida = false; // false: the warning "Nu ati selectat corect garile !" is due
    // Base map positions of origin and destination on the route's first and last
    // segments (0, 0 when the route has no segment).
    std::int32_t XPlecare = 0, YPlecare = 0;
    std::int32_t XSosire = 0, YSosire = 0;
};

// The text the origin box shows on opening: the current origin's name, or empty.
std::string numeGaraPlecare(const Network& retea, const RouteState& drum);

// Opening: Vii cleared, no manual via, DialogRelatie set.
void deschideRelatia(RouteState& drum, bool& DialogRelatie);

// The action of "CALCULEAZA LEGATURI". Always clears the relation first; an
// unknown via name is ignored. Invalid (nothing more is done): origin or
// destination unknown, outside the route graph, or the same station. Valid:
// the route from origin to destination through the via, then ZonaPlecare and
// ZonaSosire from the positions of both ends on a window of latimeFereastra ×
// inaltimeFereastra pixels (the main window).
RezultatRelatie calculeazaRelatia(Network& retea, RouteState& drum, CandidateList& candidate,
                                  const NumeRelatie& nume, int latimeFereastra,
                                  int inaltimeFereastra);

// Closing, however it happens: DialogRelatie off, no destination, the route
// output cleared (the vias stay for the search's recomputation until the next
// opening clears them).
void inchideRelatia(RouteState& drum, CandidateList& candidate, bool& DialogRelatie);

// The zone 1..100 of a base position on a window cut into 10 × 10 zones
// numbered row by row. A position off the window (or a window too small to cut)
// gives zone 1, so the via table is never indexed outside its rows.
int zonaPozitiei(std::int32_t x, std::int32_t y, int latimeFereastra, int inaltimeFereastra);

} // namespace kalvinor
