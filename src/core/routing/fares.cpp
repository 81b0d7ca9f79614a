#include "core/routing/fares.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace kalvinor {

int bandaKm(std::int32_t km) {
    int banda = 1;
    for (const std::int16_t limita : LimiteKm)
        if (limita < km) ++banda;
    return banda > static_cast<int>(kBenziKm) ? static_cast<int>(kBenziKm) : banda;
}

long double extendedLaLongDouble(Extended80 valoare) {
    const bool negativ = (valoare.signExponent & 0x8000) != 0;
    const int exponent = valoare.signExponent & 0x7FFF;
    long double rezultat;
    if (exponent == 0x7FFF) {
        // Infinity when only the integer bit is set, otherwise not a number.
        rezultat = (valoare.mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                                : std::numeric_limits<long double>::quiet_NaN();
    } else {
        // value = mantissa × 2^(exponent − 16383 − 63); a zero exponent is
        // denormal and scales like exponent 1. Exact where long double has a
        // 64-bit mantissa (x86-64); rounded to nearest elsewhere.
        const int putere = (exponent == 0 ? 1 : exponent) - 16383 - 63;
        rezultat = std::ldexp(static_cast<long double>(valoare.mantissa), putere);
    }
    return negativ ? -rezultat : rezultat;
}

namespace {

// Price so far plus a supplement, then plus a fee, in extended precision,
// stored back in single precision.
float adaugaSupliment(float pret, Extended80 supliment, Extended80 tichet) {
    const long double suma = extendedLaLongDouble(supliment) + static_cast<long double>(pret);
    return static_cast<float>(suma + extendedLaLongDouble(tichet));
}

} // namespace

PreturiCalatorie pretCalatorie(const TPreturi& preturi, std::int32_t distantaTotala,
                               std::int32_t kmInterregio, std::int32_t kmIntercity,
                               std::int32_t kmEurocity) {
    const auto b = [](std::int32_t km) { return static_cast<std::size_t>(bandaKm(km) - 1); };
    PreturiCalatorie pret;
    // The full Regio fare of the whole distance, whatever the trains.
    pret.PretCl2 = static_cast<float>(extendedLaLongDouble(preturi.RegioCl2[b(distantaTotala)]));
    pret.PretCl1 = static_cast<float>(extendedLaLongDouble(preturi.RegioCl1[b(distantaTotala)]));
    if (kmInterregio > 0) {
        pret.PretCl2 = adaugaSupliment(pret.PretCl2, preturi.SuplimInterRCl2[b(kmInterregio)],
                                       preturi.TichetRegioInterregio);
        pret.PretCl1 = adaugaSupliment(pret.PretCl1, preturi.SuplimInterRCl1[b(kmInterregio)],
                                       preturi.TichetRegioInterregio);
    }
    if (kmIntercity > 0) {
        pret.PretCl2 = adaugaSupliment(pret.PretCl2, preturi.SuplimIntercityCl2[b(kmIntercity)],
                                       preturi.TichetIntercityEurocity);
        pret.PretCl1 = adaugaSupliment(pret.PretCl1, preturi.SuplimIntercityCl1[b(kmIntercity)],
                                       preturi.TichetIntercityEurocity);
    }
    if (kmEurocity > 0) {
        pret.PretCl2 = adaugaSupliment(pret.PretCl2, preturi.SuplimEurocityCl2[b(kmEurocity)],
                                       preturi.TichetIntercityEurocity);
        pret.PretCl1 = adaugaSupliment(pret.PretCl1, preturi.SuplimEurocityCl1[b(kmEurocity)],
                                       preturi.TichetIntercityEurocity);
    }
    return pret;
}

void Calcul_Pret(ConnectionTable& tabela, const TPreturi& preturi, std::int32_t DistantaTotala,
                 int n) {
    const auto idx = static_cast<std::size_t>(n);
    const TLegatura& legatura = tabela.Legaturi[idx];
    std::int32_t kmInterregio = 0, kmIntercity = 0, kmEurocity = 0;
    for (std::size_t k = 1; k <= kPozitiiLegatura / 2 && legatura.LegGari[2 * k - 1] != 0; ++k) {
        const std::string& nume = legatura.LegTrenuri[2 * k];
        if (nume.size() < 2) continue; // a one-letter name names no category
        const std::int32_t km = legatura.LegKm[2 * k];
        if (nume[0] == 'E')
            kmEurocity += km;
        else if (nume[0] == 'I' && nume[1] == 'R')
            kmInterregio += km;
        else if (nume[0] == 'I')
            kmIntercity += km;
    }
    const PreturiCalatorie pret =
        pretCalatorie(preturi, DistantaTotala, kmInterregio, kmIntercity, kmEurocity);
    tabela.PretCl2[idx] = pret.PretCl2;
    tabela.PretCl1[idx] = pret.PretCl1;
}

} // namespace kalvinor
