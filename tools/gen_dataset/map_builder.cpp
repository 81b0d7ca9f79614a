/*
 * Projects geographic rings into design pixels and turns them into outline line records, and
 * places the station name labels. The border ring is converted whole. The sea ring is first
 * clipped to the design rectangle and then shifted left by kSeaPan. Labels go to main stations
 * first and then to town stations, each group taken by descending trainsStopping. Each label is
 * tried at offsets around the station's drawn position, and candidate boxes are checked against
 * the dots from mapDots, the segment lines and the boxes already placed. Because the `placed` list
 * grows as the loop runs, earlier candidates take space before later ones, and the results are
 * summarised through GenReport.
 */
#include "gen_dataset/map_builder.h"

#include "core/data/screen.h"
#include "core/data/station_names.h"
#include "core/map/map_style.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

namespace kalvinor::gen {

namespace {

// X is shifted left by `shift` before both coordinates are scaled by kUnitsPerPixel; for example a
// = (100, 50) with shift 70 gives X1 = 30 * 6.9 = 207 and Y1 = 345.
TLinieHarta line(DesignPoint a, DesignPoint b, double shift) {
    TLinieHarta l;
    l.X1 = static_cast<float>((a.x - shift) * kUnitsPerPixel);
    l.Y1 = static_cast<float>(a.y * kUnitsPerPixel);
    l.X2 = static_cast<float>((b.x - shift) * kUnitsPerPixel);
    l.Y2 = static_cast<float>(b.y * kUnitsPerPixel);
    return l;
}

std::vector<DesignPoint> projectRing(const std::vector<GeoPoint>& ring, const Projection& p) {
    std::vector<DesignPoint> pts;
    for (const auto& g : ring)
        pts.push_back(p.project(g));
    // A closed ring repeats its first vertex at the end; dropping that copy stops ringToLines,
    // which joins the last point back to the first, from emitting a zero-length line.
    if (pts.size() > 1 && pts.front().x == pts.back().x && pts.front().y == pts.back().y)
        pts.pop_back();
    return pts;
}

// Sutherland-Hodgman against one edge of the design rectangle.
std::vector<DesignPoint> clipEdge(const std::vector<DesignPoint>& in, int axis, double limit,
                                  bool keepBelow) {
    std::vector<DesignPoint> out;
    auto inside = [&](const DesignPoint& q) {
        const double v = axis == 0 ? q.x : q.y;
        return keepBelow ? v <= limit : v >= limit;
    };
    // For each edge a->b, a is kept when inside, and the crossing point is added whenever exactly
    // one end is inside. Empty input gives empty output.
    for (std::size_t i = 0; i < in.size(); ++i) {
        const DesignPoint& a = in[i];
        const DesignPoint& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            const double will = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            // The fraction along a->b where the clipped axis reaches `limit`. For example a.x =
            // -10, b.x = 30 and limit 1 give t = 11/40. The two values differ because their inside
            // tests differ, so the divisor is never zero.
            const double t = (limit - will) / (vb - will);
            DesignPoint c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            // The clipped coordinate is set to `limit` exactly, so rounding in t cannot leave the
            // point just outside for the next pass.
            if (axis == 0)
                c.x = limit;
            else
                c.y = limit;
            out.push_back(c);
        }
    }
    return out;
}

std::vector<TLinieHarta> ringToLines(const std::vector<DesignPoint>& pts, double shift) {
    std::vector<TLinieHarta> out;
    // The modulo closes the ring. A single point yields one zero-length line, and an empty ring
    // yields none.
    for (std::size_t i = 0; i < pts.size(); ++i)
        out.push_back(line(pts[i], pts[(i + 1) % pts.size()], shift));
    return out;
}

// Advance widths of the bold serif face the map's labels use (the Times metrics,
// in thousandths of the em); letters with diacritics take their base letter's.
double charWidth(char c) {
    static const int kUpper[26] = {722, 667, 722, 722, 667,  611, 778, 778, 389,
                                   500, 778, 667, 944, 722,  778, 611, 778, 722,
                                   556, 667, 722, 722, 1000, 722, 722, 667};
    static const int kLower[26] = {500, 556, 444, 556, 444, 333, 500, 556, 278, 333, 556, 278, 833,
                                   556, 500, 556, 556, 444, 389, 333, 556, 500, 722, 500, 500, 444};
    if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
    if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
    if (c >= '0' && c <= '9') return 500;
    if (c == ' ' || c == '.' || c == ',') return 250;
    if (c == '-') return 333;
    // Any other byte counts 722, including each byte of a multibyte UTF-8 character.
    return 722;
}

// Whether a straight line crosses a rectangle (Liang-Barsky clipping).
bool lineCrosses(const DesignRect& r, double x1, double y1, double x2, double y2) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // Entries 0 to 3 stand for the left, right, top and bottom edges; [t0, t1] narrows to the part
    // of the segment inside. A zero p means the line runs parallel to that edge, and it misses
    // when it starts outside (q < 0). Touching counts, since only t0 > t1 rejects.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.left, r.right - x1, y1 - r.top, r.bottom - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

bool isTownStation(const GenStation& s) {
    const std::string& n = s.name.plain;
    // A name changed by suffix removal carries a kind suffix and is not a town.
    if (withoutSuffix(n) != n) return false;
    // Yards, junctions, depots and shunting posts name no town.
    for (const char* part : {"Triaj", "Marf", "Ram.", "P.M", "P.O", "Gr.", "Depou", "Post", "Km."})
        if (n.find(part) != std::string::npos) return false;
    std::istringstream words(n);
    for (std::string w; words >> w;)
        if (w == "PM" || w == "PM." || w == "PO" || w == "PO." || w == "Hm") return false;
    return true;
}

} // namespace

std::vector<TLinieHarta> buildBorder(const std::vector<GeoPoint>& ring, const Projection& p) {
    return ringToLines(projectRing(ring, p), 0);
}

std::vector<TLinieHarta> buildSea(const std::vector<GeoPoint>& ring, const Projection& p) {
    auto pts = projectRing(ring, p);
    // Four passes keep x in [1, 1023] and y in [kToolbarBottom, 767]; the kSeaPan shift is applied
    // only afterwards, when the lines are made.
    pts = clipEdge(pts, 0, 1.0, false);
    pts = clipEdge(pts, 0, 1023.0, true);
    pts = clipEdge(pts, 1, kToolbarBottom, false);
    pts = clipEdge(pts, 1, 767.0, true);
    return ringToLines(pts, kSeaPan);
}

std::string withoutSuffix(const std::string& name) {
    return FaraExtensie(name);
}

DesignPoint mapPosition(const GenNetwork& net, int station) {
    // Slot 0 of segments is skipped, and the first segment listing the station wins. Stations are
    // spaced evenly by index: with 5 stations, k = 2 gives t = 0.5, the midpoint. A one-station
    // segment uses its end point, and a station in no segment falls back to its projected
    // position.
    for (std::size_t s = 1; s < net.segments.size(); ++s) {
        const auto& seg = net.segments[s];
        for (std::size_t k = 0; k < seg.stations.size(); ++k) {
            if (seg.stations[k] != station) continue;
            const double t =
                seg.stations.size() > 1
                    ? static_cast<double>(k) / static_cast<double>(seg.stations.size() - 1)
                    : 1;
            return {seg.x1 + t * (seg.x2 - seg.x1), seg.y1 + t * (seg.y2 - seg.y1)};
        }
    }
    return net.stations[static_cast<std::size_t>(station)].pos;
}

DesignRect labelBox(const std::string& text, double x, double y) {
    double w = 0;
    // Widths are in thousandths of the em; "AB" sums to 1389, which gives 13.89 px, plus 1, at
    // kLabelEm 10.
    for (char c : text)
        w += charWidth(c);
    // One pixel more for the shadow the main stations' names get.
    return {x, y, x + w * kLabelEm / 1000 + 1, y + kLabelCell};
}

std::vector<MapDot> mapDots(const GenNetwork& net) {
    const Screen e;
    std::vector<MapDot> dots;
    // One dot per segment, at its end point (x2, y2), scaled by the default screen's factors with
    // half-even rounding. Segments ending at the same station add a dot each.
    for (std::size_t s = 1; s < net.segments.size(); ++s) {
        const GenSegment& g = net.segments[s];
        const DotKind kind = dotKind(g.dot);
        dots.push_back(
            {static_cast<double>(roundHalfEven(g.x2 * static_cast<double>(e.ScaraX))),
             static_cast<double>(roundHalfEven(g.y2 * static_cast<double>(e.ScaraY))),
             static_cast<double>(kind == DotKind::None ? pointRadius(e) : dotRadius(e, 1, kind))});
    }
    return dots;
}

bool touchesDot(const DesignRect& b, const MapDot& d, double margin) {
    // Clamping gives the rectangle point nearest the centre. A centre inside the rectangle has
    // distance 0, so it always touches.
    const double cx = std::clamp(d.x, b.left, b.right), cy = std::clamp(d.y, b.top, b.bottom);
    return std::hypot(cx - d.x, cy - d.y) < d.r + margin;
}

std::array<TEticheta, kLabelsCount> buildLabels(const GenNetwork& net, GenReport& report) {
    std::vector<int> candidates;
    for (int i = 1; i <= net.stationCount(); ++i)
        if (net.stations[static_cast<std::size_t>(i)].main) candidates.push_back(i);
    // The stable sort keeps station-number order among equal traffic, for both groups.
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) {
        return net.stations[static_cast<std::size_t>(a)].trainsStopping >
               net.stations[static_cast<std::size_t>(b)].trainsStopping;
    });
    std::vector<int> towns;
    for (int i = 1; i <= net.stationCount(); ++i) {
        const auto& s = net.stations[static_cast<std::size_t>(i)];
        if (!s.main && isTownStation(s)) towns.push_back(i);
    }
    std::stable_sort(towns.begin(), towns.end(), [&](int a, int b) {
        return net.stations[static_cast<std::size_t>(a)].trainsStopping >
               net.stations[static_cast<std::size_t>(b)].trainsStopping;
    });
    // Main stations come first in the merged list, so an index below mainCount marks one.
    const std::size_t mainCount = candidates.size();
    candidates.insert(candidates.end(), towns.begin(), towns.end());

    // Placed where the map draws them at zoom 1 on a 1024 x 768 screen: the map
    // scales positions by ScaraX and ScaraY, but not the label font.
    const Screen screen;
    const double sx = screen.ScaraX, sy = screen.ScaraY;
    const std::vector<MapDot> dots = mapDots(net);

    std::vector<DesignRect> placed;
    std::array<TEticheta, kLabelsCount> labels{};
    std::size_t count = 0;
    int mainMissed = 0;
    std::string overDots;
    // The loop stops once kLabelsCount labels are filled, and the remaining candidates get none.
    for (std::size_t c = 0; c < candidates.size() && count < kLabelsCount; ++c) {
        const int st = candidates[c];
        const bool isMain = c < mainCount;
        const std::string base =
            withoutSuffix(net.stations[static_cast<std::size_t>(st)].name.plain);
        const std::string text = isMain ? asciiCapitals(base) : base;
        // The map finds a label's station by its name: it must be this one.
        int first = 0;
        // Names are compared in capitals, so a capitalised main label still matches its mixed-case
        // name. When stations share a text, only the lowest-numbered one is labelled.
        for (int i = 1; i <= net.stationCount() && !first; ++i)
            if (asciiCapitals(withoutSuffix(
                    net.stations[static_cast<std::size_t>(i)].name.plain)) == asciiCapitals(text))
                first = i;
        if (first != st) continue;
        const DesignPoint design = mapPosition(net, st);
        // Positions, dots and lines use 1024 x 768 screen pixels; the label box does not scale.
        const DesignPoint p{design.x * sx, design.y * sy};
        // A box at the origin yields the label's width and height.
        const DesignRect probe = labelBox(text, 0, 0);
        const double w = probe.right, h = probe.bottom;
        // The station's own dot: the largest drawn where it stands.
        double own = 0;
        for (const MapDot& d : dots)
            if (std::hypot(d.x - p.x, d.y - p.y) < 1) own = std::max(own, d.r);
        // Beside the station first, then above, below and on the diagonals,
        // clear of its dot; then a ring further out.
        std::vector<DesignPoint> options;
        for (const double extra : {0.0, 6.0, 12.0, 18.0, 26.0}) {
            const double g = own + 3 + extra;
            // For example own = 8 and extra 0 give a side gap g = 11 and a diagonal offset d =
            // 7.5. Each ring adds eight options; main stations try all five rings (40 options),
            // towns only the first.
            const double d = (own + 2 + extra) * 0.75;
            for (const DesignPoint o :
                 {DesignPoint{p.x + g, p.y - h / 2}, DesignPoint{p.x - g - w, p.y - h / 2},
                  DesignPoint{p.x - w / 2, p.y - g - h}, DesignPoint{p.x - w / 2, p.y + g},
                  DesignPoint{p.x + d, p.y - d - h}, DesignPoint{p.x + d, p.y + d},
                  DesignPoint{p.x - d - w, p.y - d - h}, DesignPoint{p.x - d - w, p.y + d}})
                options.push_back(o);
            if (!isMain) break;
        }
        // A label never covers another label, the toolbar band or the clock; it
        // covers a dot only when a main station has no other place, and crosses
        // as few lines as it can.
        double bestScore = std::numeric_limits<double>::max();
        DesignRect best{};
        int bestDots = 0;
        for (std::size_t o = 0; o < options.size(); ++o) {
            // The option is rounded to whole pixels, and the box is converted back to design units
            // for the bounds test.
            const DesignRect r = labelBox(text, std::round(options[o].x), std::round(options[o].y));
            const DesignRect inDesign{r.left / sx, r.top / sy, r.right / sx, r.bottom / sy};
            if (inDesign.left < 2 || inDesign.right > 1020 || inDesign.top < kToolbarBottom ||
                inDesign.bottom > 764 || inDesign.intersects(kClockRect))
                continue;
            // Labels must stay 2 px apart horizontally and 1 px vertically.
            DesignRect margin{r.left - 2, r.top - 1, r.right + 2, r.bottom + 1};
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const DesignRect& q) { return q.intersects(margin); }))
                continue;
            int covered = 0;
            for (const MapDot& d : dots)
                covered += touchesDot(r, d, 1);
            // A town may touch no dot within 1 px. A main station may, but each dot it touches is
            // penalised.
            if (covered > 0 && !isMain) continue;
            int lines = 0;
            for (std::size_t s = 1; s < net.segments.size(); ++s) {
                const GenSegment& g = net.segments[s];
                lines += lineCrosses(r, g.x1 * sx, g.y1 * sy, g.x2 * sx, g.y2 * sy);
            }
            // One covered dot outweighs up to 99 crossed lines, and the option index breaks ties
            // in favour of earlier options. For example 0 dots, 2 lines and option 5 score 25,
            // which beats 1 dot, 0 lines and option 0 at 1000.
            const double score = covered * 1000.0 + lines * 10.0 + static_cast<double>(o);
            if (score < bestScore) {
                bestScore = score;
                best = r;
                bestDots = covered;
            }
        }
        // No option survived: a main station is counted as missed, while a town is skipped
        // silently.
        if (bestScore == std::numeric_limits<double>::max()) {
            mainMissed += isMain;
            continue;
        }
        if (bestDots > 0) overDots += (overDots.empty() ? "" : ", ") + text;
        placed.push_back(best);
        TEticheta& e = labels[count++];
        // The stored position is the box's top-left corner in design units, rounded.
        e.XEticheta = static_cast<std::int16_t>(std::lround(best.left / sx));
        e.YEticheta = static_cast<std::int16_t>(std::lround(best.top / sy));
        e.TextEticheta.set(text);
    }
    report.note(
        "labels: " + std::to_string(count) + " (" +
        std::to_string(mainCount - static_cast<std::size_t>(mainMissed)) +
        " main stations in capitals)" +
        (mainMissed ? ", main stations without a free place: " + std::to_string(mainMissed) : "") +
        (overDots.empty()
             ? ""
             : ", main station names over a dot for want of a free place: " + overDots));
    return labels;
}

} // namespace kalvinor::gen
