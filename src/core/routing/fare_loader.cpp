/*
 * Decodes the fare record, then checks each fare in place and clears bad ones. loadFares hands
 * every field except Rezerva to a Verificare, whose call operators split an array into its
 * elements and pass each one to check. On failure, check adds one warning and overwrites the bits
 * with zero, so the returned table holds only fares in 0..kMaxFare.
 */
#include "core/routing/fare_loader.h"

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace kalvinor {

namespace {

class Verificare {
  public:
    explicit Verificare(LoadWarnings& warnings) : warnings_(warnings) {}

    // Warnings name elements 1-based, so index 0 of RegioCl2 is reported as RegioCl2[1].
    template <std::size_t N> void operator()(std::string_view field, std::array<Extended80, N>& v) {
        for (std::size_t i = 0; i < N; ++i)
            check(std::string(field) + "[" + std::to_string(i + 1) + "]", v[i]);
    }
    void operator()(std::string_view field, Extended80& v) { check(std::string(field), v); }

  private:
    void check(const std::string& field, Extended80& v) {
        const double price = v.toDouble();
        // A negative value too small for a double still reads as -0: the sign decides.
        const bool negative = (v.signExponent & 0x8000) != 0 && v.mantissa != 0;
        // A -0 (sign set, mantissa 0) passes. A value too large for a double reads as infinity and
        // fails the upper bound.
        if (!negative && price >= 0 && price <= kMaxFare) return; // NaN fails both
        std::ostringstream text;
        text << "PRETURI.DAT record 0: " << field << " = " << price << " outside 0.." << kMaxFare
             << ", cleared to 0";
        warnings_.add(text.str());
        v = Extended80::fromDouble(0.0);
    }

    LoadWarnings& warnings_;
};

} // namespace

TPreturi loadFares(Bytes file, LoadWarnings& warnings) {
    TPreturi p = decodeTPreturi(file);
    Verificare v(warnings);
    v("RegioCl2", p.RegioCl2);
    v("RegioCl1", p.RegioCl1);
    v("SuplimInterRCl2", p.SuplimInterRCl2);
    v("SuplimInterRCl1", p.SuplimInterRCl1);
    v("SuplimIntercityCl2", p.SuplimIntercityCl2);
    v("SuplimIntercityCl1", p.SuplimIntercityCl1);
    v("SuplimEurocityCl2", p.SuplimEurocityCl2);
    v("SuplimEurocityCl1", p.SuplimEurocityCl1);
    v("ZonaGrupa1Cl2", p.ZonaGrupa1Cl2);
    v("ZonaGrupa1Cl1", p.ZonaGrupa1Cl1);
    v("ZonaGrupa2Cl2", p.ZonaGrupa2Cl2);
    v("ZonaGrupa2Cl1", p.ZonaGrupa2Cl1);
    v("ZonaGrupa3Cl2", p.ZonaGrupa3Cl2);
    v("ZonaGrupa3Cl1", p.ZonaGrupa3Cl1);
    v("TichetRegioInterregio", p.TichetRegioInterregio);
    v("TichetIntercityEurocity", p.TichetIntercityEurocity);
    v("DormitCl1Single", p.DormitCl1Single);
    v("DormitCl1Double", p.DormitCl1Double);
    v("DormitCl2", p.DormitCl2);
    return p;
}

} // namespace kalvinor
