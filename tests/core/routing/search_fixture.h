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
inline std::uint16_t hour(const std::string& hhmm) {
    if (hhmm.empty()) return 0;
    return static_cast<std::uint16_t>(std::stoi(hhmm.substr(0, 2)) * 60 +
                                      std::stoi(hhmm.substr(3, 2)));
}
inline std::string hhmm(int minute) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minute / 60, minute % 60);
    return buf;
}

struct Stop {
    std::uint16_t station;
    std::string arrival;   // "HH:MM" or "" (0)
    std::string departure; // "HH:MM" or "" (0)
};

// Everything a search works on, copyable so the literal search gets its own.
struct SearchState {
    Network network;
    Timetable timetable;
    TPreturi fares;
    TOptiuni options;
    RouteState route;
    CandidateList candidate; // the literal search's builder storage
    ConnectionTable table;
    SearchResultState state;

    SearchArguments query() { return {network, timetable, fares, options, route, table, state}; }
};

// Records what the search reports to its caller.
struct Log : SearchObserver {
    std::vector<std::string> events;
    void searchStarted() override { events.push_back("start"); }
    void tooManyConnections(std::int32_t, std::string_view message) override {
        events.emplace_back(message);
    }
    void searchFinished() override { events.push_back("end"); }
};

// Every field a caller can read after a search; empty when a and b agree.
std::string differences(const SearchState& a, const SearchState& b);

// The connections list as text: one line per connection, "n* " for the best,
// its legs "station HH:MM train station HH:MM" joined by " / ", the km of
// each leg; then the pages and the stations where the train part starts or ends.
std::string describe(const SearchState& s);

class SearchFixture {
  public:
    // A Wednesday that is no holiday.
    static constexpr int kAn = 2026, kMonth = 3, kDay = 4;

    SearchFixture();

    // Station n (node n) named `name`; a link a–b of km on segment s (the
    // segment carries trains, its station list gains a and b).
    void station(std::uint16_t n, const std::string& name);
    void link(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t segment);
    // A train running on the travel date; its index in Trenuri.
    TTren& train(const std::string& name, const std::vector<Stop>& stops);
    void relation(std::uint16_t departure, std::uint16_t arrival) {
        s().route.GaraPlecare = departure;
        s().route.GaraSosire = arrival;
    }
    TOptiuni& options() { return s().options; }
    SearchState& s() { return *state_; }

    // Runs the fast search, checks it against the literal one on a copy, and
    // returns describe() of the result.
    std::string find();
    Log log;

  private:
    std::unique_ptr<SearchState> state_;
    ConnectionSearch search_;
};

} // namespace kalvinor::test
