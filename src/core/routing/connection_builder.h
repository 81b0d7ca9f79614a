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
#include "core/routing/candidate_list.h"
#include "core/routing/connection_table.h"
#include "core/routing/route_state.h"
#include "core/routing/travel_day_index.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor {

// One position of a connection; tren is the index into Trenuri of the train
// whose name the position carries, 0 for no name.
struct PozitieLegatura {
    std::uint16_t gara = 0;
    std::uint16_t ora = 0;
    std::uint16_t tren = 0;
};
using PozitiiLegatura = std::array<PozitieLegatura, kPozitiiLegatura + 1>; // index 0 unused

// A connection completed by the builder.
struct LegaturaConstruita {
    PozitiiLegatura poz;
    std::uint8_t schimbari = 0; // 0 for a direct train
    bool inchisa = false;       // its record has a closing line
};

// The same route as written by Calcul_Dist_Pret: stations 0..L-1, segments.
struct RutaConstructie {
    std::vector<std::int32_t> gari;
    std::vector<std::uint16_t> segmente; // DrumSegmente[1..NrSegmenteDrum]
    bool operator==(const RutaConstructie&) const = default;
};

class ConnectionBuilder {
  public:
    ConnectionBuilder();
    ~ConnectionBuilder();
    ConnectionBuilder(const ConnectionBuilder&) = delete;
    ConnectionBuilder& operator=(const ConnectionBuilder&) = delete;

    // Starts a search: forgets the plans of the previous one.
    void incepeCautare(const Network& retea, const Timetable& mers, const TravelDayIndex& zi,
                       std::uint16_t garaPlecare, std::uint16_t garaSosire);

    // The plan of the route now in drum (the one Calcul_Dist_Pret just wrote);
    // an identical route seen before in this search gives the same plan.
    int plan(const RouteState& drum);

    // Where the train part must start or end along that plan's route; set by
    // every run (a run on an empty route leaves the previous values).
    const std::string& doarDeLa(int plan) const;
    const std::string& doarPanaLa(int plan) const;
    bool rutaGoala(int plan) const;

    // The connections completed along the plan's route with W wait steps and at
    // most S changes (more may be listed: filter by schimbari), candidate order.
    const std::vector<LegaturaConstruita>& executa(int plan, int W, int S);

  private:
    struct Plan;
    struct Executie;
    struct Partiala;
    struct TrenSchimb;
    struct Urcare;
    void construiestePlan(Plan& p);
    void alegeCandidate(Plan& p);
    void pregatesteCandidate(Plan& p);
    void capeteFaraTren(Plan& p);
    void primeEtape(Plan& p);
    void executaSchimbari(Plan& p, Executie& e, int W, int S);

    const Network* retea_ = nullptr;
    const Timetable* mers_ = nullptr;
    const TravelDayIndex* zi_ = nullptr;
    std::uint16_t plecare_ = 0, sosire_ = 0;

    std::vector<std::unique_ptr<Plan>> planuri_; // kept between searches for their storage
    int nrPlanuri_ = 0;

    // Scratch while a plan is built. By station: the first and the last route
    // position (-1 = not on the route), reset after each plan; by route
    // position: the next position of the same station.
    std::vector<std::int32_t> primaPozitie_, ultimaPozitie_;
    std::vector<std::int32_t> pozitiaUrmatoare_;
    std::vector<std::uint64_t> treneAtinse_; // bit per train
    std::vector<std::uint32_t>
        deservita_; // by station: stamp of the plan whose candidates call there
    std::uint32_t marcaj_ = 0;
    std::vector<std::uint32_t> numarUrcari_; // by station, filling the change index
    std::vector<Urcare> urcariSortate_;
    std::vector<std::uint32_t> active_; // first legs still open at the current number of changes
    std::vector<int> arrivalDay_;       // by first leg: the journey's day at its change station
    std::vector<std::uint8_t> stopDays_ = std::vector<std::uint8_t>(kStatiiPeTren);
};

} // namespace kalvinor
