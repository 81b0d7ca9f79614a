#include "core/map/map_labels.h"
#include "map_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {
void eticheta(MapGeometry& h, int k, const char* text) {
    h.Etichete[k].TextEticheta.set(text);
}
} // namespace

TEST(Labels, NameTheFirstStationMatchingWithoutSuffixOrCase) {
    auto n = std::make_unique<Network>();
    numeste(*n, 1, "Sinaia", u"Sinaia");
    numeste(*n, 2, "Bucuresti Nord", u"București Nord");
    numeste(*n, 3, "Halta Mica h", u"Haltă Mică h");
    numeste(*n, 4, "Iasi H", u"Iași H");
    numeste(*n, 5, "Iasi", u"Iași (a later duplicate)");
    MapGeometry h;
    eticheta(h, 1, "BUCURESTI NORD");
    eticheta(h, 2, "Halta mica");
    eticheta(h, 3, "Iasi");
    eticheta(h, 4, "Nowhere");
    eticheta(h, 150, "sinaia");
    const auto e = rezolvaEtichete(*n, h);
    EXPECT_EQ(e[1].gara, 2);
    EXPECT_EQ(e[1].nume, u"București Nord");
    EXPECT_TRUE(e[1].principala);
    EXPECT_EQ(e[2].gara, 3);
    EXPECT_EQ(e[2].nume, u"Haltă Mică"); // the kind suffix is not shown
    EXPECT_FALSE(e[2].principala);
    EXPECT_EQ(e[3].gara, 4); // "Iasi H" loses its final " H" and comes first
    EXPECT_EQ(e[3].nume, u"Iași");
    EXPECT_EQ(e[4].gara, 0); // matches no station: nothing is drawn
    EXPECT_EQ(e[5].gara, 0); // empty label
    EXPECT_EQ(e[150].gara, 1);
    EXPECT_FALSE(e[150].principala);
}

TEST(Labels, CapitalsMeanNoLowerCaseLetter) {
    EXPECT_TRUE(textMajuscule("CLUJ-NAPOCA 2"));
    EXPECT_FALSE(textMajuscule("CLUJ Napoca"));
}
