#pragma once
// The connection builder: along one route from GaraPlecare to GaraSosire, the
// trains that run on the date become candidates, direct trains and first legs
// leave the origin, and legs are added at changes with waits growing in 30-minute
// steps until the destination is reached.
//
// A builder run depends only on the route, the number of wait steps and the
// number of changes, and a run with more changes repeats a run with fewer before
// going further. So the work is split: a plan per distinct route (candidates,
// first legs, where the train part must start or end), and an execution per
// plan and number of wait steps that records, for every completed connection,
// how many changes it needed. A run with S changes is then the completed
// connections of its execution that need at most S, in candidate order.

#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/connection_table.h"
#include "core/routing/route_state.h"
#include "core/routing/travel_day_index.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor {

// Candidate trains of one builder run, slots 0..800: connection j is started by
// candidate j.
inline constexpr std::size_t kMaxCandidate = 800;

// One position of a connection; train is the index into Trenuri of the train
// whose name the position carries, 0 for no name.
struct ConnectionPosition {
    std::uint16_t station = 0;
    std::uint16_t hour = 0;
    std::uint16_t train = 0;
};
using ConnectionPositions =
    std::array<ConnectionPosition, kConnectionPositions + 1>; // index 0 unused

// A connection completed by the builder.
struct BuiltConnection {
    ConnectionPositions pos;
    std::uint8_t changes = 0; // 0 for a direct train
    bool closed = false;      // its record has a closing line
};

// The same route as written by Calcul_Dist_Pret: stations 0..L-1, segments.
struct ConstructionRoute {
    std::vector<std::int32_t> stations;
    std::vector<std::uint16_t> segments; // DrumSegmente[1..NrSegmenteDrum]
    bool operator==(const ConstructionRoute&) const = default;
};

class ConnectionBuilder {
  public:
    ConnectionBuilder();
    ~ConnectionBuilder();
    ConnectionBuilder(const ConnectionBuilder&) = delete;
    ConnectionBuilder& operator=(const ConnectionBuilder&) = delete;

    // Starts a search: forgets the plans of the previous one.
    void beginSearch(const Network& network, const Timetable& timetable, const TravelDayIndex& day,
                     std::uint16_t departureStation, std::uint16_t arrivalStation);

    // The plan of the route now in route (the one Calcul_Dist_Pret just wrote);
    // an identical route seen before in this search gives the same plan.
    int plan(const RouteState& route);

    // Where the train part must start or end along that plan's route; set by
    // every run (a run on an empty route leaves the previous values).
    const std::string& onlyFrom(int plan) const;
    const std::string& onlyTo(int plan) const;
    bool emptyRoute(int plan) const;

    // The connections completed along the plan's route with W wait steps and at
    // most S changes (more may be listed: filter by changes), candidate order.
    const std::vector<BuiltConnection>& runPlan(int plan, int W, int S);

  private:
    struct Plan;
    struct Run;
    struct Partial;
    struct ChangeTrain;
    struct Boarding;
    void buildPlan(Plan& p);
    void chooseCandidate(Plan& p);
    void prepareCandidate(Plan& p);
    void endsWithoutTrain(Plan& p);
    void firstStages(Plan& p);
    void runChanges(Plan& p, Run& e, int W, int S);

    const Network* network_ = nullptr;
    const Timetable* timetable_ = nullptr;
    const TravelDayIndex* day_ = nullptr;
    std::uint16_t departure_ = 0, arrival_ = 0;

    std::vector<std::unique_ptr<Plan>> plans_; // kept between searches for their storage
    int planCount_ = 0;

    // Scratch while a plan is built. By station: the first and the last route
    // position (-1 = not on the route), reset after each plan; by route
    // position: the next position of the same station.
    std::vector<std::int32_t> firstPosition_, lastPosition_;
    std::vector<std::int32_t> nextPosition_;
    std::vector<std::uint64_t> reachedTrains_; // bit per train
    std::vector<std::uint32_t> served_; // by station: stamp of the plan whose candidates call there
    std::uint32_t marker_ = 0;
    std::vector<std::uint32_t> boardingCount_; // by station, filling the change index
    std::vector<Boarding> sortedBoardings_;
    std::vector<std::uint32_t> active_; // first legs still open at the current number of changes
    std::vector<int> arrivalDay_;       // by first leg: the journey's day at its change station
    std::vector<std::uint8_t> stopDays_ = std::vector<std::uint8_t>(kStopsPerTrain);
};

} // namespace kalvinor
