#include "gen_dataset/map_builder.h"

#include "core/data/station_names.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

namespace kalvinor::gen {

namespace {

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
    for (std::size_t i = 0; i < in.size(); ++i) {
        const DesignPoint& a = in[i];
        const DesignPoint& b = in[(i + 1) % in.size()];
        const bool ia = inside(a), ib = inside(b);
        if (ia) out.push_back(a);
        if (ia != ib) {
            const double will = axis == 0 ? a.x : a.y, vb = axis == 0 ? b.x : b.y;
            const double t = (limit - will) / (vb - will);
            DesignPoint c{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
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
    for (std::size_t i = 0; i < pts.size(); ++i)
        out.push_back(line(pts[i], pts[(i + 1) % pts.size()], shift));
    return out;
}

double charWidth(char c) {
    if (c == ' ') return 4.0;
    if (c == '.' || c == '-' || c == ',') return 4.0;
    if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)))
        return 10.8;
    return 7.4;
}

bool isTownStation(const GenStation& s) {
    const std::string& n = s.name.plain;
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
    for (char c : text)
        w += charWidth(c);
    return {x, y, x + w, y + 15};
}

std::array<TEticheta, kLabelsCount> buildLabels(const GenNetwork& net, GenReport& report) {
    std::vector<int> candidates;
    for (int i = 1; i <= net.stationCount(); ++i)
        if (net.stations[static_cast<std::size_t>(i)].main) candidates.push_back(i);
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
    const std::size_t mainCount = candidates.size();
    candidates.insert(candidates.end(), towns.begin(), towns.end());

    std::vector<DesignPoint> dots;
    for (std::size_t s = 1; s < net.segments.size(); ++s)
        dots.push_back(
            {static_cast<double>(net.segments[s].x2), static_cast<double>(net.segments[s].y2)});

    std::vector<DesignRect> placed;
    std::array<TEticheta, kLabelsCount> labels{};
    std::size_t count = 0;
    int mainMissed = 0;
    for (std::size_t c = 0; c < candidates.size() && count < kLabelsCount; ++c) {
        const int st = candidates[c];
        const bool isMain = c < mainCount;
        const std::string base =
            withoutSuffix(net.stations[static_cast<std::size_t>(st)].name.plain);
        const std::string text = isMain ? asciiCapitals(base) : base;
        // The map finds a label's station by its name: it must be this one.
        int first = 0;
        for (int i = 1; i <= net.stationCount() && !first; ++i)
            if (asciiCapitals(withoutSuffix(
                    net.stations[static_cast<std::size_t>(i)].name.plain)) == asciiCapitals(text))
                first = i;
        if (first != st) continue;
        const DesignPoint p = mapPosition(net, st);
        const DesignRect probe = labelBox(text, 0, 0);
        const double w = probe.right, h = probe.bottom;
        // Beside the station first, then above, below and on the diagonals; a
        // main station may move a little further out when all those are taken.
        std::vector<DesignPoint> options = {{p.x + 6, p.y - h / 2},     {p.x - 6 - w, p.y - h / 2},
                                            {p.x - w / 2, p.y - h - 4}, {p.x - w / 2, p.y + 4},
                                            {p.x + 5, p.y - h - 2},     {p.x + 5, p.y + 2},
                                            {p.x - 5 - w, p.y - h - 2}, {p.x - 5 - w, p.y + 2}};
        if (isMain)
            for (double dy : {-h, 0.0, h})
                for (double dx : {8.0, -8.0 - w, -w / 2})
                    options.push_back({p.x + dx, p.y - h / 2 + dy * 1.3});
        double bestScore = std::numeric_limits<double>::max();
        DesignRect best{};
        for (std::size_t o = 0; o < options.size(); ++o) {
            const DesignRect r = labelBox(text, std::round(options[o].x), std::round(options[o].y));
            if (r.left < 2 || r.right > 1020 || r.top < kToolbarBottom || r.bottom > 764) continue;
            if (r.intersects(kClockRect)) continue;
            DesignRect margin{r.left - 2, r.top - 1, r.right + 2, r.bottom + 1};
            if (std::any_of(placed.begin(), placed.end(),
                            [&](const DesignRect& q) { return q.intersects(margin); }))
                continue;
            double covered = 0;
            for (const auto& d : dots)
                if (d.x >= r.left - 2 && d.x <= r.right + 2 && d.y >= r.top - 2 &&
                    d.y <= r.bottom + 2)
                    covered += 1;
            const double score = covered * 10 + static_cast<double>(o);
            if (score < bestScore) {
                bestScore = score;
                best = r;
            }
        }
        if (bestScore == std::numeric_limits<double>::max()) {
            mainMissed += isMain;
            continue;
        }
        placed.push_back(best);
        TEticheta& e = labels[count++];
        e.XEticheta = static_cast<std::int16_t>(best.left);
        e.YEticheta = static_cast<std::int16_t>(best.top);
        e.TextEticheta.set(text);
    }
    report.note(
        "labels: " + std::to_string(count) + " (" +
        std::to_string(mainCount - static_cast<std::size_t>(mainMissed)) +
        " main stations in capitals)" +
        (mainMissed ? ", main stations without a free place: " + std::to_string(mainMissed) : ""));
    return labels;
}

} // namespace kalvinor::gen
