#pragma once
// CalculLegaturi: the connections between GaraPlecare and GaraSosire on the
// travel date, built route by route, filtered, ordered, paged.

#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/candidate_list.h"
#include "core/routing/connection_table.h"
#include "core/routing/route_state.h"
#include "core/routing/search_observer.h"
#include "core/routing/search_options.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kalvinor {

// The search's own state besides the route and the connection table.
struct StareCautare {
    // Set while the relation dialog has chosen the relation: the route shown
    // with the result then keeps the vias that dialog set.
    bool DialogRelatie = false;
    // Where the train journey must start or end when the traveller covers the
    // rest by other means; empty when not needed (station names, ≤ 25 chars).
    std::string DoarDeLa;
    std::string DoarPanaLa;
    // The smallest riding-plus-waiting minutes among the kept connections.
    std::int32_t TimpMinim = 0;
    // Page of the connections list on show, 1-based; 1 after every search.
    std::uint16_t PaginaCurenta = 1;
};

// Everything one search reads and writes, owned by the caller.
struct InterogareLegaturi {
    Network& retea; // the graph's working fields change during a search
    const Timetable& mers;
    const TOptiuni& optiuni;
    RouteState& drum;         // query, vias and route output
    CandidateList& candidate; // cleared by the search
    ConnectionTable& tabela;  // the result
    StareCautare& stare;
};

class ConnectionSearchEngine;

// Owns the working storage of the search, kept between searches so that a search
// allocates nothing once the storage has grown to the timetable's size.
class CautareLegaturi {
  public:
    CautareLegaturi();
    ~CautareLegaturi();
    CautareLegaturi(const CautareLegaturi&) = delete;
    CautareLegaturi& operator=(const CautareLegaturi&) = delete;

    // Runs the whole search and returns NrLegaturi. Before the call the caller
    // sets GaraPlecare, GaraSosire, ZonaPlecare, ZonaSosire, the via state and
    // the options. Afterwards Legaturi[0..NrLegaturi-1], the page table,
    // LegaturaOptima / LegaturaCurenta, DoarDeLa / DoarPanaLa and the route of
    // the selected connection are set. An origin or destination outside the
    // graph gives an empty result.
    std::int32_t CalculLegaturi(const InterogareLegaturi& q,
                                ObservatorCautare* observator = nullptr);

    // Forgets what was cached about the graph (km between stations). Every
    // search checks the graph against the cache anyway.
    void uitaGraful();

  private:
    std::unique_ptr<ConnectionSearchEngine> motor_;
};

// The route of the connection LegaturaCurenta: PaginaCurenta = 1, Vii chosen as
// the search chooses them, and Calcul_Dist_Pret from origin to destination.
void TraseuLegaturaCurenta(const InterogareLegaturi& q);

} // namespace kalvinor
