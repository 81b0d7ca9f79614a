#include "core/routing/station_lookup.h"

#include "test_network.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

test::TestNetwork stations() {
    test::TestNetwork t;
    t.gara(1, "Bucuresti Basarab");
    t.gara(2, "Bucuresti Nord");
    t.gara(3, "Brasov");
    t.gara(4, "Bucuresti Nord"); // a later station with the same name is never found
    t.gara(5, "Sighisoara");
    t.gara(7, "Brad");
    return t;
}

TEST(StationLookup, NamesMatchWithoutRegardToCase) {
    auto t = stations();
    EXPECT_EQ(cautaGara(*t, "bucuresti nord"), 2);
    EXPECT_EQ(cautaGara(*t, "BRASOV"), 3);
    EXPECT_EQ(cautaGara(*t, "Brasov "), 0);
    EXPECT_EQ(cautaGara(*t, "Bucuresti"), 0);
    EXPECT_EQ(cautaGara(*t, ""), 0); // station 6 has no name
}

// Names starting with the text come first, the closest (shortest) first.
TEST(StationLookup, CloseMatchesStartWithTheTextFirst) {
    auto t = stations();
    EXPECT_EQ(gariAsemanatoare(*t, "bucuresti"), (std::vector<std::uint16_t>{2, 4, 1}));
    EXPECT_EQ(gariAsemanatoare(*t, "Brasv"), (std::vector<std::uint16_t>{3, 7}));
    EXPECT_EQ(gariAsemanatoare(*t, "nord"), (std::vector<std::uint16_t>{2, 4}));
    EXPECT_EQ(gariAsemanatoare(*t, "bucuresti", 1), (std::vector<std::uint16_t>{2}));
    EXPECT_TRUE(gariAsemanatoare(*t, "Cluj Napoca").empty());
}

} // namespace
} // namespace kalvinor
