#include "core/map/map_loader.h"

#include <cmath>
#include <string>

namespace kalvinor {

namespace {

enum class Contur { Mare, Tara };

bool esteValida(const TLinieHarta& l) {
    return !(l.X1 == 0 && l.Y1 == 0) && !(l.X2 == 0 && l.Y2 == 0);
}
// Outline coordinates beyond this (in outline units, about 14 times the map's
// width) are no map: they would overflow the drawing's pixel arithmetic.
constexpr float kMaxUnitatiContur = 100000.0f;

bool esteInHarta(const TLinieHarta& l) {
    for (const float v : {l.X1, l.Y1, l.X2, l.Y2})
        if (!(v >= -kMaxUnitatiContur && v <= kMaxUnitatiContur)) return false; // NaN too
    return true;
}

LinieBaza laBaza(const TLinieHarta& l, const Screen& ecran, Contur tip) {
    const double sx = ecran.ScaraX, sy = ecran.ScaraY;
    auto x = [&](float v) {
        return tip == Contur::Mare ? static_cast<float>((v / kUnitatiContur + kDeplasareMare) * sx)
                                   : static_cast<float>(v * sx / kUnitatiContur);
    };
    auto y = [&](float v) { return static_cast<float>(v * sy / kUnitatiContur); };
    return {x(l.X1), y(l.Y1), x(l.X2), y(l.Y2), l.ValoareLinie};
}

void extinde(MapGeometry& h, const LinieBaza& l) {
    for (const float x : {l.X1, l.X2}) {
        if (h.ConturMaxX < x) h.ConturMaxX = roundHalfEven(x);
        if (x < h.ConturMinX) h.ConturMinX = roundHalfEven(x);
    }
    for (const float y : {l.Y1, l.Y2}) {
        if (h.ConturMaxY < y) h.ConturMaxY = roundHalfEven(y);
        if (y < h.ConturMinY) h.ConturMinY = roundHalfEven(y);
    }
}

void incarcaLinii(MapGeometry& harta, const Screen& ecran, Bytes file, LoadWarnings& avertismente,
                  Contur tip) {
    const char* fisier = tip == Contur::Mare ? "MAREAR.DAT" : "CONTURCFR.DAT";
    auto& linii = tip == Contur::Mare ? harta.LiniiMare : harta.LiniiContur;
    int& nr = tip == Contur::Mare ? harta.NrLiniiMare : harta.NrLiniiContur;
    linii.fill(LinieBaza{});
    nr = 0;
    std::size_t ignorate = 0;
    const std::size_t nrInregistrari = file.size() / TLinieHarta::kSize;
    for (std::size_t r = 0; r < nrInregistrari; ++r) {
        const TLinieHarta l =
            decodeTLinieHarta(file.subspan(r * TLinieHarta::kSize, TLinieHarta::kSize));
        if (!esteValida(l)) continue;
        if (!esteInHarta(l)) {
            avertismente.add(std::string(fisier) + " record " + std::to_string(r) +
                             ": a coordinate is not a number within -100000..100000, record "
                             "skipped");
            continue;
        }
        if (nr == static_cast<int>(kMaxLiniiHarta)) {
            ++ignorate;
            continue;
        }
        const LinieBaza b = laBaza(l, ecran, tip);
        linii[static_cast<std::size_t>(++nr)] = b;
        if (tip == Contur::Tara) extinde(harta, b);
    }
    if (ignorate > 0)
        avertismente.add(std::string(fisier) + ": " + std::to_string(ignorate) +
                         " valid records beyond the first 1500 ignored");
}

} // namespace

void incarcaEtichete(MapGeometry& harta, const Screen& ecran, Bytes file,
                     LoadWarnings& avertismente) {
    static constexpr const char* kFisier = "COOTEXD1DIA.DAT";
    harta.Etichete[0] = TEticheta{};
    for (std::size_t k = 0; k < kNrEtichete; ++k) {
        TEticheta e = decodeTEticheta(file.subspan(k * TEticheta::kSize, TEticheta::kSize));
        const std::string inregistrare =
            std::string(kFisier) + " record 0: label " + std::to_string(k + 1);
        if (e.TextEticheta.raw[0] > decltype(e.TextEticheta)::capacity) {
            avertismente.add(inregistrare + ": TextEticheta length " +
                             std::to_string(e.TextEticheta.raw[0]) + " above 25, limited to 25");
            e.TextEticheta.raw[0] = decltype(e.TextEticheta)::capacity;
        }
        if (!e.TextEticheta.empty() && (e.XEticheta < 0 || e.XEticheta > kLatimeDesign ||
                                        e.YEticheta < 0 || e.YEticheta > kInaltimeDesign)) {
            avertismente.add(inregistrare + " \"" + e.TextEticheta.str() + "\" at (" +
                             std::to_string(e.XEticheta) + ", " + std::to_string(e.YEticheta) +
                             ") lies off the 1024 x 768 map, label not shown");
            e.TextEticheta.raw[0] = 0;
        }
        e.XEticheta = roundHalfEven16(e.XEticheta * static_cast<double>(ecran.ScaraX));
        e.YEticheta = roundHalfEven16(e.YEticheta * static_cast<double>(ecran.ScaraY));
        harta.Etichete[k + 1] = e;
    }
}

void incarcaMare(MapGeometry& harta, const Screen& ecran, Bytes file, LoadWarnings& avertismente) {
    incarcaLinii(harta, ecran, file, avertismente, Contur::Mare);
}

void incarcaContur(MapGeometry& harta, const Screen& ecran, Bytes file,
                   LoadWarnings& avertismente) {
    harta.ConturMinX = 3000;
    harta.ConturMaxX = 0;
    harta.ConturMinY = 3000;
    harta.ConturMaxY = 0;
    incarcaLinii(harta, ecran, file, avertismente, Contur::Tara);
}

} // namespace kalvinor
