#include "core/map/map_loader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace kalvinor;

namespace {

std::vector<std::uint8_t> fisier(const std::vector<TLinieHarta>& linii) {
    std::vector<std::uint8_t> b(linii.size() * TLinieHarta::kSize);
    for (std::size_t i = 0; i < linii.size(); ++i)
        encodeTLinieHarta(linii[i],
                          MutableBytes(b).subspan(i * TLinieHarta::kSize, TLinieHarta::kSize));
    return b;
}

TLinieHarta linie(float x1, float y1, float x2, float y2) {
    TLinieHarta l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.ValoareLinie = 7;
    return l;
}

Screen scara1() {
    Screen e;
    e.ScaraX = 1.0f;
    e.ScaraY = 1.0f;
    return e;
}

struct MapLoad : ::testing::Test {
    MapGeometry harta;
    std::vector<std::string> mesaje;
    LoadWarnings avertismente{mesaje};
};

} // namespace

TEST_F(MapLoad, SeaXIsShifted70PixelsRight) {
    incarcaMare(harta, scara1(), fisier({linie(69, 69, 138, 690)}), avertismente);
    ASSERT_EQ(harta.NrLiniiMare, 1);
    EXPECT_FLOAT_EQ(harta.LiniiMare[1].X1, 80.0f);
    EXPECT_FLOAT_EQ(harta.LiniiMare[1].Y1, 10.0f);
    EXPECT_FLOAT_EQ(harta.LiniiMare[1].X2, 90.0f);
    EXPECT_FLOAT_EQ(harta.LiniiMare[1].Y2, 100.0f);
    EXPECT_EQ(harta.LiniiMare[1].ValoareLinie, 7);
    EXPECT_EQ(harta.ConturMinX, 3000); // the sea does not touch the extent
}

TEST_F(MapLoad, InvalidOutlineRecordsAreSkippedAndDoNotMoveTheExtent) {
    Screen e = scara1();
    e.ScaraX = 2.0f;
    incarcaContur(harta, e,
                  fisier({linie(0, 0, 6900, 6900), linie(69, 138, 0, 0), linie(690, 1380, 345, 69),
                          linie(0, 69, 69, 0)}),
                  avertismente);
    ASSERT_EQ(harta.NrLiniiContur, 2);
    EXPECT_FLOAT_EQ(harta.LiniiContur[1].X1, 200.0f); // 690 × 2 / 6.9
    EXPECT_FLOAT_EQ(harta.LiniiContur[2].X1, 0.0f);   // (0, 69) is not (0, 0): valid
    EXPECT_EQ(harta.LiniiContur[3], LinieBaza{});
    EXPECT_EQ(harta.ConturMinX, 0);
    EXPECT_EQ(harta.ConturMaxX, 200);
    EXPECT_EQ(harta.ConturMinY, 0);
    EXPECT_EQ(harta.ConturMaxY, 200);
}

TEST_F(MapLoad, OnlyTheFirst1500ValidRecordsAreKept) {
    std::vector<TLinieHarta> linii(1502, linie(69, 69, 69, 69));
    linii[1499] = linie(6.9f, 6.9f, 6.9f, 6.9f);
    linii[1500] = linie(6900, 6900, 6900, 6900);
    incarcaContur(harta, scara1(), fisier(linii), avertismente);
    EXPECT_EQ(harta.NrLiniiContur, 1500);
    EXPECT_FLOAT_EQ(harta.LiniiContur[1500].X1, 1.0f);
    EXPECT_EQ(harta.ConturMaxX, 10); // the ignored records do not widen the extent
    EXPECT_EQ(mesaje, (std::vector<std::string>{
                          "CONTURCFR.DAT: 2 valid records beyond the first 1500 ignored"}));
}

// Coordinates that are no numbers or lie far off the map (they would overflow
// the drawing's pixel arithmetic) skip their record, with a warning each.
TEST_F(MapLoad, CoordinatesOffTheMapAreSkipped) {
    const float inf = std::numeric_limits<float>::infinity();
    incarcaContur(
        harta, scara1(),
        fisier({linie(inf, 1, 2, 3), linie(std::numeric_limits<float>::quiet_NaN(), 1, 2, 3),
                linie(1, -3e38f, 2, 3), linie(1, 2, 100001, 3), linie(100000, 2, -100000, 3)}),
        avertismente);
    incarcaMare(harta, scara1(), fisier({linie(3e38f, 1, 2, 3)}), avertismente);
    EXPECT_EQ(harta.NrLiniiContur, 1);
    EXPECT_EQ(harta.NrLiniiMare, 0);
    ASSERT_EQ(mesaje.size(), 5u);
    EXPECT_EQ(mesaje[2],
              "CONTURCFR.DAT record 2: a coordinate is not a number within -100000..100000, "
              "record skipped");
    EXPECT_EQ(mesaje[4],
              "MAREAR.DAT record 0: a coordinate is not a number within -100000..100000, "
              "record skipped");
}

TEST(MapLabels, PositionsAreScaledWithHalvesToEven) {
    std::vector<std::uint8_t> file(kLabelFileSize);
    std::array<TEticheta, kNrEtichete> etichete{};
    etichete[0].XEticheta = 5; // × 0.5 = 2.5 → 2
    etichete[0].YEticheta = 7; // × 0.5 = 3.5 → 4
    etichete[0].TextEticheta.set("Arad");
    etichete[149].XEticheta = 30000; // an empty label: its position is not looked at
    encodeEtichete(etichete, file);
    MapGeometry harta;
    Screen e;
    e.ScaraX = 0.5f;
    e.ScaraY = 0.5f;
    std::vector<std::string> mesaje;
    LoadWarnings w(mesaje);
    incarcaEtichete(harta, e, file, w);
    EXPECT_EQ(harta.Etichete[1].XEticheta, 2);
    EXPECT_EQ(harta.Etichete[1].YEticheta, 4);
    EXPECT_EQ(harta.Etichete[1].TextEticheta.view(), "Arad");
    EXPECT_EQ(harta.Etichete[150].XEticheta, 15000);
    EXPECT_TRUE(mesaje.empty());
}

// A label off the 1024 x 768 map is not shown; a text longer than its field is cut.
TEST(MapLabels, LabelsOffTheMapOrTooLongAreRepaired) {
    std::vector<std::uint8_t> file(kLabelFileSize);
    std::array<TEticheta, kNrEtichete> etichete{};
    const std::pair<int, int> pozitii[] = {{-1, 10}, {10, 769}, {1025, 10}, {1024, 768}};
    for (std::size_t k = 0; k < 4; ++k) {
        etichete[k].XEticheta = static_cast<std::int16_t>(pozitii[k].first);
        etichete[k].YEticheta = static_cast<std::int16_t>(pozitii[k].second);
        etichete[k].TextEticheta.set("Arad");
    }
    etichete[4].TextEticheta.set("Deva");
    etichete[4].TextEticheta.raw[0] = 200;
    encodeEtichete(etichete, file);
    MapGeometry harta;
    std::vector<std::string> mesaje;
    LoadWarnings w(mesaje);
    incarcaEtichete(harta, Screen{}, file, w);
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_TRUE(harta.Etichete[k].TextEticheta.empty()) << k;
    EXPECT_EQ(harta.Etichete[4].TextEticheta.view(), "Arad"); // on the map's corner
    EXPECT_EQ(harta.Etichete[5].TextEticheta.length(), 25u);
    EXPECT_EQ(mesaje,
              (std::vector<std::string>{
                  "COOTEXD1DIA.DAT record 0: label 1 \"Arad\" at (-1, 10) lies off the 1024 x "
                  "768 map, label not shown",
                  "COOTEXD1DIA.DAT record 0: label 2 \"Arad\" at (10, 769) lies off the 1024 x "
                  "768 map, label not shown",
                  "COOTEXD1DIA.DAT record 0: label 3 \"Arad\" at (1025, 10) lies off the 1024 x "
                  "768 map, label not shown",
                  "COOTEXD1DIA.DAT record 0: label 5: TextEticheta length 200 above 25, "
                  "limited to 25",
              }));
}
