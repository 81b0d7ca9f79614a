#pragma once
// What the connection builder needs to know about the timetable on one travel
// date, computed once per search: which trains run and pass the rank filter,
// where each calls at the origin and the destination, every station's calls by
// the running trains, and which trains share a name.
//
// A train is taken on the run that is at the boarding stop that day: a stop
// reached after midnight belongs to the run of the day before, and a journey that
// has passed midnight boards the next day's runs. So
// the trains of the search are those with a run it may board — one starting on
// the travel date or the two days after, or one of the day before still under way
// after midnight — and each boarding asks whether its own run exists.

#include "core/data/calendar.h"
#include "core/data/network.h"
#include "core/data/timetable.h"
#include "core/routing/search_options.h"

#include <cstdint>
#include <span>
#include <vector>

namespace kalvinor {

// One call of a running train at a station: stop 1..105 of train 1..2500.
struct OprireTren {
    std::uint16_t tren = 0;
    std::uint8_t oprire = 0;
};

class TravelDayIndex {
  public:
    void construieste(const Timetable& mers, const Network& retea, const TOptiuni& optiuni,
                      MascaZiData masca, std::uint16_t garaPlecare, std::uint16_t garaSosire);

    // Stops before the first 0 of train t.
    int nrOpriri(int t) const { return nrOpriri_[static_cast<std::size_t>(t)]; }
    bool circula(int t) const { return (stare_[static_cast<std::size_t>(t)] & kCircula) != 0; }
    // Train t has a run that started `day` days after the travel date (-1 for
    // the day before).
    bool runsOnDay(int t, int day) const;
    bool treceRangul(int t) const { return (stare_[static_cast<std::size_t>(t)] & kRang) != 0; }
    // First stop (1-based) at the origin, or at the destination; 0 when none.
    int oprireLaPlecare(int t) const { return laPlecare_[static_cast<std::size_t>(t)]; }
    int oprireLaSosire(int t) const { return laSosire_[static_cast<std::size_t>(t)]; }
    // The first train 1..NrTrenuri with the same name as t (running or not).
    std::uint16_t primulCuNumele(int t) const {
        return primulCuNumele_[static_cast<std::size_t>(t)];
    }
    // Calls of the running trains at station g, by train then stop.
    std::span<const OprireTren> opriri(int g) const {
        const auto i = static_cast<std::size_t>(g);
        return {opriri_.data() + inceput_[i], opriri_.data() + inceput_[i + 1]};
    }
    // The name rules of station g (RegulaGara bits).
    std::uint8_t reguli(int g) const {
        return g >= 0 && static_cast<std::size_t>(g) < reguliGari_.size()
                   ? reguliGari_[static_cast<std::size_t>(g)]
                   : 0;
    }

  private:
    static constexpr std::uint8_t kCircula = 1, kRang = 2;
    // Bit day + 1 of runDays_: a run from day = -1 .. 2 days after the travel date.
    static constexpr int kFirstDay = -1, kLastDay = 2;
    void numeleTrenurilor(const Timetable& mers);

    const Timetable* timetable_ = nullptr;
    TDate date_ = 0;
    std::vector<std::uint8_t> nrOpriri_, stare_, laPlecare_, laSosire_, runDays_;
    std::vector<std::uint8_t> stopDays_; // scratch: the day of each stop of one train
    std::vector<std::uint16_t> primulCuNumele_;
    std::vector<std::uint32_t> inceput_; // [g .. g+1) into opriri_, g = 0..2500
    std::vector<OprireTren> opriri_;
    std::vector<std::uint8_t> reguliGari_;
    struct Apel {
        std::uint16_t gara;
        OprireTren oprire;
    };
    std::vector<Apel> apeluri_;             // the calls in train order, while building
    std::vector<std::uint32_t> scrieri_;    // fill positions while building opriri_
    std::vector<std::uint32_t> tabelaNume_; // open addressing by name: train index, 0 = empty
};

} // namespace kalvinor
