#include "gen_dataset/fare_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kalvinor::gen {

const std::array<double, 25> kLimiteKm = {10,  20,  30,  40,  50,  60,  70,  80,  90,
                                          100, 120, 140, 160, 180, 200, 250, 300, 350,
                                          400, 500, 600, 700, 800, 900, 1000};

namespace {

// Yearly indexations up to the 2025-26 level (December 2023 +8.8 %, December
// 2024 +4.6 %, December 2025 +9.88 %).
constexpr double kDec2025 = 1.0;
constexpr double kDec2024 = 1.0988;
constexpr double kDec2023 = 1.046 * 1.0988;
constexpr double k2022 = 1.088 * 1.046 * 1.0988;

// Points published only for 2013 are brought to 2022 by the ratio of the same
// rank's 60 km fare (the only band published in both years).
constexpr double kRegio2013To2022 = 9.00 / 7.50;
constexpr double kInterR2013To2022 = 17.00 / 14.50;

using Points = std::map<double, double>; // band upper km → fare

// Through the points; linear between them, the nearest ratio to `shape`
// outside them (or a power law from the last two points when there is no shape).
std::array<double, 25> fit(const Points& pts, const std::array<double, 25>* shape) {
    std::array<double, 25> out{};
    const auto first = pts.begin();
    const auto last = std::prev(pts.end());
    for (std::size_t i = 0; i < 25; ++i) {
        const double km = kLimiteKm[i];
        if (km < first->first) {
            out[i] = shape ? (*shape)[i] * first->second /
                                 (*shape)[static_cast<std::size_t>(
                                     std::find(kLimiteKm.begin(), kLimiteKm.end(), first->first) -
                                     kLimiteKm.begin())]
                           : first->second * km / first->first;
        } else if (km > last->first) {
            if (shape) {
                const auto j = static_cast<std::size_t>(
                    std::find(kLimiteKm.begin(), kLimiteKm.end(), last->first) - kLimiteKm.begin());
                out[i] = (*shape)[i] * last->second / (*shape)[j];
            } else {
                const auto prev = std::prev(last);
                const double e =
                    std::log(last->second / prev->second) / std::log(last->first / prev->first);
                out[i] = last->second * std::pow(km / last->first, e);
            }
        } else {
            auto hi = pts.lower_bound(km);
            if (hi->first == km) {
                out[i] = hi->second;
            } else {
                auto lo = std::prev(hi);
                const double t = (km - lo->first) / (hi->first - lo->first);
                out[i] = lo->second + t * (hi->second - lo->second);
            }
        }
    }
    return out;
}

// Fares are sold in steps of 50 bani.
double toHalfLeu(double v) {
    return std::round(v * 2) / 2;
}

std::array<double, 25> rounded(std::array<double, 25> a) {
    for (auto& v : a)
        v = toHalfLeu(v);
    return a;
}

} // namespace

FareBands fitFareBands() {
    FareBands f;
    // InterRegio, class 2: the most recent value of each band.
    const Points interR2 = {{60, 17.00 * k2022},      {180, 75.00 * kDec2025},
                            {250, 78.50 * kDec2023},  {350, 71.50 * kInterR2013To2022 * k2022},
                            {500, 140.00 * kDec2025}, {600, 116.00 * k2022}};
    const auto interRShape = fit(interR2, nullptr);
    const Points regio2 = {{10, 3.50 * kRegio2013To2022 * k2022},
                           {20, 4.00 * kRegio2013To2022 * k2022},
                           {40, 5.50 * kRegio2013To2022 * k2022},
                           {50, 7.00 * kRegio2013To2022 * k2022},
                           {60, 10.00 * kDec2023},
                           {180, 29.00 * k2022},
                           {250, 35.00 * k2022}};
    // Beyond 250 km Regio follows the InterRegio curve.
    f.regioCl2 = rounded(fit(regio2, &interRShape));
    // Below 60 km InterRegio keeps its ratio to Regio at 60 km.
    auto ir2 = fit(interR2, &f.regioCl2);
    f.interRCl2 = rounded(ir2);
    // Class 1: InterRegio 108.00 against 75.00 at 180 km (December 2025); Regio
    // 4.00 and 5.50 against 3.50 and 4.00 at 10 and 20 km (2013), moving
    // linearly to the InterRegio ratio at 180 km.
    const double ratioCl1 = 108.00 / 75.00;
    for (std::size_t i = 0; i < 25; ++i) {
        const double km = kLimiteKm[i];
        double r = ratioCl1;
        if (km <= 10)
            r = 4.00 / 3.50;
        else if (km <= 20)
            r = 4.00 / 3.50 + (km - 10) / 10 * (5.50 / 4.00 - 4.00 / 3.50);
        else if (km < 180)
            r = 5.50 / 4.00 + (km - 20) / 160 * (ratioCl1 - 5.50 / 4.00);
        f.regioCl1[i] = toHalfLeu(f.regioCl2[i] * r);
        f.interRCl1[i] = toHalfLeu(ir2[i] * ratioCl1);
    }
    // InterCity: 73.00 for 180 km in class 2 (December 2023), the InterRegio
    // curve scaled through that point.
    const double icRatio = 73.00 * kDec2023 / ir2[13];
    for (std::size_t i = 0; i < 25; ++i) {
        f.intercityCl2[i] = toHalfLeu(ir2[i] * icRatio);
        f.intercityCl1[i] = toHalfLeu(ir2[i] * icRatio * ratioCl1);
    }
    return f;
}

TPreturi buildFareTable() {
    const FareBands f = fitFareBands();
    TPreturi p;
    auto e = [](double v) { return Extended80::fromDouble(v); };
    for (std::size_t i = 0; i < 25; ++i) {
        p.RegioCl2[i] = e(f.regioCl2[i]);
        p.RegioCl1[i] = e(f.regioCl1[i]);
        p.SuplimInterRCl2[i] = e(std::max(0.0, f.interRCl2[i] - f.regioCl2[i]));
        p.SuplimInterRCl1[i] = e(std::max(0.0, f.interRCl1[i] - f.regioCl1[i]));
        p.SuplimIntercityCl2[i] = e(std::max(0.0, f.intercityCl2[i] - f.regioCl2[i]));
        p.SuplimIntercityCl1[i] = e(std::max(0.0, f.intercityCl1[i] - f.regioCl1[i]));
        // No domestic Eurocity tariff exists: InterCity values.
        p.SuplimEurocityCl2[i] = p.SuplimIntercityCl2[i];
        p.SuplimEurocityCl1[i] = p.SuplimIntercityCl1[i];
    }
    // Zone tables: seat reservation by distance for Regio and InterRegio
    // (December 2024), InterCity flat 6.00, Regio flat 4.00 (since March 2025).
    const std::array<double, 12> reservation = {1.50, 1.50, 2.50, 2.50, 4.00, 4.00,
                                                4.00, 4.50, 4.50, 4.50, 6.00, 6.00};
    for (std::size_t z = 0; z < 12; ++z) {
        p.ZonaGrupa1Cl2[z] = p.ZonaGrupa1Cl1[z] = e(reservation[z]);
        p.ZonaGrupa2Cl2[z] = p.ZonaGrupa2Cl1[z] = e(6.00);
        p.ZonaGrupa3Cl2[z] = p.ZonaGrupa3Cl1[z] = e(4.00);
    }
    // Ticket fees: the flat seat reservation of InterRegio and InterCity (since March 2025).
    p.TichetRegioInterregio = e(6.00);
    p.Rezerva = e(0.0);
    p.TichetIntercityEurocity = e(6.00);
    p.DormitCl1Single = e(235.50);
    p.DormitCl1Double = e(125.50);
    p.DormitCl2 = e(104.50);
    return p;
}

} // namespace kalvinor::gen
