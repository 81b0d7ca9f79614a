/*
 * Turns fixed-size record files into vectors and back, and finds the n-th live record of GARA.DAT.
 * It generates the drawn segment records (FISGARIS.DAT) from the edited ones, reloads the
 * network's segment tables from that file, and builds the map-cell index files.
 */
#include "core/maintenance/segment_network.h"

#include "core/data/cell_index.h"
#include "core/data/load_warnings.h"
#include "core/data/segment_loader.h"
#include "core/data/station_tables.h"

namespace kalvinor {

namespace {

// The record count is the file size divided by the record size, so a trailing partial record is
// ignored.
template <typename Record, Record (*decode)(Bytes)> std::vector<Record> decodeAll(Bytes file) {
    std::vector<Record> records;
    const std::size_t count = file.size() / Record::kSize;
    records.reserve(count);
    for (std::size_t r = 0; r < count; ++r)
        records.push_back(decode(file.subspan(r * Record::kSize, Record::kSize)));
    return records;
}

// The buffer is exactly one record size per record, and each record is encoded into its own slice.
template <typename Record, void (*encode)(const Record&, MutableBytes)>
std::vector<std::uint8_t> encodeAll(const std::vector<Record>& records) {
    std::vector<std::uint8_t> bytes(records.size() * Record::kSize);
    for (std::size_t r = 0; r < records.size(); ++r)
        encode(records[r], MutableBytes(bytes).subspan(r * Record::kSize, Record::kSize));
    return bytes;
}

} // namespace

std::vector<TSegmentEditat> decodeEditedSegments(Bytes file) {
    return decodeAll<TSegmentEditat, decodeTSegmentEditat>(file);
}

std::vector<std::uint8_t> encodeEditedSegments(const std::vector<TSegmentEditat>& records) {
    return encodeAll<TSegmentEditat, encodeTSegmentEditat>(records);
}

std::vector<TSegment> decodeSegments(Bytes file) {
    return decodeAll<TSegment, decodeTSegment>(file);
}

std::vector<std::uint8_t> encodeSegments(const std::vector<TSegment>& records) {
    return encodeAll<TSegment, encodeTSegment>(records);
}

// Records with Nr 0 are skipped and not counted, so segment n is the n-th live record in file
// order. With Nr values 1, 0, 2, n=2 gives index 2.
std::optional<std::size_t> editedRecordOfSegment(const std::vector<TSegmentEditat>& records,
                                                 int n) {
    if (n < 1) return std::nullopt;
    int seen = 0;
    for (std::size_t r = 0; r < records.size(); ++r)
        if (records[r].Nr != 0 && ++seen == n) return r;
    return std::nullopt;
}

// Exact, linear name match over stations 1 up to kMaxStations or the end of the table. 0 means not
// found, and an empty name never matches.
std::uint16_t stationNumberByName(const Network& network, std::string_view name) {
    if (name.empty()) return 0;
    for (std::size_t s = 1; s < kMaxStations && s < network.NumeGari.size(); ++s)
        if (network.NumeGari[s] == name) return static_cast<std::uint16_t>(s);
    return 0;
}

// Records are numbered 1, 2, … in the order of the live edited records. Unknown station names are
// left out and listed, and the rest are packed into consecutive slots. A station without a code
// falls back to its station number.
GeneratedSegments segmentsFromEdited(const std::vector<TSegmentEditat>& edited,
                                     const Network& stations) {
    GeneratedSegments out;
    for (const TSegmentEditat& e : edited) {
        if (e.Nr == 0) continue;
        TSegment s;
        s.Nr = static_cast<std::uint16_t>(out.records.size() + 1);
        s.X1 = e.X1, s.Y1 = e.Y1, s.X2 = e.X2, s.Y2 = e.Y2;
        s.Grosime = e.Grosime, s.Culoare = e.Culoare, s.Sens = e.Sens, s.Bulina = e.Bulina;
        std::size_t slot = 0;
        for (std::size_t k = 0; k < kStationsPerSegment; ++k) {
            if (e.NumeGariSegment[k].empty()) continue;
            const std::string name = e.NumeGariSegment[k].str();
            const std::uint16_t nr = stationNumberByName(stations, name);
            if (nr == 0) {
                out.unknownNames.push_back(name);
                continue;
            }
            s.CoduriGariSegment[slot] = codeFromStationNumber(stations, nr).value_or(nr);
            s.KmGariSegment[slot] = e.KmGariSegment[k];
            ++slot;
        }
        s.NrGariPeSegment = static_cast<std::uint8_t>(slot);
        out.records.push_back(s);
    }
    return out;
}

// PrimSegmentLiber is saved and put back around loadSegments so that it survives the reload; load
// warnings are discarded.
void reloadSegmentTables(Network& network, const Screen& screen, Bytes segmentFile) {
    network.Segmente = {};
    network.GariSegment = {};
    network.NrGariSegment = {};
    const std::int16_t firstFree = network.PrimSegmentLiber;
    std::vector<std::string> ignored;
    LoadWarnings warnings(ignored);
    loadSegments(network, screen, segmentFile, warnings);
    network.PrimSegmentLiber = firstFree;
}

// Even one cell that could not hold all its segments fails the whole index, and then no file bytes
// are produced.
CellIndexFiles cellIndexFiles(const Network& network, const Screen& screen) {
    CellIndexFiles files;
    const CellIndexResult cells = computeCellIndex(
        network.Segmente, cellSizeForWindow(screen.LatimeEcran, screen.InaltimeEcran));
    if (cells.omittedSegments > 0) {
        files.error = "Mai mult de 30 de segmente intr-o celula a hartii !";
        return files;
    }
    files.seg.resize(kSegFileSize);
    files.nrgseg.resize(kNrgSegFileSize);
    encodeCellIndex(cells.index, files.seg, files.nrgseg);
    return files;
}

// The old design value is kept if it still maps to base. For example, with scale 2.0 and
// fileDesign 125, base 250 keeps 125, while base 251 gives 125.5, which rounds to 126.
std::int16_t designCoordinate(std::int16_t base, float scale, std::int16_t fileDesign) {
    if (roundHalfEven16(fileDesign * static_cast<double>(scale)) == base) return fileDesign;
    return roundHalfEven16(base / static_cast<double>(scale));
}

} // namespace kalvinor
