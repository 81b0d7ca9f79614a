/*
 * Tests how the route sketch is planned: joinPoint, planAftraseu building the lines and end labels
 * of one drawing step, sketchData placing the route's ends, the SketchAnimation timer, and
 * xTextEticheta keeping labels inside the panel. The fixture's three segments meet end to end,
 * with segment 3 stored backwards, so the tests show which end of each segment is used. A train
 * sketch draws whole segments in the colour passed. A connection sketch starts and ends at the
 * positions in ends and takes each line's colour from CuloriDrum, unless colour 15 is passed.
 */
#include "core/results/route_sketch.h"

#include <gtest/gtest.h>

#include <memory>

namespace kalvinor {
namespace {

using Kind = SketchElement::Kind;

//  (100,100) --1--> (200,100) --2--> (200,200)      segment 3 is drawn
//                                        ^           backwards: (300,200) -> (200,200)
//                                        +--3-- (300,200)
class RouteSketch : public ::testing::Test {
  protected:
    void SetUp() override {
        network = std::make_unique<Network>();
        // The first four numbers are the segment's start x, y and end x, y; the remaining fields
        // are the same for all three segments.
        network->Segmente[1] = {100, 100, 200, 100, 2, 0, 0, 0};
        network->Segmente[2] = {200, 100, 200, 200, 2, 0, 0, 0};
        network->Segmente[3] = {300, 200, 200, 200, 2, 0, 0, 0};
        sketch.network = network.get();
        // The leading 0 leaves slot 0 unused, so the route's segments sit at indexes 1 to 3, like
        // the colours.
        sketch.DrumSegmente = {0, 1, 2, 3};
        sketch.NrSegmenteDrum = 3;
        sketch.StartStation = 11;
        sketch.FinalStation = 33;
        sketch.colours.CuloriDrum[1] = 4;
        sketch.colours.CuloriDrum[2] = 4;
        sketch.colours.CuloriDrum[3] = 1;
        // These are the start and final positions for connection sketches: (120,100) lies on
        // segment 1 and (250,200) on segment 3.
        sketch.ends = {120, 100, 250, 200};
    }

    // Fields these helpers do not set keep SketchElement's defaults, so an element built by line
    // has the Line kind the loops below filter on.
    static SketchElement line(MapPoint a, MapPoint b, int colour) {
        SketchElement e;
        e.a = a;
        e.b = b;
        e.colour = colour;
        return e;
    }
    static SketchElement label(MapPoint p, std::uint16_t station, bool start) {
        SketchElement e;
        e.kind = Kind::Label;
        e.a = p;
        e.station = station;
        e.start = start;
        return e;
    }

    std::unique_ptr<Network> network;
    SketchData sketch;
};

TEST_F(RouteSketch, JoinPointIsTheNearestPairOfEnds) {
    const DrawingSegment a{100, 100, 200, 100};
    EXPECT_EQ(joinPoint(a, {200, 100, 200, 200}), (MapPoint{200, 100})); // second-first
    EXPECT_EQ(joinPoint(a, {300, 200, 200, 100}), (MapPoint{200, 100})); // second-second
    EXPECT_EQ(joinPoint(a, {0, 0, 100, 100}), (MapPoint{100, 100}));     // involves A's first
    // Segments that do not touch still give the nearest pair's point.
    EXPECT_EQ(joinPoint(a, {210, 150, 400, 400}), (MapPoint{210, 150}));
}

TEST_F(RouteSketch, TrainPathStartsAndEndsWithWholeSegments) {
    sketch.train = true;
    // Segment 3 keeps its stored direction, (300,200) to (200,200). The start label sits on
    // segment 1's first end, and the final label sits at (200,200).
    const std::vector<SketchElement> whole = planAftraseu(sketch, 3, 3, 2);
    const std::vector<SketchElement> expected = {
        line({100, 100}, {200, 100}, 2), label({100, 100}, 11, true),
        line({200, 100}, {200, 200}, 2), line({300, 200}, {200, 200}, 2),
        label({200, 200}, 33, false)};
    EXPECT_EQ(whole, expected);
    // Step 2 of 3: segments 1 and 2, no end label yet.
    const std::vector<SketchElement> step2 = planAftraseu(sketch, 2, 2, 2);
    EXPECT_EQ(step2, (std::vector<SketchElement>{expected[0], expected[1], expected[2]}));
    // The whole route in one colour (the yellow and white lines).
    for (const SketchElement& e : planAftraseu(sketch, 1, 3, 15))
        if (e.kind == Kind::Line) {
            EXPECT_EQ(e.colour, 15);
        }
    EXPECT_EQ(planAftraseu(sketch, 1, 3, 15).size(), expected.size());
}

TEST_F(RouteSketch, ConnectionRunsFromTheStationsOwnPositionsInItsTrainsColours) {
    const std::vector<SketchElement> whole = planAftraseu(sketch, 3, 3, 0);
    // The first line runs from the start position (120,100) to the join with segment 2. The last
    // line runs from the join at (200,200) to the final position (250,200) in CuloriDrum[3] = 1,
    // and the middle segment is drawn whole.
    const std::vector<SketchElement> expected = {
        line({120, 100}, {200, 100}, 4), label({120, 100}, 11, true),
        line({200, 100}, {200, 200}, 4), line({200, 200}, {250, 200}, 1),
        label({250, 200}, 33, false)};
    EXPECT_EQ(whole, expected);
    EXPECT_EQ(planAftraseu(sketch, 1, 1, 0),
              (std::vector<SketchElement>{expected[0], expected[1]}));
    const std::vector<SketchElement> white = planAftraseu(sketch, 1, 3, 15);
    ASSERT_EQ(white.size(), 5u);
    // Colour 15 overrides CuloriDrum, so the last line, colour 1 before, is now 15.
    EXPECT_EQ(white[3], line({200, 200}, {250, 200}, 15));
}

TEST_F(RouteSketch, OneSegmentConnectionIsAStraightLineBetweenTheEnds) {
    sketch.NrSegmenteDrum = 1;
    // With one segment there is no join, so a single line runs straight from start to final
    // position. It takes CuloriDrum[1] = 4, not the 14 passed.
    EXPECT_EQ(
        planAftraseu(sketch, 1, 1, 14),
        (std::vector<SketchElement>{line({120, 100}, {250, 200}, 4), label({120, 100}, 11, true),
                                    label({250, 200}, 33, false)}));
    sketch.NrSegmenteDrum = 0;
    // With no segments, neither a line nor a label is produced.
    EXPECT_TRUE(planAftraseu(sketch, 1, 1, 14).empty());
}

TEST_F(RouteSketch, ConnectionEndsWithoutMapPositionsLieOnTheEndSegments) {
    network->GariSegment[1] = {0, 11, 12};
    network->NrGariSegment[1] = 2;
    network->GariSegment[3] = {0, 32, 33};
    network->NrGariSegment[3] = 2;
    RouteState route;
    route.GaraPlecare = 11;
    route.GaraSosire = 33;
    route.DrumSegmente[1] = 1;
    route.DrumSegmente[2] = 3;
    route.NrSegmenteDrum = 2;
    // The empty last argument leaves the ends to be found on the route's first and last segments.
    const SketchData d = sketchData(*network, route, sketch.colours, false, 0, 0, {});
    // Station 11 is the first of two stations on segment 1, which spans x 100 to 200: 100 +
    // 100·1/2 = 150, at that segment's y of 100.
    EXPECT_EQ(d.ends.XPlecare, 150); // spaced evenly from the smaller x: 1 of 2
    EXPECT_EQ(d.ends.YPlecare, 100);
    // Station 33 is the second of two stations on segment 3, whose smaller x is 200: 200 + 100·2/2
    // = 300.
    EXPECT_EQ(d.ends.XSosire, 300);
    EXPECT_EQ(d.ends.YSosire, 200);
    EXPECT_EQ(d.StartStation, 11);
    EXPECT_EQ(d.FinalStation, 33);
    // Given positions are kept.
    EXPECT_EQ(sketchData(*network, route, sketch.colours, false, 0, 0, {5, 6, 7, 8}).ends.XSosire,
              7);
}

TEST(RouteSketchAnimation, OneSegmentPerTickThenTheWhiteLineThenFromTheStart) {
    SketchAnimation a;
    using D = SketchAnimation::Drawing;
    // Each tick with 3 segments returns the current step and advances PasTraseu. The tick after
    // the last step draws the white line, clears colouredStep and sends PasTraseu back to 1.
    for (int step = 1; step <= 3; ++step) {
        const auto t = a.Timer1Timer(3);
        EXPECT_EQ(t.drawing, D::Step);
        EXPECT_EQ(t.step, step);
        EXPECT_EQ(a.colouredStep, step);
    }
    EXPECT_EQ(a.PasTraseu, 4);
    EXPECT_EQ(a.Timer1Timer(3).drawing, D::White);
    EXPECT_TRUE(a.drawnWhite);
    EXPECT_EQ(a.colouredStep, 0);
    EXPECT_EQ(a.PasTraseu, 1);
    EXPECT_EQ(a.Timer1Timer(3).step, 1);
    // A shorter route chosen meanwhile: the step past its end draws the white line.
    a.PasTraseu = 9;
    // Any PasTraseu past the segment count given draws the white line, and a count of 0 draws
    // nothing.
    EXPECT_EQ(a.Timer1Timer(3).drawing, D::White);
    EXPECT_EQ(a.Timer1Timer(0).drawing, D::Nothing);
    // atRest clears both the white-line flag and the coloured step.
    a.atRest();
    EXPECT_FALSE(a.drawnWhite);
    EXPECT_EQ(a.colouredStep, 0);
}

TEST(RouteSketchLabel, PulledInsideNearTheRightEdge) {
    // The text goes 5 pixels right of x unless x + width + 10 reaches the right edge. In that case
    // it is placed at edge − width − 5, here 939.
    EXPECT_EQ(xTextEticheta(900, 80, 1024), 905); // 990 < 1024
    EXPECT_EQ(xTextEticheta(934, 80, 1024), 939); // 1023 < 1024
    EXPECT_EQ(xTextEticheta(935, 80, 1024), 939); // 1024: pulled to 1024 - 80 - 5
    EXPECT_EQ(xTextEticheta(1000, 80, 1024), 939);
}

} // namespace
} // namespace kalvinor
