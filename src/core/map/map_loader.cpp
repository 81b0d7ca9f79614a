/*
 * Turns the raw label and outline files into base-coordinate MapGeometry. loadLabels decodes the
 * label records, clamps or empties bad ones with a warning, and scales every position by the
 * screen scale. loadSea and loadOutline share loadLines. It decodes 20-byte records, skips empty
 * and out-of-range ones, converts the rest and compacts them from index 1. Lines of the country
 * outline also widen its extent. loadOutline resets that extent first, so a reload does not keep
 * earlier bounds.
 */
#include "core/map/map_loader.h"

#include <cmath>
#include <string>

namespace kalvinor {

namespace {

enum class OutlineKind { Sea, Country };

bool isValid(const TLinieHarta& l) {
    // A record with either end at (0, 0) is taken as unused and skipped without a warning, unlike
    // an out-of-range one.
    return !(l.X1 == 0 && l.Y1 == 0) && !(l.X2 == 0 && l.Y2 == 0);
}
// Outline coordinates beyond this (in outline units, about 14 times the map's
// width) are no map: they would overflow the drawing's pixel arithmetic.
constexpr float kMaxOutlineUnits = 100000.0f;

bool isOnTheMap(const TLinieHarta& l) {
    for (const float v : {l.X1, l.Y1, l.X2, l.Y2})
        if (!(v >= -kMaxOutlineUnits && v <= kMaxOutlineUnits)) return false; // NaN too
    return true;
}

BaseLine atBase(const TLinieHarta& l, const Screen& screen, OutlineKind kind) {
    const double sx = screen.ScaraX, sy = screen.ScaraY;
    auto x = [&](float v) {
        // Sea x is shifted by kSeaPan design pixels before scaling; e.g. v 690 at ScaraX 1 gives
        // (100 + 70) = 170, while a country x of 690 gives 100. y is converted the same way for
        // both kinds.
        return kind == OutlineKind::Sea ? static_cast<float>((v / kOutlineUnits + kSeaPan) * sx)
                                        : static_cast<float>(v * sx / kOutlineUnits);
    };
    auto y = [&](float v) { return static_cast<float>(v * sy / kOutlineUnits); };
    return {x(l.X1), y(l.Y1), x(l.X2), y(l.Y2), l.ValoareLinie};
}

void extend(MapGeometry& h, const BaseLine& l) {
    for (const float x : {l.X1, l.X2}) {
        // The comparison uses the float but stores the half-even rounded value. The start values
        // 3000 and 0 let the first kept line set both ends.
        if (h.ConturMaxX < x) h.ConturMaxX = roundHalfEven(x);
        if (x < h.ConturMinX) h.ConturMinX = roundHalfEven(x);
    }
    for (const float y : {l.Y1, l.Y2}) {
        if (h.ConturMaxY < y) h.ConturMaxY = roundHalfEven(y);
        if (y < h.ConturMinY) h.ConturMinY = roundHalfEven(y);
    }
}

void loadLines(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings,
               OutlineKind kind) {
    const char* fileName = kind == OutlineKind::Sea ? "MAREAR.DAT" : "CONTURCFR.DAT";
    auto& lines = kind == OutlineKind::Sea ? map.LiniiMare : map.LiniiContur;
    int& nr = kind == OutlineKind::Sea ? map.SeaLineCount : map.OutlineLineCount;
    // The whole table is cleared, so a shorter reload leaves no earlier lines above the new count.
    lines.fill(BaseLine{});
    nr = 0;
    std::size_t ignored = 0;
    // Trailing bytes too few for a whole record are ignored.
    const std::size_t recordCount = file.size() / TLinieHarta::kSize;
    for (std::size_t r = 0; r < recordCount; ++r) {
        const TLinieHarta l =
            decodeTLinieHarta(file.subspan(r * TLinieHarta::kSize, TLinieHarta::kSize));
        if (!isValid(l)) continue;
        if (!isOnTheMap(l)) {
            warnings.add(std::string(fileName) + " record " + std::to_string(r) +
                         ": a coordinate is not a number within -100000..100000, record "
                         "skipped");
            continue;
        }
        // Range is checked before capacity, so past 1500 a bad record still gets its own warning
        // while valid ones are only counted for the summary.
        if (nr == static_cast<int>(kMaxMapLines)) {
            ++ignored;
            continue;
        }
        const BaseLine b = atBase(l, screen, kind);
        // Pre-increment makes index 1 the first kept line; index 0 stays zero.
        lines[static_cast<std::size_t>(++nr)] = b;
        if (kind == OutlineKind::Country) extend(map, b);
    }
    if (ignored > 0)
        warnings.add(std::string(fileName) + ": " + std::to_string(ignored) +
                     " valid records beyond the first 1500 ignored");
}

} // namespace

void loadLabels(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings) {
    static constexpr const char* kFile = "COOTEXD1DIA.DAT";
    // Index 0 is unused and cleared; records k go to index k + 1.
    map.Etichete[0] = TEticheta{};
    for (std::size_t k = 0; k < kLabelsCount; ++k) {
        // file must hold all 150 records; each subspan is taken without checking the file's size.
        TEticheta e = decodeTEticheta(file.subspan(k * TEticheta::kSize, TEticheta::kSize));
        const std::string where = std::string(kFile) + " record 0: label " + std::to_string(k + 1);
        // raw[0] is the text's length byte; clamping it to 25 keeps the text within its storage.
        if (e.TextEticheta.raw[0] > decltype(e.TextEticheta)::capacity) {
            warnings.add(where + ": TextEticheta length " + std::to_string(e.TextEticheta.raw[0]) +
                         " above 25, limited to 25");
            e.TextEticheta.raw[0] = decltype(e.TextEticheta)::capacity;
        }
        // Coordinates are checked in design pixels before scaling. An empty label skips the check.
        // An off-map label is emptied by a zero length, so resolveLabels skips it.
        if (!e.TextEticheta.empty() && (e.XEticheta < 0 || e.XEticheta > kDesignWidth ||
                                        e.YEticheta < 0 || e.YEticheta > kDesignHeight)) {
            warnings.add(where + " \"" + e.TextEticheta.str() + "\" at (" +
                         std::to_string(e.XEticheta) + ", " + std::to_string(e.YEticheta) +
                         ") lies off the 1024 x 768 map, label not shown");
            e.TextEticheta.raw[0] = 0;
        }
        // Every position is scaled, emptied labels too; e.g. X 512 at ScaraX 1.25 becomes 640.
        e.XEticheta = roundHalfEven16(e.XEticheta * static_cast<double>(screen.ScaraX));
        e.YEticheta = roundHalfEven16(e.YEticheta * static_cast<double>(screen.ScaraY));
        map.Etichete[k + 1] = e;
    }
}

void loadSea(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings) {
    loadLines(map, screen, file, warnings, OutlineKind::Sea);
}

void loadOutline(MapGeometry& map, const Screen& screen, Bytes file, LoadWarnings& warnings) {
    map.ConturMinX = 3000;
    map.ConturMaxX = 0;
    map.ConturMinY = 3000;
    map.ConturMaxY = 0;
    loadLines(map, screen, file, warnings, OutlineKind::Country);
}

} // namespace kalvinor
