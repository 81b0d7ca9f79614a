/*
 * Fits longitude/latitude points into a rectangle of design pixels with an equirectangular
 * projection whose x axis is shrunk by cos 46°, and gives haversine distances between points.
 */
#include "gen_dataset/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalvinor::gen {

namespace {
const double kCos46 = std::cos(46.0 * std::numbers::pi / 180.0);
}

Projection::Projection(const std::vector<GeoPoint>& extent, DesignArea area) {
    double lonMin = 1e9, lonMax = -1e9, latMin = 1e9, latMax = -1e9;
    for (const auto& p : extent) {
        lonMin = std::min(lonMin, p.lon);
        lonMax = std::max(lonMax, p.lon);
        latMin = std::min(latMin, p.lat);
        latMax = std::max(latMax, p.lat);
    }
    const double w = (lonMax - lonMin) * kCos46;
    const double h = latMax - latMin;
    // The smaller ratio wins so both axes fit: lon 20–30 and lat 44–48 in the default area give w
    // ≈ 6.95 and h = 4, ratios 143.7 and 177, so the scale is 143.7.
    scale_ = std::min((area.right - area.left) / w, (area.bottom - area.top) / h);
    lonMin_ = lonMin;
    latMax_ = latMax;
    // Leftover room on the axis that did not limit the scale is split evenly; in that example x0
    // stays near 12 and y0 = 44 + (708 − 574.8) / 2 ≈ 110.6.
    x0_ = area.left + ((area.right - area.left) - w * scale_) / 2;
    y0_ = area.top + ((area.bottom - area.top) - h * scale_) / 2;
}

DesignPoint Projection::project(GeoPoint p) const {
    // y grows southward because latitude is measured down from latMax_, the top edge.
    return {x0_ + (p.lon - lonMin_) * kCos46 * scale_, y0_ + (latMax_ - p.lat) * scale_};
}

double distanceKm(GeoPoint a, GeoPoint b) {
    const double r = 6371.0, k = std::numbers::pi / 180.0;
    const double dlat = (b.lat - a.lat) * k, dlon = (b.lon - a.lon) * k;
    // Haversine formula on a sphere of radius 6371 km.
    const double s =
        std::sin(dlat / 2) * std::sin(dlat / 2) +
        std::cos(a.lat * k) * std::cos(b.lat * k) * std::sin(dlon / 2) * std::sin(dlon / 2);
    return 2 * r * std::asin(std::sqrt(s));
}

} // namespace kalvinor::gen
