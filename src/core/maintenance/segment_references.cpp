/*
 * Counts and renumbers the segment numbers held in the links, train and NRSEG files, which are
 * kept as raw byte vectors. Each file is walked one fixed-size record slice at a time, and a
 * trailing partial record is never touched. A changed record is encoded back into the same slice.
 * segmentUses is meant to run first, to tell whether anything still lies on segment n.
 * renumberAfterRemoval then lowers every number above n by one, so the references follow the
 * segments that moved down.
 */
#include "core/maintenance/segment_references.h"

#include "core/data/segment_record.h"

#include <algorithm>

namespace kalvinor {

namespace {

// Only numbers above n move; with n = 5, 7 becomes 6 while 5 and 3 stay as they are.
template <typename Number> void lower(Number& s, int n) {
    if (s > n) --s;
}

template <typename Record> bool crosses(const Record& r, int n) {
    return std::find(r.SegmenteTraseu.begin(), r.SegmenteTraseu.end(), n) != r.SegmenteTraseu.end();
}

// Calls f on every whole record of the file, writing back what f changed.
template <typename Record, Record (*decode)(Bytes), void (*encode)(const Record&, MutableBytes),
          typename F>
void eachRecord(std::vector<std::uint8_t>& file, F f) {
    // Integer division drops a trailing partial record, so its bytes are left exactly as read.
    const std::size_t count = file.size() / Record::kSize;
    for (std::size_t r = 0; r < count; ++r) {
        const MutableBytes bytes = MutableBytes(file).subspan(r * Record::kSize, Record::kSize);
        Record record = decode(bytes);
        // Re-encoding only when f reports a change leaves every untouched record byte for byte as
        // it was.
        if (f(record)) encode(record, bytes);
    }
}

template <typename Record, Record (*decode)(Bytes)>
int countCrossing(const std::vector<std::uint8_t>& file, int n) {
    int count = 0;
    const std::size_t records = file.size() / Record::kSize;
    for (std::size_t r = 0; r < records; ++r)
        if (crosses(decode(Bytes(file).subspan(r * Record::kSize, Record::kSize)), n)) ++count;
    return count;
}

// Reports whether any route entry moved, so eachRecord writes back only the trains it changed.
template <typename Record> bool lowerRoute(Record& r, int n) {
    bool changed = false;
    for (auto& s : r.SegmenteTraseu)
        if (s > n) {
            --s;
            changed = true;
        }
    return changed;
}

} // namespace

SegmentUses segmentUses(const SegmentReferenceFiles& files, int n) {
    SegmentUses uses;
    const std::size_t links = files.links.size() / TTronson::kSize;
    for (std::size_t r = 0; r < links; ++r)
        if (decodeTTronson(Bytes(files.links).subspan(r * TTronson::kSize, TTronson::kSize))
                .Segment == n)
            ++uses.links;
    // TREN1S.DAT holds the trains of TREN1.DAT again: the larger count of the
    // two, so that a train is not counted twice.
    uses.trains = countCrossing<TTren, decodeTTren>(files.trains, n);
    if (files.trainCodes)
        uses.trains =
            std::max(uses.trains, countCrossing<TTrenS, decodeTTrenS>(*files.trainCodes, n));
    // TREN1N.DAT holds other trains, so its crossings are added rather than merged by the larger
    // count.
    if (files.nextTrains) uses.trains += countCrossing<TTren, decodeTTren>(*files.nextTrains, n);
    return uses;
}

void renumberAfterRemoval(SegmentReferenceFiles& files, int n) {
    eachRecord<TTronson, decodeTTronson, encodeTTronson>(files.links, [n](TTronson& t) {
        const auto before = t.Segment;
        lower(t.Segment, n);
        return t.Segment != before;
    });
    const auto trains = [n](TTren& t) { return lowerRoute(t, n); };
    eachRecord<TTren, decodeTTren, encodeTTren>(files.trains, trains);
    if (files.nextTrains) eachRecord<TTren, decodeTTren, encodeTTren>(*files.nextTrains, trains);
    if (files.trainCodes)
        eachRecord<TTrenS, decodeTTrenS, encodeTTrenS>(*files.trainCodes,
                                                       [n](TTrenS& t) { return lowerRoute(t, n); });
    // The bounds check keeps the shift inside the file: n = 0 or n past the last byte leaves
    // NRSEG.DAT unchanged.
    if (files.nrseg && n >= 1 && static_cast<std::size_t>(n) <= files.nrseg->size()) {
        // Byte k − 1 belongs to segment k: the later counts move down, the last is free.
        auto& counts = *files.nrseg;
        // With counts [a, b, c, d] and n = 2, c and d move down to slots 1 and 2, giving [a, c, d,
        // d], and the next line makes it [a, c, d, 0].
        std::move(counts.begin() + n, counts.end(), counts.begin() + (n - 1));
        counts.back() = 0;
    }
}

// The same lowering for trains already decoded in memory; the changed flag is not needed here.
void renumberAfterRemoval(std::span<TTren> trains, int n) {
    for (TTren& t : trains)
        lowerRoute(t, n);
}

// Each edge whose Segment is above n drops by one, the same rule as the files.
void renumberAfterRemoval(std::vector<TMuchie>& edges, int n) {
    for (TMuchie& e : edges)
        lower(e.Segment, n);
}

} // namespace kalvinor
