#include "core/routing/station_lookup.h"

#include "test_network.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

test::TestNetwork stations() {
    test::TestNetwork t;
    t.station(1, "Bucuresti Basarab");
    t.station(2, "Bucuresti Nord");
    t.station(3, "Brasov");
    t.station(4, "Bucuresti Nord"); // a later station with the same name is never found
    t.station(5, "Sighisoara");
    t.station(7, "Brad");
    return t;
}

TEST(StationLookup, NamesMatchWithoutRegardToCase) {
    auto t = stations();
    EXPECT_EQ(findStation(*t, "bucuresti nord"), 2);
    EXPECT_EQ(findStation(*t, "BRASOV"), 3);
    EXPECT_EQ(findStation(*t, "Brasov "), 0);
    EXPECT_EQ(findStation(*t, "Bucuresti"), 0);
    EXPECT_EQ(findStation(*t, ""), 0); // station 6 has no name
}

// Names starting with the text come first, the closest (shortest) first.
TEST(StationLookup, CloseMatchesStartWithTheTextFirst) {
    auto t = stations();
    EXPECT_EQ(similarStations(*t, "bucuresti"), (std::vector<std::uint16_t>{2, 4, 1}));
    EXPECT_EQ(similarStations(*t, "Brasv"), (std::vector<std::uint16_t>{3, 7}));
    EXPECT_EQ(similarStations(*t, "nord"), (std::vector<std::uint16_t>{2, 4}));
    EXPECT_EQ(similarStations(*t, "bucuresti", 1), (std::vector<std::uint16_t>{2}));
    EXPECT_TRUE(similarStations(*t, "Cluj Napoca").empty());
}

} // namespace
} // namespace kalvinor
