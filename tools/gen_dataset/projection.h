#pragma once
// The map projection: equirectangular with x scaled by cos 46°, fitted so that
// Romania and every served station fill the 1024 × 768 design map below the
// toolbar band.

#include "gen_dataset/source_data.h"

#include <vector>

namespace kalvinor::gen {

struct DesignPoint {
    double x = 0, y = 0;
};

// The part of the design map the network may use: the toolbar band at the top
// (about 30 design pixels) stays free, and so do the right and bottom margins
// where the map-cell grid ends (base x ≤ 990, base y ≤ 730 at 1024 × 768).
struct DesignArea {
    double left = 12, top = 44, right = 1010, bottom = 752;
};

// The clock panel sits at design (840, 35) with size 100 × 30.
struct DesignRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool contains(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
    bool intersects(const DesignRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};
inline constexpr DesignRect kClockRect{836, 31, 944, 69};
inline constexpr double kToolbarBottom = 32;

class Projection {
  public:
    // Fits the extent of the points into the area, keeping the aspect ratio.
    Projection(const std::vector<GeoPoint>& extent, DesignArea area = {});
    DesignPoint project(GeoPoint p) const;
    double pixelsPerDegree() const { return scale_; }

  private:
    double lonMin_ = 0, latMax_ = 0, scale_ = 1, x0_ = 0, y0_ = 0;
};

// Great-circle distance in km.
double distanceKm(GeoPoint a, GeoPoint b);

} // namespace kalvinor::gen
