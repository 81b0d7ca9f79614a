#pragma once
// CalculLegaturi: the connections between GaraPlecare and GaraSosire on the
// travel date, built route by route, filtered, ordered, paged.

#include "core/data/indices.h"
#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/connection_builder.h"
#include "core/routing/connection_table.h"
#include "core/routing/fare_record.h"
#include "core/routing/leg_distance.h"
#include "core/routing/route_state.h"
#include "core/routing/search_observer.h"
#include "core/routing/search_options.h"
#include "core/routing/shortest_path.h"
#include "core/routing/travel_day_index.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kalvinor {

// The search's own state besides the route and the connection table.
struct SearchResultState {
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

// Everything one search reads and writes, owned by the caller. The tables are
// read only; the search writes the result, and the route of the connection on
// show into `route` (its query fields and vias stay as the caller set them,
// but for the vias of that route, as RouteOfCurrentConnection says).
struct SearchArguments {
    const Network& network;
    const Timetable& timetable;
    const TPreturi& fares;
    const TOptiuni& options;
    RouteState& route;      // query, vias and route output
    ConnectionTable& table; // the result, with the prices, km and times of every connection
    SearchResultState& state;
};

// Runs connection searches. Owns the working storage of the search, kept between
// searches so that a search allocates nothing once the storage has grown to the
// timetable's size.
class ConnectionSearch {
  public:
    ConnectionSearch() = default;
    ConnectionSearch(const ConnectionSearch&) = delete;
    ConnectionSearch& operator=(const ConnectionSearch&) = delete;

    // Runs the whole search and returns NrLegaturi. Before the call the caller
    // sets GaraPlecare, GaraSosire, ZonaPlecare, ZonaSosire, the via state and
    // the options. Afterwards Legaturi[0..NrLegaturi-1], the page table,
    // LegaturaOptima / LegaturaCurenta, DoarDeLa / DoarPanaLa and the route of
    // the selected connection are set. An origin or destination outside the
    // graph gives an empty result.
    std::int32_t CalculLegaturi(const SearchArguments& q, SearchObserver* observer = nullptr);

    // Forgets what was cached about the graph (km between stations). Every
    // search checks the graph against the cache anyway.
    void forgetGraph() { km_.forget(); }

    // The route of the connection LegaturaCurenta: PaginaCurenta = 1, Vii chosen
    // as the search chooses them (the connection's stops, or the user's vias), and
    // Calcul_Dist_Pret from origin to destination. Run at the end of every search
    // and when another connection is selected.
    void RouteOfCurrentConnection(const SearchArguments& q);

  private:
    // One slot of the table as the record list read back fills it.
    struct Slot {
        ConnectionPositions pos;
        bool valid = false;
    };

    int planOfAlternative(const SearchArguments& q, int a);
    void run(const SearchArguments& q, int a, int W, int s, int maxS);
    void read(const BuiltConnection& lc);
    int filter(const SearchArguments& q);
    void dropOutsideTheTimeWindow(const TOptiuni& o, std::size_t n);
    void timeTransfersByOtherMeans(std::size_t n);
    void noteFirstAndLastTimes(std::size_t n);
    void dropRepeatedDepartureAndArrival(std::size_t n);
    void markDirectConnections(std::size_t n);
    void dropChangesAfterARiddenDirectTrain(std::size_t n);
    void dropChangesMeetingADirectConnection(std::size_t n);
    void dropFarSlowerJourneys(std::size_t n);
    void dropLegsAgainstTheirTrain(std::size_t n);
    int keepFastestInDepartureOrder(int count, std::size_t n);
    void writeTable(const SearchArguments& q, int N);
    int positionInTrain(int t, std::uint16_t station) const;

    TravelDayIndex day_;
    ConnectionBuilder builder_;
    LegDistance km_;
    ShortestPath paths_;
    RouteState planRoute_; // the route of the via alternative being planned
    const Timetable* timetable_ = nullptr;
    SearchObserver* observer_ = nullptr;

    std::array<int, 6> plans_{}; // plan of each via alternative, -1 = not computed
    std::int32_t found_ = 0;     // connections completed by the builder runs
    std::int32_t read_ = 0;      // records read back (closing lines)

    std::vector<Slot> slots_ = std::vector<Slot>(kNrLegaturi);
    std::vector<std::int32_t> order_, keys_, times_;
    std::vector<std::uint16_t> firstTime_, lastTime_;
    std::vector<std::uint8_t> direct_;
    std::vector<std::uint8_t>
        directTrain_;                  // by train: the first train of a direct connection's name
    std::vector<std::uint64_t> pairs_; // duplicates: (first << 16 | last) + 1, open addressing
    std::vector<std::uint16_t> collected_;
    std::vector<std::uint16_t> vias_;
    std::vector<std::int32_t> pagesTotals_;
};

} // namespace kalvinor
