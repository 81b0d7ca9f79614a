// A feed imported without the derived tables: station names in both spellings,
// and the links between neighbours from the trips themselves.

#include "gen_dataset/feed_network.h"

#include <gtest/gtest.h>

namespace kalvinor::gen {
namespace {

TEST(FeedNetwork, NamesInRomanianOrthographyAndWithoutDiacritics) {
    const struct {
        const char *feed, *comma, *ascii;
    } cases[] = {
        {"Bucureşti Nord Gr.A", "București Nord Gr.A", "Bucuresti Nord Gr.A"},
        {"Târgu Mureş Hm.", "Târgu Mureș Hm.", "Targu Mures Hm."},
        {"Ţăndărei", "Țăndărei", "Tandarei"},
        {"Lőkösháza", "Lőkösháza", "Lokoshaza"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withCommaBelow(c.feed), c.comma);
        EXPECT_EQ(asciiLetters(c.feed), c.ascii);
    }
}

// A stopping train 1-2-3 and an express 1-3: the neighbours are 1-2 and 2-3, and
// the express's pair is a link of the full table only.
TEST(FeedNetwork, NeighboursAreThePairsNoTripPassesWithStopsBetween) {
    SourceData d;
    d.feedStops = {{"1", "Arad", 46.19, 21.33},
                   {"2", "Glogovat", 46.17, 21.40},
                   {"3", "Ghioroc", 46.15, 21.58},
                   {"4", "Nowhere", 0, 0}};
    const auto trip = [](std::vector<std::string> stops) {
        SourceTrip t;
        for (const auto& s : stops)
            t.stops.push_back({s, 0, 0});
        return t;
    };
    d.trips = {trip({"1", "2", "3"}), trip({"1", "3"}), trip({"3", "4"})};
    GenReport report;
    deriveNetworkFromFeed(d, report);
    ASSERT_EQ(d.stations.size(), 3u); // the stop without coordinates is left out
    EXPECT_EQ(d.stations[0].trainsStopping, 2);
    std::vector<std::string> adjacent, all;
    for (const auto& l : d.adjacentLinks)
        adjacent.push_back(l.codeA + "-" + l.codeB);
    for (const auto& l : d.allLinks)
        all.push_back(l.codeA + "-" + l.codeB);
    EXPECT_EQ(adjacent, (std::vector<std::string>{"1-2", "2-3"}));
    EXPECT_EQ(all, (std::vector<std::string>{"1-2", "1-3", "2-3"}));
    EXPECT_NEAR(d.allLinks[0].km, 5.83 * 1.05, 0.01); // 5.83 km in a straight line
    EXPECT_EQ(report.warnings.size(), 1u);
    EXPECT_FALSE(d.border.empty());
}

} // namespace
} // namespace kalvinor::gen
