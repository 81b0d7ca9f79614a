/*
 * Tests that resolveLabels ties each label to the first station whose name matches it, ignoring
 * case and a final kind suffix, and shows that name without the suffix. main is expected only for
 * labels written in capitals, which capitalsText defines as having no lower-case letter.
 */
#include "core/map/map_labels.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {
// Sets the text of label k in the map geometry.
void label(MapGeometry& h, int k, const char* text) {
    h.Etichete[k].TextEticheta.set(text);
}
} // namespace

TEST(Labels, NameTheFirstStationMatchingWithoutSuffixOrCase) {
    auto n = std::make_unique<Network>();
    setStationName(*n, 1, "Sinaia", u"Sinaia");
    setStationName(*n, 2, "Bucuresti Nord", u"București Nord");
    setStationName(*n, 3, "Halta Mica h", u"Haltă Mică h");
    setStationName(*n, 4, "Iasi H", u"Iași H");
    // A second Iasi after Iasi H, so the match on the earlier station shows that the first match
    // wins.
    setStationName(*n, 5, "Iasi", u"Iași (a later duplicate)");
    MapGeometry h;
    label(h, 1, "BUCURESTI NORD");
    label(h, 2, "Halta mica");
    label(h, 3, "Iasi");
    label(h, 4, "Nowhere");
    label(h, 150, "sinaia");
    const auto e = resolveLabels(*n, h);
    EXPECT_EQ(e[1].station, 2);
    EXPECT_EQ(e[1].name, u"București Nord");
    EXPECT_TRUE(e[1].main);
    EXPECT_EQ(e[2].station, 3);
    EXPECT_EQ(e[2].name, u"Haltă Mică"); // the kind suffix is not shown
    EXPECT_FALSE(e[2].main);
    EXPECT_EQ(e[3].station, 4); // "Iasi H" loses its final " H" and comes first
    EXPECT_EQ(e[3].name, u"Iași");
    EXPECT_EQ(e[4].station, 0); // matches no station: nothing is drawn
    EXPECT_EQ(e[5].station, 0); // empty label
    EXPECT_EQ(e[150].station, 1);
    EXPECT_FALSE(e[150].main);
}

TEST(Labels, CapitalsMeanNoLowerCaseLetter) {
    EXPECT_TRUE(capitalsText("CLUJ-NAPOCA 2"));
    EXPECT_FALSE(capitalsText("CLUJ Napoca"));
}
