#pragma once
// Small timetables drawn in the test for the connection search: stations and
// links as the graph loader builds them, trains given stop by stop, the query,
// and the whole result as text. Every search runs twice, fast and literal, on
// copies of the same state; the two results must agree field by field.

#include "core/data/calendar.h"
#include "core/data/timetable.h"
#include "core/routing/connection_search.h"
#include "search_oracle.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace kalvinor::test {

// Minutes of "HH:MM"; "" is no time (0).
inline std::uint16_t ora(const std::string& hhmm) {
    if (hhmm.empty()) return 0;
    return static_cast<std::uint16_t>(std::stoi(hhmm.substr(0, 2)) * 60 +
                                      std::stoi(hhmm.substr(3, 2)));
}
inline std::string hhmm(int minute) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minute / 60, minute % 60);
    return buf;
}

struct Oprire {
    std::uint16_t gara;
    std::string sosire;  // "HH:MM" or "" (0)
    std::string plecare; // "HH:MM" or "" (0)
};

// Everything a search works on, copyable so the literal search gets its own.
struct SearchState {
    Network retea;
    Timetable mers;
    TOptiuni optiuni;
    RouteState drum;
    CandidateList candidate;
    ConnectionTable tabela;
    StareCautare stare;

    InterogareLegaturi interogare() {
        return {retea, mers, optiuni, drum, candidate, tabela, stare};
    }
};

// Records what the search reports to its caller.
struct Jurnal : ObservatorCautare {
    std::vector<std::string> evenimente;
    void cautareIncepe() override { evenimente.push_back("start"); }
    void preaMulteLegaturi(std::int32_t, std::string_view mesaj) override {
        evenimente.emplace_back(mesaj);
    }
    void cautareSeTermina() override { evenimente.push_back("end"); }
};

// Every field a caller can read after a search; empty when a and b agree.
std::string diferente(const SearchState& a, const SearchState& b);

// The connections list as text: one line per connection, "n* " for the best,
// its legs "station HH:MM train station HH:MM" joined by " / ", the km of
// each leg; then the pages and the stations where the train part starts or ends.
std::string descrie(const SearchState& s);

class SearchFixture {
  public:
    // A Wednesday that is no holiday.
    static constexpr int kAn = 2026, kLuna = 3, kZi = 4;

    SearchFixture();

    // Station n (node n) named `nume`; a link a–b of km on segment s (the
    // segment carries trains, its station list gains a and b).
    void gara(std::uint16_t n, const std::string& nume);
    void leaga(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t segment);
    // A train running on the travel date; its index in Trenuri.
    TTren& tren(const std::string& nume, const std::vector<Oprire>& opriri);
    void relatie(std::uint16_t plecare, std::uint16_t sosire) {
        s().drum.GaraPlecare = plecare;
        s().drum.GaraSosire = sosire;
    }
    TOptiuni& optiuni() { return s().optiuni; }
    SearchState& s() { return *stare_; }

    // Runs the fast search, checks it against the literal one on a copy, and
    // returns descrie() of the result.
    std::string cauta();
    Jurnal jurnal;

  private:
    std::unique_ptr<SearchState> stare_;
    CautareLegaturi cautare_;
};

} // namespace kalvinor::test
