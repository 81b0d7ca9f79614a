/*
 * Tests the map loaders on byte buffers packed from encoded records. loadSea and loadOutline scale
 * the lines, keep the valid ones and warn about the rest. loadLabels scales label positions and
 * repairs off-map positions and overlong texts. Each test checks the stored lines, counts, extent
 * and the exact warning texts.
 */
#include "core/map/map_loader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace kalvinor;

namespace {

// Packs the records back to back, kSize bytes each.
std::vector<std::uint8_t> file(const std::vector<TLinieHarta>& lines) {
    std::vector<std::uint8_t> b(lines.size() * TLinieHarta::kSize);
    for (std::size_t i = 0; i < lines.size(); ++i)
        encodeTLinieHarta(lines[i],
                          MutableBytes(b).subspan(i * TLinieHarta::kSize, TLinieHarta::kSize));
    return b;
}

TLinieHarta line(float x1, float y1, float x2, float y2) {
    TLinieHarta l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    // A marker value so the sea test can see it copied through.
    l.ValoareLinie = 7;
    return l;
}

// Unit scale: a file coordinate of 69 becomes 69 / 6.9 = 10 pixels.
Screen scale1() {
    Screen e;
    e.ScaraX = 1.0f;
    e.ScaraY = 1.0f;
    return e;
}

struct MapLoad : ::testing::Test {
    MapGeometry map;
    std::vector<std::string> messages;
    // Warnings are collected into messages so tests can compare their exact text.
    LoadWarnings warnings{messages};
};

} // namespace

TEST_F(MapLoad, SeaXIsShifted70PixelsRight) {
    // X gains 70 after scaling and Y does not: X1 69 → 10 + 70 = 80, Y1 stays 10, X2 138 → 90 and
    // Y2 690 → 100.
    loadSea(map, scale1(), file({line(69, 69, 138, 690)}), warnings);
    ASSERT_EQ(map.SeaLineCount, 1);
    EXPECT_FLOAT_EQ(map.LiniiMare[1].X1, 80.0f);
    EXPECT_FLOAT_EQ(map.LiniiMare[1].Y1, 10.0f);
    EXPECT_FLOAT_EQ(map.LiniiMare[1].X2, 90.0f);
    EXPECT_FLOAT_EQ(map.LiniiMare[1].Y2, 100.0f);
    EXPECT_EQ(map.LiniiMare[1].ValoareLinie, 7);
    EXPECT_EQ(map.ConturMinX, 3000); // the sea does not touch the extent
}

TEST_F(MapLoad, InvalidOutlineRecordsAreSkippedAndDoNotMoveTheExtent) {
    Screen e = scale1();
    e.ScaraX = 2.0f;
    // The first two records each have an end at (0, 0) and are skipped. With ScaraX 2, record
    // three gives x 200 and 100 with y 200 and 10, and record four gives x 0 and 20 with y 10 and
    // 0, so the extent is 0..200 both ways.
    loadOutline(map, e,
                file({line(0, 0, 6900, 6900), line(69, 138, 0, 0), line(690, 1380, 345, 69),
                      line(0, 69, 69, 0)}),
                warnings);
    ASSERT_EQ(map.OutlineLineCount, 2);
    EXPECT_FLOAT_EQ(map.LiniiContur[1].X1, 200.0f); // 690 × 2 / 6.9
    EXPECT_FLOAT_EQ(map.LiniiContur[2].X1, 0.0f);   // (0, 69) is not (0, 0): valid
    // Slot 3 stays default since only two records were kept.
    EXPECT_EQ(map.LiniiContur[3], BaseLine{});
    EXPECT_EQ(map.ConturMinX, 0);
    EXPECT_EQ(map.ConturMaxX, 200);
    EXPECT_EQ(map.ConturMinY, 0);
    EXPECT_EQ(map.ConturMaxY, 200);
}

TEST_F(MapLoad, OnlyTheFirst1500ValidRecordsAreKept) {
    // 1502 records at (10, 10). The 1500th is (1, 1) and the 1501st would be (1000, 1000).
    std::vector<TLinieHarta> lines(1502, line(69, 69, 69, 69));
    lines[1499] = line(6.9f, 6.9f, 6.9f, 6.9f);
    lines[1500] = line(6900, 6900, 6900, 6900);
    loadOutline(map, scale1(), file(lines), warnings);
    EXPECT_EQ(map.OutlineLineCount, 1500);
    EXPECT_FLOAT_EQ(map.LiniiContur[1500].X1, 1.0f);
    EXPECT_EQ(map.ConturMaxX, 10); // the ignored records do not widen the extent
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "CONTURCFR.DAT: 2 valid records beyond the first 1500 ignored"}));
}

// Coordinates that are no numbers or lie far off the map (they would overflow
// the drawing's pixel arithmetic) skip their record, with a warning each.
TEST_F(MapLoad, CoordinatesOffTheMapAreSkipped) {
    const float inf = std::numeric_limits<float>::infinity();
    // inf, NaN, −3e38 and 100001 each skip their record. The fifth record sits exactly at ±100000
    // and is kept, so the bounds are inclusive. The messages cover four outline records and one
    // sea record, numbered from 0 within each file.
    loadOutline(map, scale1(),
                file({line(inf, 1, 2, 3), line(std::numeric_limits<float>::quiet_NaN(), 1, 2, 3),
                      line(1, -3e38f, 2, 3), line(1, 2, 100001, 3), line(100000, 2, -100000, 3)}),
                warnings);
    loadSea(map, scale1(), file({line(3e38f, 1, 2, 3)}), warnings);
    EXPECT_EQ(map.OutlineLineCount, 1);
    EXPECT_EQ(map.SeaLineCount, 0);
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[2],
              "CONTURCFR.DAT record 2: a coordinate is not a number within -100000..100000, "
              "record skipped");
    EXPECT_EQ(messages[4],
              "MAREAR.DAT record 0: a coordinate is not a number within -100000..100000, "
              "record skipped");
}

TEST(MapLabels, PositionsAreScaledWithHalvesToEven) {
    std::vector<std::uint8_t> file(kLabelFileSize);
    std::array<TEticheta, kLabelsCount> labels{};
    labels[0].XEticheta = 5; // × 0.5 = 2.5 → 2
    labels[0].YEticheta = 7; // × 0.5 = 3.5 → 4
    labels[0].TextEticheta.set("Arad");
    labels[149].XEticheta = 30000; // an empty label: its position is not looked at
    encodeLabelFile(labels, file);
    MapGeometry map;
    Screen e;
    e.ScaraX = 0.5f;
    e.ScaraY = 0.5f;
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    loadLabels(map, e, file, w);
    EXPECT_EQ(map.Etichete[1].XEticheta, 2);
    EXPECT_EQ(map.Etichete[1].YEticheta, 4);
    EXPECT_EQ(map.Etichete[1].TextEticheta.view(), "Arad");
    // 30000 × 0.5 is kept as it is, with no off-map warning, since the label is empty.
    EXPECT_EQ(map.Etichete[150].XEticheta, 15000);
    EXPECT_TRUE(messages.empty());
}

// A label off the 1024 x 768 map is not shown; a text longer than its field is cut.
TEST(MapLabels, LabelsOffTheMapOrTooLongAreRepaired) {
    std::vector<std::uint8_t> file(kLabelFileSize);
    std::array<TEticheta, kLabelsCount> labels{};
    // Each position lies just outside one edge, except the last: the corner (1024, 768) itself is
    // kept, so the bounds include 1024 and 768.
    const std::pair<int, int> positions[] = {{-1, 10}, {10, 769}, {1025, 10}, {1024, 768}};
    for (std::size_t k = 0; k < 4; ++k) {
        labels[k].XEticheta = static_cast<std::int16_t>(positions[k].first);
        labels[k].YEticheta = static_cast<std::int16_t>(positions[k].second);
        labels[k].TextEticheta.set("Arad");
    }
    labels[4].TextEticheta.set("Deva");
    // Overwrites raw[0], which the expected warning reads as a length of 200.
    labels[4].TextEticheta.raw[0] = 200;
    encodeLabelFile(labels, file);
    MapGeometry map;
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    loadLabels(map, Screen{}, file, w);
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_TRUE(map.Etichete[k].TextEticheta.empty()) << k;
    EXPECT_EQ(map.Etichete[4].TextEticheta.view(), "Arad"); // on the map's corner
    EXPECT_EQ(map.Etichete[5].TextEticheta.length(), 25u);
    // The warnings count records from 0 and labels from 1.
    EXPECT_EQ(messages,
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
