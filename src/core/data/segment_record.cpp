/*
 * Converts the network's fixed-layout binary records to and from their in-memory structs by
 * reading and writing little-endian fields at fixed byte offsets. The offsets are grouped by
 * record kind, and static_asserts tie each group to the record and file sizes declared in the
 * header, so a field that changes size fails to compile instead of shifting every later field.
 * Both segment forms share one 14-byte drawing head, handled by a single template pair. Each
 * decoder returns a default-constructed value, and each encoder writes nothing, when the span is
 * shorter than the record or file it needs.
 */
#include "core/data/segment_record.h"

namespace kalvinor {
namespace {

// The drawing head shared by TSegment and TSegmentEditat.
namespace head {
// Head layout: the number and the four coordinates take 2 bytes each (bytes 0..9), then four
// single-byte fields fill bytes 10..13.
constexpr std::size_t kNr = 0;
constexpr std::size_t kX1 = 2;
constexpr std::size_t kY1 = 4;
constexpr std::size_t kX2 = 6;
constexpr std::size_t kY2 = 8;
constexpr std::size_t kThickness = 10;
constexpr std::size_t kColour = 11;
constexpr std::size_t kDirection = 12;
constexpr std::size_t kDot = 13;
constexpr std::size_t kEnd = 14;
} // namespace head

namespace segment {
// In TSegment the 30 station codes take 4 bytes each (14 + 120 = 134), and the 30 kilometre values
// take 2 bytes each (134 + 60 = 194). The station count is the single byte at 194, which closes
// the 195-byte record.
constexpr std::size_t kCoduriGariSegment = 14;
constexpr std::size_t kKmGariSegment = 134;
constexpr std::size_t kNrGariPeSegment = 194;
} // namespace segment

namespace edited {
// The kilometres follow the names: 14 + 780 = 794, and 794 + 60 gives the 854-byte record.
constexpr std::size_t kNumeGariSegment = 14; // 30 × 26 bytes
constexpr std::size_t kKmGariSegment = 794;
} // namespace edited

namespace stretch {
// A link record is six consecutive 2-byte fields, 12 bytes in all.
constexpr std::size_t kGaraA = 0;
constexpr std::size_t kGaraB = 2;
constexpr std::size_t kNodA = 4;
constexpr std::size_t kNodB = 6;
constexpr std::size_t kKm = 8;
constexpr std::size_t kSegment = 10;
} // namespace stretch

// On disk a TVia is four 2-byte station numbers (8 bytes), and a TViaS is four 4-byte codes (16
// bytes).
constexpr std::size_t kViaSize = 8;
constexpr std::size_t kViaSSize = 16;

// The asserts prove that the offsets are contiguous and end exactly at each kSize. For example, 5
// alternatives × 8 bytes × 100 destinations = 4000, which is one VII record per zone.
static_assert(head::kDot + 1 == head::kEnd);
static_assert(head::kEnd == segment::kCoduriGariSegment);
static_assert(segment::kCoduriGariSegment + kStationsPerSegment * 4 == segment::kKmGariSegment);
static_assert(segment::kKmGariSegment + kStationsPerSegment * 2 == segment::kNrGariPeSegment);
static_assert(segment::kNrGariPeSegment + 1 == TSegment::kSize);
static_assert(head::kEnd == edited::kNumeGariSegment);
static_assert(edited::kNumeGariSegment + kStationsPerSegment * ShortString<25>::size_on_disk ==
              edited::kKmGariSegment);
static_assert(edited::kKmGariSegment + kStationsPerSegment * 2 == TSegmentEditat::kSize);
static_assert(stretch::kSegment + 2 == TTronson::kSize);
static_assert(kAlternativeVia * kViaSize * kZone == kViiRecordSize);
static_assert(kAlternativeVia * kViaSSize * kZone == kViiSRecordSize);
static_assert(kSegFileSize == 6000 && kNrgSegFileSize == 100);
static_assert(kStationsPerSegment * 2 == kNumg1RecordSize);

// The caller must have checked the size already, because the head is read without a bounds test of
// its own. The template fits both segment structs because they declare the same head members.
template <typename T> void decodeHead(Bytes r, T& s) {
    s.Nr = readLe<std::uint16_t>(r, head::kNr);
    s.X1 = readLe<std::int16_t>(r, head::kX1);
    s.Y1 = readLe<std::int16_t>(r, head::kY1);
    s.X2 = readLe<std::int16_t>(r, head::kX2);
    s.Y2 = readLe<std::int16_t>(r, head::kY2);
    s.Grosime = readLe<std::uint8_t>(r, head::kThickness);
    s.Culoare = readLe<std::uint8_t>(r, head::kColour);
    s.Sens = readLe<std::uint8_t>(r, head::kDirection);
    s.Bulina = readLe<std::uint8_t>(r, head::kDot);
}

template <typename T> void encodeHead(const T& s, MutableBytes r) {
    writeLe<std::uint16_t>(r, head::kNr, s.Nr);
    writeLe<std::int16_t>(r, head::kX1, s.X1);
    writeLe<std::int16_t>(r, head::kY1, s.Y1);
    writeLe<std::int16_t>(r, head::kX2, s.X2);
    writeLe<std::int16_t>(r, head::kY2, s.Y2);
    writeLe<std::uint8_t>(r, head::kThickness, s.Grosime);
    writeLe<std::uint8_t>(r, head::kColour, s.Culoare);
    writeLe<std::uint8_t>(r, head::kDirection, s.Sens);
    writeLe<std::uint8_t>(r, head::kDot, s.Bulina);
}

} // namespace

// A short record gives a default TSegment with Nr 0, which the header treats as an empty record.
TSegment decodeTSegment(Bytes record) {
    TSegment s;
    if (record.size() < TSegment::kSize) return s;
    decodeHead(record, s);
    s.CoduriGariSegment =
        readLeArray<std::int32_t, kStationsPerSegment>(record, segment::kCoduriGariSegment);
    s.KmGariSegment =
        readLeArray<std::uint16_t, kStationsPerSegment>(record, segment::kKmGariSegment);
    s.NrGariPeSegment = readLe<std::uint8_t>(record, segment::kNrGariPeSegment);
    return s;
}

void encodeTSegment(const TSegment& s, MutableBytes record) {
    if (record.size() < TSegment::kSize) return;
    encodeHead(s, record);
    writeLeArray(record, segment::kCoduriGariSegment, s.CoduriGariSegment);
    writeLeArray(record, segment::kKmGariSegment, s.KmGariSegment);
    writeLe<std::uint8_t>(record, segment::kNrGariPeSegment, s.NrGariPeSegment);
}

TSegmentEditat decodeTSegmentEditat(Bytes record) {
    TSegmentEditat s;
    if (record.size() < TSegmentEditat::kSize) return s;
    decodeHead(record, s);
    // Name k starts at 14 + k × 26, so name 2 starts at byte 66.
    for (std::size_t k = 0; k < kStationsPerSegment; ++k)
        s.NumeGariSegment[k] = readShortString<25>(record, edited::kNumeGariSegment +
                                                               k * ShortString<25>::size_on_disk);
    s.KmGariSegment =
        readLeArray<std::uint16_t, kStationsPerSegment>(record, edited::kKmGariSegment);
    return s;
}

void encodeTSegmentEditat(const TSegmentEditat& s, MutableBytes record) {
    if (record.size() < TSegmentEditat::kSize) return;
    encodeHead(s, record);
    for (std::size_t k = 0; k < kStationsPerSegment; ++k)
        writeShortString(record, edited::kNumeGariSegment + k * ShortString<25>::size_on_disk,
                         s.NumeGariSegment[k]);
    writeLeArray(record, edited::kKmGariSegment, s.KmGariSegment);
}

TTronson decodeTTronson(Bytes record) {
    TTronson t;
    if (record.size() < TTronson::kSize) return t;
    t.GaraA = readLe<std::uint16_t>(record, stretch::kGaraA);
    t.GaraB = readLe<std::uint16_t>(record, stretch::kGaraB);
    t.NodA = readLe<std::uint16_t>(record, stretch::kNodA);
    t.NodB = readLe<std::uint16_t>(record, stretch::kNodB);
    t.Km = readLe<std::uint16_t>(record, stretch::kKm);
    t.Segment = readLe<std::uint16_t>(record, stretch::kSegment);
    return t;
}

void encodeTTronson(const TTronson& t, MutableBytes record) {
    if (record.size() < TTronson::kSize) return;
    writeLe<std::uint16_t>(record, stretch::kGaraA, t.GaraA);
    writeLe<std::uint16_t>(record, stretch::kGaraB, t.GaraB);
    writeLe<std::uint16_t>(record, stretch::kNodA, t.NodA);
    writeLe<std::uint16_t>(record, stretch::kNodB, t.NodB);
    writeLe<std::uint16_t>(record, stretch::kKm, t.Km);
    writeLe<std::uint16_t>(record, stretch::kSegment, t.Segment);
}

// The flat via tables follow the file order exactly (zone, destination,
// alternative), so alternative i lies at i times the alternative's size.
ViaTable decodeVii(Bytes file) {
    ViaTable t;
    // Only the whole file counts (100 × 4000 = 400000 bytes). Entry i is read at i × 8 across all
    // 50000 entries. This matches ViaTable::at: zone 1, destination 2, alternative 3 gives (0 ×
    // 100 + 1) × 5 + 2 = 7, so it is read at byte 56.
    if (file.size() < kZone * kViiRecordSize) return t;
    for (std::size_t i = 0; i < t.vias.size(); ++i)
        t.vias[i].Gari = readLeArray<std::uint16_t, 4>(file, i * kViaSize);
    return t;
}

// A table vector of the wrong length is written as far as it goes, the rest empty.
void encodeVii(const ViaTable& t, MutableBytes file) {
    if (file.size() < kZone * kViiRecordSize) return;
    // The loop bound is fixed at 100 × 100 × 5, so the full 400000 bytes are always written
    // whatever the vector's length.
    for (std::size_t i = 0; i < kZone * kZone * kAlternativeVia; ++i)
        writeLeArray(file, i * kViaSize, i < t.vias.size() ? t.vias[i].Gari : TVia{}.Gari);
}

ViaTableS decodeViiS(Bytes file) {
    ViaTableS t;
    // This mirrors decodeVii with 16-byte entries, so the file must hold 100 × 8000 = 800000
    // bytes.
    if (file.size() < kZone * kViiSRecordSize) return t;
    for (std::size_t i = 0; i < t.vias.size(); ++i)
        t.vias[i].Codes = readLeArray<std::int32_t, 4>(file, i * kViaSSize);
    return t;
}

void encodeViiS(const ViaTableS& t, MutableBytes file) {
    if (file.size() < kZone * kViiSRecordSize) return;
    for (std::size_t i = 0; i < kZone * kZone * kAlternativeVia; ++i)
        writeLeArray(file, i * kViaSSize, i < t.vias.size() ? t.vias[i].Codes : TViaS{}.Codes);
}

CellIndex decodeCellIndex(Bytes seg, Bytes nrgseg) {
    CellIndex c;
    if (seg.size() < kSegFileSize || nrgseg.size() < kNrgSegFileSize) return c;
    // Cell n (1..100) takes byte n − 1 of NRGSEG.DAT and 30 two-byte entries in SEG.DAT. For
    // example, cell 2, entry 1 is read at ((2 − 1) × 30 + 0) × 2 = 60. Row 0 and column 0 stay
    // zero.
    for (std::size_t n = 1; n <= kCells; ++n) {
        c.NrSegmenteCelula[n] = readLe<std::uint8_t>(nrgseg, n - 1);
        for (std::size_t k = 1; k <= kSegmentsPerCell; ++k)
            c.SegmenteCelula[n][k] =
                readLe<std::int16_t>(seg, ((n - 1) * kSegmentsPerCell + (k - 1)) * 2);
    }
    return c;
}

void encodeCellIndex(const CellIndex& c, MutableBytes seg, MutableBytes nrgseg) {
    if (seg.size() < kSegFileSize || nrgseg.size() < kNrgSegFileSize) return;
    for (std::size_t n = 1; n <= kCells; ++n) {
        // Slot 0 of each dimension is never written, so both files hold cells 1..100 only.
        writeLe<std::uint8_t>(nrgseg, n - 1, c.NrSegmenteCelula[n]);
        for (std::size_t k = 1; k <= kSegmentsPerCell; ++k)
            writeLe<std::int16_t>(seg, ((n - 1) * kSegmentsPerCell + (k - 1)) * 2,
                                  c.SegmenteCelula[n][k]);
    }
}

NrSegT decodeNrSeg(Bytes file) {
    if (file.size() < kNrSegFileSize) return {};
    // NRSEG.DAT is copied byte for byte: 400 single-byte station counts.
    return readLeArray<std::uint8_t, kNrSegFileSize>(file, 0);
}

void encodeNrSeg(const NrSegT& stationCount, MutableBytes file) {
    if (file.size() < kNrSegFileSize) return;
    writeLeArray(file, 0, stationCount);
}

Numg1Record decodeNumg1Record(Bytes record) {
    if (record.size() < kNumg1RecordSize) return {};
    // A record is 30 two-byte station numbers (60 bytes), read in order.
    return readLeArray<std::uint16_t, kStationsPerSegment>(record, 0);
}

void encodeNumg1Record(const Numg1Record& stations, MutableBytes record) {
    if (record.size() < kNumg1RecordSize) return;
    writeLeArray(record, 0, stations);
}

} // namespace kalvinor
