/*
 * Turns a prepared route into the lines and end-station labels of the route sketch, in map
 * coordinates. sketchData copies the route's segment numbers and colours and fills in connection
 * end positions that are missing. planAftraseu reads that data through a small planner that looks
 * up segment geometry and appends elements in drawing order. SketchAnimation only counts steps and
 * records what has been drawn over the resting sketch.
 */
#include "core/results/route_sketch.h"

#include "core/map/station_position.h"

#include <algorithm>
#include <cstdint>

namespace kalvinor {

namespace {

// The squares are summed in 64 bits; only distances are compared, so no square root is needed.
std::int64_t squaredDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int64_t dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

class SketchPlanner {
  public:
    explicit SketchPlanner(const SketchData& d) : d_(d) {}

    // Indexes outside the route and segment numbers outside the network give a shared zero-filled
    // segment instead of an out-of-range read.
    const DrawingSegment& segment(int k) const {
        static const DrawingSegment empty{};
        if (k < 1 || k >= static_cast<int>(d_.DrumSegmente.size())) return empty;
        const std::uint16_t s = d_.DrumSegmente[static_cast<std::size_t>(k)];
        if (!d_.network || s >= d_.network->Segmente.size()) return empty;
        return d_.network->Segmente[s];
    }
    int routeColour(int k) const {
        return k >= 1 && k < static_cast<int>(d_.colours.CuloriDrum.size())
                   ? d_.colours.CuloriDrum[static_cast<std::size_t>(k)]
                   : 0;
    }
    MapPoint start(int k) const { return {segment(k).X1, segment(k).Y1}; }
    MapPoint end(int k) const { return {segment(k).X2, segment(k).Y2}; }
    MapPoint join(int k) const { return joinPoint(segment(k), segment(k + 1)); }
    MapPoint origin() const { return {d_.ends.XPlecare, d_.ends.YPlecare}; }
    MapPoint destination() const { return {d_.ends.XSosire, d_.ends.YSosire}; }

    void line(MapPoint a, MapPoint b, int colour) {
        SketchElement e;
        e.a = a;
        e.b = b;
        e.colour = colour;
        items.push_back(e);
    }
    void segment(int k, int colour) { line(start(k), end(k), colour); }
    void label(MapPoint p, bool start) {
        SketchElement e;
        e.kind = SketchElement::Kind::Label;
        e.a = p;
        e.station = start ? d_.StartStation : d_.FinalStation;
        e.start = start;
        items.push_back(e);
    }

    std::vector<SketchElement> items;

  private:
    const SketchData& d_;
};

} // namespace

// Example: A runs from (0,0) to (10,0) and B from (10,0) to (10,5), giving ff 100, fs 125, sf 0
// and ss 25. A's first point is not nearest, and sf ≤ ss selects B's first point (10,0). Ties go
// to A's first point, then to B's first.
MapPoint joinPoint(const DrawingSegment& A, const DrawingSegment& B) {
    const std::int64_t ff = squaredDistance(A.X1, A.Y1, B.X1, B.Y1);
    const std::int64_t fs = squaredDistance(A.X1, A.Y1, B.X2, B.Y2);
    const std::int64_t sf = squaredDistance(A.X2, A.Y2, B.X1, B.Y1);
    const std::int64_t ss = squaredDistance(A.X2, A.Y2, B.X2, B.Y2);
    if (std::min(ff, fs) <= std::min(sf, ss)) return {A.X1, A.Y1};
    if (sf <= ss) return {B.X1, B.Y1};
    return {B.X2, B.Y2};
}

SketchData sketchData(const Network& network, const RouteState& route, const SketchRoute& colours,
                      bool train, std::uint16_t PrimaGaraTren, std::uint16_t UltimaGaraTren,
                      const SketchEnds& ends) {
    SketchData d;
    d.network = &network;
    // The count is clamped to kMaxRoute and the copy keeps slot 0, so DrumSegmente holds
    // NrSegmenteDrum + 1 entries.
    d.NrSegmenteDrum =
        static_cast<std::uint16_t>(std::min<std::size_t>(route.NrSegmenteDrum, kMaxRoute));
    d.DrumSegmente.assign(route.DrumSegmente.begin(),
                          route.DrumSegmente.begin() + d.NrSegmenteDrum + 1);
    d.colours = colours;
    d.train = train;
    d.StartStation = train ? PrimaGaraTren : route.GaraPlecare;
    d.FinalStation = train ? UltimaGaraTren : route.GaraSosire;
    d.ends = ends;
    // A train sketch uses its segments' own end points, so only connections need end positions; a
    // route with no segments leaves them as given.
    if (!train && d.NrSegmenteDrum > 0) {
        if (d.ends.XPlecare == 0 && d.ends.YPlecare == 0)
            Calcul_CoXY(network, SegmentNumber(d.DrumSegmente[1]), StationNumber(route.GaraPlecare),
                        d.ends.XPlecare, d.ends.YPlecare);
        if (d.ends.XSosire == 0 && d.ends.YSosire == 0)
            Calcul_CoXY(network, SegmentNumber(d.DrumSegmente[d.NrSegmenteDrum]),
                        StationNumber(route.GaraSosire), d.ends.XSosire, d.ends.YSosire);
    }
    return d;
}

std::vector<SketchElement> planAftraseu(const SketchData& data, int a, int m, int c) {
    SketchPlanner p(data);
    const int d = data.NrSegmenteDrum;
    if (d == 0) return {};

    // With one segment, a train draws that segment itself, while a connection draws a straight
    // line between the query's end positions in the first segment's route colour.
    if (d == 1) {
        if (data.train) {
            p.segment(1, c);
            p.label(p.start(1), true);
            p.label(p.end(1), false);
        } else {
            p.line(p.origin(), p.destination(), p.routeColour(1));
            p.label(p.origin(), true);
            p.label(p.destination(), false);
        }
        return std::move(p.items);
    }

    // When a equals m, the route is drawn only up to step m. Example: a connection of five
    // segments with m = 3 gives origin to join(1), then segments 2 and 3, and no destination
    // label. From m = 5 on, the last segment runs from join(4) to the destination.
    if (a == m) {
        if (data.train) {
            p.segment(1, c);
            p.label(p.start(1), true);
            if (m >= d) {
                for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
                    p.segment(k, c);
                p.segment(d, c);
                p.label(p.end(d), false);
            } else {
                for (int k = 2; k <= m; ++k)
                    p.segment(k, c);
            }
        } else {
            // A connection's first and last segments are cut at the query's end positions, which
            // can lie inside them, and at the join point with the neighbouring segment.
            p.line(p.origin(), p.join(1), p.routeColour(1));
            p.label(p.origin(), true);
            if (m < d) {
                for (int k = 2; k <= m; ++k)
                    p.segment(k, p.routeColour(k));
            } else {
                for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
                    p.segment(k, p.routeColour(k));
                p.line(p.join(d - 1), p.destination(), p.routeColour(d));
                p.label(p.destination(), false);
            }
        }
        return std::move(p.items);
    }

    // For any other a, the whole route is drawn in c; the middle segments are drawn from 2 up to
    // the smaller of m - 1 and d - 1.
    if (data.train) {
        p.segment(1, c);
        p.label(p.start(1), true);
        for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
            p.segment(k, c);
        p.segment(d, c);
        p.label(p.end(d), false);
    } else {
        p.line(p.origin(), p.join(1), c);
        p.label(p.origin(), true);
        for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
            p.segment(k, c);
        p.line(p.join(d - 1), p.destination(), c);
        p.label(p.destination(), false);
    }
    return std::move(p.items);
}

// Example with d = 3: the ticks return Step 1, Step 2, Step 3, then White with PasTraseu back at
// 1, then Step 1 again. drawnWhite stays set until atRest.
SketchAnimation::Tick SketchAnimation::Timer1Timer(int d) {
    if (d <= 0) return {};
    if (PasTraseu <= d) {
        const int step = PasTraseu;
        colouredStep = step;
        ++PasTraseu;
        return {Drawing::Step, step};
    }
    drawnWhite = true;
    colouredStep = 0;
    PasTraseu = 1;
    return {Drawing::White, 0};
}

// Example: x 700, width 100, screen 800. Since 700 + 100 + 10 is not below 800, the text starts at
// 695.
int xTextEticheta(int x, int width, int LatimeEcran) {
    if (x + width + 10 < LatimeEcran) return x + 5;
    return LatimeEcran - width - 5;
}

} // namespace kalvinor
