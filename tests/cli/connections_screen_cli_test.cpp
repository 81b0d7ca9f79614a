// kalvinor-cli connections on a copy of the bundled data at several screen
// sizes: the relation's map zones, and with them the via alternatives and the
// connections found, are those the window computes on the same screen (the
// main window is the screen's width by its height less one pixel row).

#include "cli_run.h"
#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/dialogs/relation_query.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kalvinor {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDay = "2026-03-04";

// The trains and departures of a result, in order: "train HH:MM;" per leg, "|" per connection.
std::string departures(const ConnectionTable& t) {
    std::string s;
    for (int n = 0; n < t.NrLegaturi; ++n) {
        const TLegatura& l = t.Legaturi[static_cast<std::size_t>(n)];
        for (std::size_t p = 1; p + 1 <= kConnectionPositions && l.LegGari[p] != 0; p += 2) {
            const std::u16string time = timeText(l.LegOre[p]);
            s += l.LegTrenuri[p] + " " + std::string(time.begin(), time.end()) + ";";
        }
        s += "|";
    }
    return s;
}

// The same from one line of the command's JSON output.
std::string departuresInJson(const std::string& json) {
    static const std::regex leg(R"re("train":"([^"]*)","from":"[^"]*","dep":"([^"]*)")re");
    static const std::regex connection(R"re(\{"number":)re");
    std::vector<std::size_t> starts;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), connection);
         it != std::sregex_iterator(); ++it)
        starts.push_back(static_cast<std::size_t>(it->position()));
    starts.push_back(json.size());
    std::string s;
    for (std::size_t k = 0; k + 1 < starts.size(); ++k) {
        const std::string part = json.substr(starts[k], starts[k + 1] - starts[k]);
        for (auto it = std::sregex_iterator(part.begin(), part.end(), leg);
             it != std::sregex_iterator(); ++it)
            s += (*it)[1].str() + " " + (*it)[2].str() + ";";
        s += "|";
    }
    return s;
}

// One search as the window runs it after the relation dialog, with the
// start-up options, the zones taken on a main window of the given size.
struct WindowSearch {
    explicit WindowSearch(LoadedData& d) : data(d) {}
    LoadedData& data;
    ConnectionSearch engine;
    std::unique_ptr<RouteState> route = std::make_unique<RouteState>();
    std::unique_ptr<ConnectionTable> table = std::make_unique<ConnectionTable>();
    SearchResultState state;
    TOptiuni options;

    std::string run(const std::string& from, const std::string& to, const Screen& window) {
        *route = RouteState{};
        state = SearchResultState{};
        options = optionsAtStartup(data.DataCalatoriei);
        openRelation(*route, state.DialogRelatie);
        if (!computeRelation(data.network, *route,
                             {fromBytesLatin1(from), u"", fromBytesLatin1(to)}, window)
                 .valid)
            return "invalid";
        engine.CalculLegaturi(
            {data.network, data.timetable, data.Preturi, options, *route, *table, state});
        return departures(*table);
    }
};

TEST(ConnectionsCliScreens, TheWindowsZonesAtEveryScreenSize) {
    const fs::path bundled = KALVINOR_BUNDLED_DATA_DIR;
    if (!fs::exists(bundled / "TREN1.DAT")) GTEST_SKIP() << "no bundled data in " << bundled;
    test::TempDir tmp("cli-screens");
    for (const auto& f : fs::directory_iterator(bundled))
        if (f.is_regular_file()) fs::copy_file(f.path(), tmp.path() / f.path().filename());

    struct Size {
        int w, h;
    };
    for (const Size size : {Size{1920, 1080}, Size{1366, 768}, Size{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        auto data = std::make_unique<LoadedData>();
        StartupOptions so;
        so.CaleDate = tmp.path();
        const TDate day = *parseIsoDate(kDay);
        so.today = [day] { return day; };
        so.screenWidth = size.w;
        so.screenHeight = size.h;
        ASSERT_FALSE(runStartup(*data, so).error);
        Screen wholeScreen = data->screen; // a window as high as the whole screen
        wholeScreen.InaltimeEcran = static_cast<std::int16_t>(size.h);

        // The pairs of main stations whose connections depend on the window's
        // height: their zones pick other via alternatives.
        WindowSearch search(*data);
        std::vector<std::pair<std::string, std::string>> pairs;
        std::vector<std::string> expected;
        const Network& network = data->network;
        for (std::size_t i = 1; i <= 50 && pairs.size() < 12; ++i) {
            for (std::size_t j = 1; j <= 50 && pairs.size() < 12; ++j) {
                const auto a = network.GariPrincipale[i], b = network.GariPrincipale[j];
                if (a == 0 || b == 0 || a == b) continue;
                const std::string from = network.NumeGari[static_cast<std::size_t>(a)];
                const std::string to = network.NumeGari[static_cast<std::size_t>(b)];
                const RelationResult relation = computeRelation(
                    data->network, *search.route, {fromBytesLatin1(from), u"", fromBytesLatin1(to)},
                    data->screen);
                if (!relation.valid) continue;
                const auto zones = [&](const Screen& e) {
                    return std::pair{positionZone(relation.XPlecare, relation.YPlecare,
                                                  e.LatimeEcran, e.InaltimeEcran),
                                     positionZone(relation.XSosire, relation.YSosire, e.LatimeEcran,
                                                  e.InaltimeEcran)};
                };
                if (zones(data->screen) == zones(wholeScreen)) continue;
                const std::string right = search.run(from, to, data->screen);
                if (right == search.run(from, to, wholeScreen)) continue;
                pairs.emplace_back(from, to);
                expected.push_back(right);
            }
        }
        if (size.w == 1920) {
            EXPECT_FALSE(pairs.empty()) << "no pair depends on the height";
        }

        const fs::path batch = tmp.path() / "pairs.txt";
        {
            std::ofstream f(batch);
            for (const auto& [from, to] : pairs)
                f << from << '\t' << to << '\t' << kDay << '\n';
        }
        const test::CliRun cli =
            test::runCli(tmp.path(), kDay,
                         "connections --batch '" + batch.string() + "' --screen " +
                             std::to_string(size.w) + "x" + std::to_string(size.h));
        ASSERT_EQ(cli.status, 0) << cli.out;
        std::istringstream lines(cli.out);
        std::string line;
        for (std::size_t k = 0; k < pairs.size(); ++k) {
            ASSERT_TRUE(std::getline(lines, line));
            EXPECT_EQ(departuresInJson(line), expected[k])
                << pairs[k].first << " - " << pairs[k].second;
        }
    }
}

} // namespace
} // namespace kalvinor
