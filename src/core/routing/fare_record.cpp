/*
 * Maps the 2780-byte fare record to TPreturi field by field, each value a 10-byte little-endian
 * extended float. forEachField pairs every field, Rezerva included, with its byte offset, and
 * calls one callback for arrays and another for single values. decodeTPreturi passes readers and
 * encodeTPreturi passes writers, so both directions share one offset list.
 */
#include "core/routing/fare_record.h"

namespace kalvinor {
namespace {

// Each value takes 8 bytes of mantissa, then 2 of sign and exponent.
constexpr std::size_t kExtendedSize = 10;

// Start byte of each field. Element i lies at its field's offset plus i × 10, so RegioCl2[3]
// occupies bytes 30..39.
constexpr std::size_t kRegioCl2 = 0;
constexpr std::size_t kRegioCl1 = 250;
constexpr std::size_t kSuplimInterRCl2 = 500;
constexpr std::size_t kSuplimInterRCl1 = 750;
constexpr std::size_t kSuplimIntercityCl2 = 1000;
constexpr std::size_t kSuplimIntercityCl1 = 1250;
constexpr std::size_t kSuplimEurocityCl2 = 1500;
constexpr std::size_t kSuplimEurocityCl1 = 1750;
constexpr std::size_t kZonaGrupa1Cl2 = 2000;
constexpr std::size_t kZonaGrupa1Cl1 = 2120;
constexpr std::size_t kZonaGrupa2Cl2 = 2240;
constexpr std::size_t kZonaGrupa2Cl1 = 2360;
constexpr std::size_t kZonaGrupa3Cl2 = 2480;
constexpr std::size_t kZonaGrupa3Cl1 = 2600;
constexpr std::size_t kTichetRegioInterregio = 2720;
constexpr std::size_t kReserve = 2730;
constexpr std::size_t kTichetIntercityEurocity = 2740;
constexpr std::size_t kDormitCl1Single = 2750;
constexpr std::size_t kDormitCl1Double = 2760;
constexpr std::size_t kDormitCl2 = 2770;

// A 25-band block is 250 bytes and a 12-zone block 120; the asserts below tie these sizes to the
// offsets.
constexpr std::size_t kBandsSize = kKmBands * kExtendedSize;
constexpr std::size_t kZonesSize = kFareZones * kExtendedSize;
static_assert(kRegioCl1 == kRegioCl2 + kBandsSize &&
              kSuplimEurocityCl1 + kBandsSize == kZonaGrupa1Cl2);
static_assert(kZonaGrupa1Cl1 == kZonaGrupa1Cl2 + kZonesSize);
static_assert(kZonaGrupa3Cl1 + kZonesSize == kTichetRegioInterregio);
// The last value ends exactly at kSize, so once the size check passes no access goes past byte
// 2779.
static_assert(kDormitCl2 + kExtendedSize == TPreturi::kSize);

template <std::size_t N>
void readArray(Bytes r, std::size_t offset, std::array<Extended80, N>& out) {
    for (std::size_t i = 0; i < N; ++i)
        out[i] = readExtendedLe(r, offset + i * kExtendedSize);
}
template <std::size_t N>
void writeArray(MutableBytes r, std::size_t offset, const std::array<Extended80, N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        writeExtendedLe(r, offset + i * kExtendedSize, values[i]);
}

// Visits every field with its offset, so decoding and encoding share one list.
template <typename Preturi, typename Array, typename Single>
void forEachField(Preturi& p, Array array, Single single) {
    array(kRegioCl2, p.RegioCl2);
    array(kRegioCl1, p.RegioCl1);
    array(kSuplimInterRCl2, p.SuplimInterRCl2);
    array(kSuplimInterRCl1, p.SuplimInterRCl1);
    array(kSuplimIntercityCl2, p.SuplimIntercityCl2);
    array(kSuplimIntercityCl1, p.SuplimIntercityCl1);
    array(kSuplimEurocityCl2, p.SuplimEurocityCl2);
    array(kSuplimEurocityCl1, p.SuplimEurocityCl1);
    array(kZonaGrupa1Cl2, p.ZonaGrupa1Cl2);
    array(kZonaGrupa1Cl1, p.ZonaGrupa1Cl1);
    array(kZonaGrupa2Cl2, p.ZonaGrupa2Cl2);
    array(kZonaGrupa2Cl1, p.ZonaGrupa2Cl1);
    array(kZonaGrupa3Cl2, p.ZonaGrupa3Cl2);
    array(kZonaGrupa3Cl1, p.ZonaGrupa3Cl1);
    single(kTichetRegioInterregio, p.TichetRegioInterregio);
    single(kReserve, p.Rezerva);
    single(kTichetIntercityEurocity, p.TichetIntercityEurocity);
    single(kDormitCl1Single, p.DormitCl1Single);
    single(kDormitCl1Double, p.DormitCl1Double);
    single(kDormitCl2, p.DormitCl2);
}

} // namespace

TPreturi decodeTPreturi(Bytes record) {
    TPreturi p;
    // A short record yields the default table with every field's bits zero, never a partial read.
    if (record.size() < TPreturi::kSize) return p;
    // The generic lambda accepts both array sizes, 25 and 12.
    forEachField(
        p, [&](std::size_t offset, auto& values) { readArray(record, offset, values); },
        [&](std::size_t offset, Extended80& value) { value = readExtendedLe(record, offset); });
    return p;
}

void encodeTPreturi(const TPreturi& p, MutableBytes record) {
    // A too-short span is left untouched; nothing is partly written.
    if (record.size() < TPreturi::kSize) return;
    // Preturi deduces as const TPreturi here, so both callbacks receive const references.
    forEachField(
        p, [&](std::size_t offset, const auto& values) { writeArray(record, offset, values); },
        [&](std::size_t offset, const Extended80& value) {
            writeExtendedLe(record, offset, value);
        });
}

} // namespace kalvinor
