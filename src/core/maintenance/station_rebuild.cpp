/*
 * Regenerates, in memory, every file that holds station numbers from a master worksheet.
 * rebuildStationCodes chains the steps: header lines from FISGARIS.DAT, new numbers in order of
 * each name's first appearance, and an annotated copy carrying the geometry and numbers.
 * stationsAndLinks and segmentFiles then read that copy, not the master. The new tables are loaded
 * into a Network to compute the map-cell index and a code-to-number lookup, which translates the
 * code-based trains and vias. Any failed check throws RebuildStopped, which the top function
 * catches, so the result carries the message and an empty file list.
 */
#include "core/maintenance/station_rebuild.h"

#include "core/data/cell_index.h"
#include "core/data/load_warnings.h"
#include "core/data/network.h"
#include "core/data/segment_loader.h"
#include "core/data/segment_record.h"
#include "core/data/station_record.h"
#include "core/data/station_tables.h"
#include "core/data/train_record.h"
#include "core/maintenance/sheet_text.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace kalvinor {

namespace {

// Caps on the count of header rows and on the segment numbers accepted from headers and
// FISGARIS.DAT.
constexpr std::size_t kMaxHeaderRows = 400;
constexpr int kMaxSegmentNumber = 400;

// Thrown by every check in this file and caught only in rebuildStationCodes.
struct RebuildStopped {
    std::string message;
};

// Sheet columns as used here: 1 is the station code or a '#' header, 2 the plain name, 3 the name
// with diacritics, 4 the km and 5 the new station number.
std::string text(const Worksheet& sheet, int row, int column) {
    return sheet.cell(row, column).asText();
}

bool isHeader(const std::string& first) {
    return !first.empty() && first[0] == '#';
}

// Truncates to n bytes; shorter strings are returned unchanged.
std::string cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

// The name as the station files store it, without diacritics.
std::string narrowName(const Worksheet& sheet, int row, std::size_t length) {
    return cut(singleByteFromUtf8(text(sheet, row, 2)), length);
}

std::string cellError(int row, int column) {
    return "Eroare la randul " + std::to_string(row) + ", coloana " + std::to_string(column) + " !";
}

// The text after "#" up to the first "-".
std::string segmentNumberText(const std::string& header) {
    // For "#12-3-4" this gives "12"; with no dash the whole text after '#' is returned.
    const std::string after = header.substr(1);
    return after.substr(0, after.find('-'));
}

template <typename Record>
std::vector<std::uint8_t> encodeRecords(const std::vector<Record>& records,
                                        void (*encode)(const Record&, MutableBytes)) {
    // Records are packed back to back at fixed offsets i * kSize, so the buffer is exactly
    // records.size() * kSize bytes.
    std::vector<std::uint8_t> bytes(records.size() * Record::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        encode(records[i], MutableBytes(bytes).subspan(i * Record::kSize, Record::kSize));
    return bytes;
}

template <typename Record>
std::vector<Record> decodeRecords(const std::vector<std::uint8_t>& bytes, Record (*decode)(Bytes)) {
    std::vector<Record> records;
    // A trailing partial record is ignored: with kSize 10 and 25 bytes, two records are decoded.
    for (std::size_t off = 0; off + Record::kSize <= bytes.size(); off += Record::kSize)
        records.push_back(decode(Bytes(bytes).subspan(off, Record::kSize)));
    return records;
}

// The segment list: one line per drawable segment of FISGARIS.DAT, and one more header to
// close the last segment of the sheet.
struct SegmentHeaders {
    std::string file; // FISTEXT.TXT
    std::vector<std::string> lines;
};

SegmentHeaders segmentHeaders(const std::vector<std::uint8_t>& segments) {
    SegmentHeaders h;
    for (const TSegment& s : decodeRecords<TSegment>(segments, decodeTSegment)) {
        // Records with a number out of 1..400 or any zero coordinate produce no line. The same
        // filter is applied again when GARA.DAT is built.
        if (s.Nr < 1 || s.Nr > kMaxSegmentNumber || !s.X1 || !s.Y1 || !s.X2 || !s.Y2) continue;
        std::string line = "#" + std::to_string(s.Nr);
        // Each line has the form "#Nr-X1-Y1-X2-Y2-Grosime-Culoare-Sens-Bulina", which
        // readHeaderGeometry later splits on '-'.
        for (int v : {int(s.X1), int(s.Y1), int(s.X2), int(s.Y2), int(s.Grosime), int(s.Culoare),
                      int(s.Sens), int(s.Bulina)})
            line += "-" + std::to_string(v);
        h.file += line + "\r\n";
        h.lines.push_back(line);
    }
    // The closing header is numbered from the count of lines, not from the segment numbers: after
    // 3 lines it is "#4". Having fewer than 5 characters after '#', it later gets the default
    // style and zero coordinates.
    h.lines.push_back("#" + std::to_string(h.lines.size() + 1));
    return h;
}

// The new numbering: the distinct names of the station rows (code starting with a digit),
// in order of first appearance; a name's position is its new station number.
struct NewNumbers {
    std::vector<std::string> names;
    std::unordered_map<std::string, int> position;
};

NewNumbers newNumbers(const Worksheet& master, int lastRow) {
    NewNumbers n;
    for (int r = 1; r <= lastRow; ++r) {
        const std::string first = text(master, r, 1);
        // Only rows whose code starts with a digit are numbered, so '#' headers and blank codes
        // are skipped.
        if (first.empty() || first[0] < '0' || first[0] > '9') continue;
        std::string name = narrowName(master, r, 25);
        // Names are compared after narrowing and truncation to 25 bytes, so names that differ only
        // in diacritics or after byte 25 share one number.
        if (name.empty() || n.position.count(name)) continue;
        if (n.names.size() == kMaxStations)
            throw RebuildStopped{"Mai mult de 2500 de nume de gari in foaia de calcul !"};
        n.names.push_back(name);
        // Positions start at 1: the first distinct name becomes station 1.
        n.position[name] = static_cast<int>(n.names.size());
    }
    return n;
}

std::vector<std::uint8_t> encodeNameList(const std::vector<std::string>& names) {
    // The buffer always holds kMaxStations records; records past the last name stay zero bytes.
    std::vector<std::uint8_t> bytes(kMaxStations * kNumgRecordSize);
    for (std::size_t i = 0; i < names.size(); ++i) {
        StationNameRecord n;
        n.set(names[i]);
        encodeStationName(n, MutableBytes(bytes).subspan(i * kNumgRecordSize, kNumgRecordSize));
    }
    return bytes;
}

// The annotated copy: the source rows with the segments' geometry in the header rows and
// each station's new number in column 5.
Worksheet annotatedCopy(const Worksheet& master, int lastRow, const SegmentHeaders& headers,
                        const NewNumbers& numbers) {
    Worksheet copy;
    copy.name = kAnnotatedSheetName;
    std::size_t nextLine = 0;
    for (int r = 1; r <= lastRow; ++r) {
        // Each header row takes the next FISGARIS.DAT line in order, whatever number the master
        // wrote there. The message's count leaves out the closing line.
        if (isHeader(text(master, r, 1))) {
            if (nextLine >= headers.lines.size())
                throw RebuildStopped{"Foaia de calcul are mai multe segmente (" +
                                     std::to_string(r) + ") decat FISGARIS.DAT (" +
                                     std::to_string(headers.lines.size() - 1) + ") !"};
            copy.set(r, 1, SheetCell::ofText(headers.lines[nextLine++]));
        } else {
            copy.set(r, 1, master.cell(r, 1));
        }
        for (int c = 2; c <= 4; ++c)
            copy.set(r, c, master.cell(r, c));
        const std::string name = narrowName(master, r, 25);
        // Any row whose narrowed name was numbered gets the number, including rows whose code does
        // not start with a digit.
        if (const auto it = numbers.position.find(name);
            !name.empty() && it != numbers.position.end())
            copy.set(r, 5, SheetCell::ofNumber(it->second));
    }
    return copy;
}

TGara emptyStation() {
    TGara g;
    // Only the name with diacritics is pre-filled with spaces; the other fields keep TGara's
    // defaults.
    g.NumeDia.fill(u' ');
    return g;
}

std::int32_t stationNumberOf(const Worksheet& copy, int row, const std::string& message) {
    // Column 5 is cut to 5 characters before parsing, and the number must lie in 1..kMaxStations.
    const auto v = integerFromCell(cut(text(copy, row, 5), 5));
    if (!v || *v < 1 || *v > static_cast<int>(kMaxStations)) throw RebuildStopped{message};
    return *v;
}

std::uint16_t kmOf(const std::string& cell, const std::string& message) {
    const auto v = integerFromCell(cell);
    // The km must fit in 16 bits, so 0..65535.
    if (!v || *v < 0 || *v > 65535) throw RebuildStopped{message};
    return static_cast<std::uint16_t>(*v);
}

// The station table: the station entries (in order of first appearance) and the links
// between the neighbouring stations of each segment.
struct StationsAndLinks {
    std::vector<TGara> stations; // 2500 entries, the used ones first
    int used = 0;
    std::vector<TTronson> links;
};

StationsAndLinks stationsAndLinks(const Worksheet& copy, int lastRow) {
    StationsAndLinks out;
    // All kMaxStations entries start empty; used counts the entries filled at the front.
    out.stations.assign(kMaxStations, emptyStation());
    std::unordered_set<std::int32_t> numbers;
    std::unordered_map<int, std::uint16_t> nodeOf;
    // Gives node numbers 1, 2, ... in the order stations are first linked. try_emplace inserts 0,
    // and the map's new size becomes the number, so the first station met gets node 1.
    const auto node = [&](int station) {
        auto [it, added] = nodeOf.try_emplace(station, 0);
        if (added) it->second = static_cast<std::uint16_t>(nodeOf.size());
        return it->second;
    };
    int segment = 0;
    int previous = 0;
    for (int r = 1; r <= lastRow; ++r) {
        const std::string first = text(copy, r, 1);
        // A row with an empty column 1 is skipped without resetting previous, so a link can join
        // the stations on either side of it.
        if (first.empty()) continue;
        if (isHeader(first)) {
            const std::string nr = cut(segmentNumberText(first), 5);
            const auto v = integerFromCell(nr);
            // Segment numbers outside 1..400 stop the rebuild. Resetting previous keeps links from
            // crossing segments.
            if (!v || *v <= 0 || *v > kMaxSegmentNumber)
                throw RebuildStopped{"Eroare 1 la " + nr + " ! "};
            segment = *v;
            previous = 0;
            continue;
        }
        const auto column5 = integerFromCell(text(copy, r, 5));
        if (!column5) throw RebuildStopped{cellError(r, 5)};
        // An entry is made only for the first row with a given number. A later row with the same
        // number, such as the same station in another segment, adds only links.
        if (!numbers.count(*column5)) {
            const auto code = integerFromCell(first);
            if (!code) throw RebuildStopped{cellError(r, 1)};
            if (out.used == static_cast<int>(kMaxStations))
                throw RebuildStopped{"Mai mult de 2500 de gari in foaia de calcul !"};
            TGara& g = out.stations[static_cast<std::size_t>(out.used++)];
            g.CodSirues = *code;
            g.NrGara = *column5;
            const std::u16string dia = utf16FromUtf8(text(copy, r, 3));
            std::copy_n(dia.begin(), std::min(dia.size(), g.NumeDia.size()), g.NumeDia.begin());
            g.NumeSimplu.set(narrowName(copy, r, 30));
            numbers.insert(*column5);
        }
        // Checked after the entry is made, so a station row before any header still throws, just
        // later.
        if (segment == 0)
            throw RebuildStopped{"Eroare la randul " + std::to_string(r) +
                                 " : gara inaintea primului segment !"};
        const int station = stationNumberOf(copy, r, cellError(r, 5));
        const std::string km = text(copy, r, 4);
        const std::uint16_t length = kmOf(km, "Eroare 3 la " + km + " ! ");
        // The link's km comes from the later station's row: rows A, then B with km 12, give a link
        // A to B of 12 km.
        if (previous != 0) {
            TTronson t;
            t.GaraA = static_cast<std::uint16_t>(previous);
            t.GaraB = static_cast<std::uint16_t>(station);
            t.NodA = node(previous);
            t.NodB = node(station);
            t.Km = length;
            t.Segment = static_cast<std::uint16_t>(segment);
            out.links.push_back(t);
        }
        previous = station;
    }
    return out;
}

// The segment files: the segment records, the per-segment station lists and counts, and
// the name of each station number.
struct SegmentFiles {
    std::vector<TSegment> segments;       // FISGARIS.DAT
    std::vector<Numg1Record> lists;       // NUMG1
    NrSegT counts{};                      // NRSEG.DAT
    std::vector<StationNameRecord> names; // NUMG, record 0 empty
};

// Reads the geometry back out of a header line. One with fewer than 5 characters after '#' gets
// the default style and zero coordinates. Otherwise fields[0] is the number, and fields 1 to 8
// must each parse, so "#7-10-20-30-40-1-0-1-2" gives X1 10, Y1 20, X2 30, Y2 40, Grosime 1,
// Culoare 0, Sens 1, Bulina 2.
void readHeaderGeometry(const std::string& header, TSegment& s) {
    const std::string after = header.substr(1);
    if (after.size() < 5) {
        s.Grosime = 1;
        s.Culoare = 0;
        s.Sens = 1;
        s.Bulina = 2;
        return;
    }
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dash = after.find('-', start);
        fields.push_back(after.substr(start, dash == std::string::npos ? dash : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    std::array<std::int32_t, 8> v{};
    for (std::size_t k = 0; k < v.size(); ++k) {
        const auto n =
            k + 1 < fields.size() ? integerFromCell(cut(fields[k + 1], 5)) : std::nullopt;
        if (!n) throw RebuildStopped{"Eroare0 la cod segment " + std::to_string(s.Nr) + " ! "};
        v[k] = *n;
    }
    s.X1 = static_cast<std::int16_t>(v[0]);
    s.Y1 = static_cast<std::int16_t>(v[1]);
    s.X2 = static_cast<std::int16_t>(v[2]);
    s.Y2 = static_cast<std::int16_t>(v[3]);
    s.Grosime = static_cast<std::uint8_t>(v[4]);
    s.Culoare = static_cast<std::uint8_t>(v[5]);
    s.Sens = static_cast<std::uint8_t>(v[6]);
    s.Bulina = static_cast<std::uint8_t>(v[7]);
}

SegmentFiles segmentFiles(const Worksheet& copy, int lastRow) {
    SegmentFiles out;
    // Record 0 stays empty, so a station number indexes its own name record.
    out.names.resize(1);
    bool stationSeen = false, open = false;
    std::size_t headers = 0;
    int count = 0;
    Numg1Record list{};
    TSegment pending;
    for (int r = 1; r <= lastRow; ++r) {
        const std::string first = text(copy, r, 1);
        if (first.empty()) continue;
        if (isHeader(first)) {
            // At each header the previous station list is closed, even an empty one, so lists
            // holds one entry per header row.
            if (open) out.lists.push_back(list);
            if (++headers > kMaxHeaderRows)
                throw RebuildStopped{"Mai mult de 400 de segmente in foaia de calcul !"};
            open = true;
            list = {};
            count = 0;
            const auto nr = integerFromCell(segmentNumberText(first));
            if (!nr) throw RebuildStopped{"Eroare2 la segmentul " + first.substr(1) + " ! "};
            // A segment's record is complete at the next header; headers before
            // the first station row have nothing to write yet.
            if (stationSeen) out.segments.push_back(pending);
            // The record still pending after the last header is never pushed, so the final header
            // of the sheet only closes the segment before it.
            pending = TSegment{};
            pending.Nr = static_cast<std::uint16_t>(*nr);
            readHeaderGeometry(first, pending);
            continue;
        }
        stationSeen = true;
        if (++count > static_cast<int>(kStationsPerSegment))
            throw RebuildStopped{"Mai mult de 30 de gari pe segmentul " +
                                 std::to_string(pending.Nr) + " !"};
        // Counts are indexed by header order, not by segment number: the third header's stations
        // go to entry 2.
        out.counts[headers - 1] = static_cast<std::uint8_t>(count);
        const std::string numberText = cut(text(copy, r, 5), 5);
        const int station = stationNumberOf(copy, r, "Eroare3 la cod gara " + numberText + " ! ");
        // names grows to reach the highest station number, with empty records filling any gaps. A
        // number met again takes the name of its later row.
        if (out.names.size() <= static_cast<std::size_t>(station))
            out.names.resize(static_cast<std::size_t>(station) + 1);
        out.names[static_cast<std::size_t>(station)].set(narrowName(copy, r, 25));
        list[static_cast<std::size_t>(count - 1)] = static_cast<std::uint16_t>(station);
        const auto code = integerFromCell(first);
        if (!code) throw RebuildStopped{"Eroare1 la cod gara " + first + " ! "};
        const std::string km = text(copy, r, 4);
        const std::uint16_t kmValue = kmOf(km, "Eroare4 la Km " + km + " ! ");
        pending.CoduriGariSegment[static_cast<std::size_t>(count - 1)] = *code;
        pending.KmGariSegment[static_cast<std::size_t>(count - 1)] = kmValue;
        pending.NrGariPeSegment = static_cast<std::uint8_t>(count);
    }
    if (open) out.lists.push_back(list);
    return out;
}

// Station code → new station number: the first of the numbered entries with that code.
std::unordered_map<std::int32_t, std::uint16_t> numbersByCode(const Network& stations) {
    // Stations 1..NrGari are scanned in order, and try_emplace keeps the first number for a
    // repeated code.
    std::unordered_map<std::int32_t, std::uint16_t> byCode;
    for (std::size_t k = 1; k <= stations.NrGari; ++k)
        byCode.try_emplace(stations.GariSirues[k].CodSirues,
                           static_cast<std::uint16_t>(stations.GariSirues[k].NrGara));
    return byCode;
}

// A train's stops (with their times) and relation stations translated by `map`;
// those it cannot translate are dropped and the rest close up.
template <typename Map> TTren renumberedStops(TTren t, const Map& map, int& removed) {
    // Starts from a copy and clears the stops, times and relation, then writes back only the
    // translated entries. Stops [5, 0, 9, 7] where 9 has no new number become [5', 7'] with their
    // own times, and removed grows by 1. Zero stops are skipped without counting. Relation
    // stations that fail are dropped uncounted.
    TTren out = t;
    out.Gari.fill(0);
    out.Sosiri.fill(0);
    out.Plecari.fill(0);
    out.Relatie.fill(0);
    std::size_t k = 0;
    for (std::size_t i = 0; i < kStopsPerTrain; ++i) {
        if (t.Gari[i] == 0) continue;
        if (const auto nr = map(t.Gari[i])) {
            out.Gari[k] = *nr;
            out.Sosiri[k] = t.Sosiri[i];
            out.Plecari[k] = t.Plecari[i];
            ++k;
        } else {
            ++removed;
        }
    }
    k = 0;
    for (std::size_t i = 0; i < kRelationStations; ++i)
        if (t.Relatie[i] != 0)
            if (const auto nr = map(t.Relatie[i])) out.Relatie[k++] = *nr;
    return out;
}

// TREN1S.DAT's record with its codes translated; stops whose code left the
// sheet are dropped with their times, and the rest close up.
template <typename Lookup>
TTren trainFromCodes(const TTrenS& s, const Lookup& codeToNumber, int& removed) {
    TTren t;
    t.Stare = s.Stare;
    t.Nume = s.Nume;
    t.Rezerva1 = s.Rezerva1;
    t.Rezerva2 = s.Rezerva2;
    t.Perioade = s.Perioade;
    t.Zile = s.Zile;
    t.SegmenteTraseu = s.SegmenteTraseu;
    t.MesajeTren = s.MesajeTren;
    // Stops are compacted as in renumberedStops: untranslated codes are counted in removed and
    // later stops move up.
    std::size_t k = 0;
    for (std::size_t i = 0; i < kStopsPerTrain; ++i) {
        if (s.CoduriGari[i] == 0) continue;
        if (const auto nr = codeToNumber(s.CoduriGari[i])) {
            t.Gari[k] = *nr;
            t.Sosiri[k] = s.Sosiri[i];
            t.Plecari[k] = s.Plecari[i];
            ++k;
        } else {
            ++removed;
        }
    }
    k = 0;
    for (std::int32_t code : s.CoduriRelatie)
        if (const auto nr = codeToNumber(code)) t.Relatie[k++] = *nr;
    return t;
}

} // namespace

StationRebuildResult rebuildStationCodes(const Worksheet& master,
                                         const StationRebuildSources& sources,
                                         const Screen& screen) {
    // Order matters: the annotated copy must exist before the tables, because the tables read the
    // new numbers from its column 5.
    StationRebuildResult result;
    try {
        const SegmentHeaders headers = segmentHeaders(sources.segments);
        const int lastRow = master.lastRow(1);
        const NewNumbers numbers = newNumbers(master, lastRow);
        result.annotated = annotatedCopy(master, lastRow, headers, numbers);
        const Worksheet& copy = result.annotated;

        const StationsAndLinks sl = stationsAndLinks(copy, lastRow);
        const SegmentFiles sf = segmentFiles(copy, lastRow);

        std::vector<std::uint8_t> stationFile(kStationFileSize);
        encodeStationFile(sl.stations, stationFile);
        const std::vector<std::uint8_t> segmentFile = encodeRecords(sf.segments, encodeTSegment);

        // The tables as the program will load them, for the map-cell index and the
        // code lookups of the trains and vias.
        Network loaded;
        Numele_garilor(loaded, sl.stations);
        // Load warnings are collected into a vector that is then ignored.
        std::vector<std::string> ignored;
        LoadWarnings warnings(ignored);
        loadSegments(loaded, screen, segmentFile, warnings);
        const CellIndexResult cells = computeCellIndex(
            std::span<const DrawingSegment>(loaded.Segmente.data(), loaded.Segmente.size()),
            cellSizeForWindow(screen.LatimeEcran, screen.InaltimeEcran));
        // A cell holding too many segments stops the whole rebuild rather than producing an index
        // that leaves segments out.
        if (cells.omittedSegments > 0)
            throw RebuildStopped{"Mai mult de 30 de segmente intr-o celula a hartii !"};
        std::vector<std::uint8_t> seg(kSegFileSize), nrgseg(kNrgSegFileSize);
        encodeCellIndex(cells.index, seg, nrgseg);

        // Built from the loaded new table, so codes map to new station numbers.
        const auto byCode = numbersByCode(loaded);
        const auto nameOfCode = [&](std::int32_t code) -> std::string {
            const auto it = byCode.find(code);
            // An unknown code gives an empty name.
            return it == byCode.end() ? std::string() : loaded.NumeGari[it->second];
        };
        std::vector<TSegmentEditat> edited;
        for (const TSegment& s : sf.segments) {
            if (s.Nr < 1 || s.Nr > kMaxSegmentNumber || !s.X1 || !s.Y1 || !s.X2 || !s.Y2) continue;
            TSegmentEditat e;
            e.Nr = s.Nr;
            e.X1 = s.X1, e.Y1 = s.Y1, e.X2 = s.X2, e.Y2 = s.Y2;
            e.Grosime = s.Grosime, e.Culoare = s.Culoare, e.Sens = s.Sens, e.Bulina = s.Bulina;
            for (std::size_t k = 0; k < s.NrGariPeSegment && k < kStationsPerSegment; ++k)
                e.NumeGariSegment[k].set(nameOfCode(s.CoduriGariSegment[k]));
            e.KmGariSegment = s.KmGariSegment;
            edited.push_back(e);
        }

        const auto codeToNumber = [&](std::int32_t code) -> std::optional<std::uint16_t> {
            if (code == 0) return std::nullopt;
            const auto it = byCode.find(code);
            return it == byCode.end() ? std::nullopt : std::optional(it->second);
        };
        std::vector<TTren> trains;
        for (const TTrenS& s : decodeRecords<TTrenS>(sources.trainsByCode, decodeTTrenS))
            trains.push_back(trainFromCodes(s, codeToNumber, result.stopsRemoved));

        ViaTableS viasByCode = decodeViiS(sources.viasByCode);
        ViaTable vias;
        // Via i keeps its position, and its stations close up over codes that have no new number.
        // These drops are not counted in stopsRemoved.
        for (std::size_t i = 0; i < viasByCode.vias.size(); ++i) {
            std::size_t k = 0;
            for (std::int32_t code : viasByCode.vias[i].Codes)
                if (const auto nr = codeToNumber(code)) vias.vias[i].Gari[k++] = *nr;
        }
        std::vector<std::uint8_t> viaFile(kZone * kViiRecordSize);
        encodeVii(vias, viaFile);

        // NUMG holds one record per number up to the highest one used, plus record 0.
        std::vector<std::uint8_t> numg(sf.names.size() * kNumgRecordSize);
        for (std::size_t i = 0; i < sf.names.size(); ++i)
            encodeStationName(sf.names[i],
                              MutableBytes(numg).subspan(i * kNumgRecordSize, kNumgRecordSize));
        std::vector<std::uint8_t> numg1(sf.lists.size() * kNumg1RecordSize);
        for (std::size_t i = 0; i < sf.lists.size(); ++i)
            encodeNumg1Record(sf.lists[i],
                              MutableBytes(numg1).subspan(i * kNumg1RecordSize, kNumg1RecordSize));
        std::vector<std::uint8_t> nrseg(kNrSegFileSize);
        encodeNrSeg(sf.counts, nrseg);

        auto& files = result.files;
        files.emplace_back("FISTEXT.TXT",
                           std::vector<std::uint8_t>(headers.file.begin(), headers.file.end()));
        files.emplace_back("NUMGNOU.DAT", encodeNameList(numbers.names));
        files.emplace_back("GARAA.DAT", encodeRecords(sl.links, encodeTTronson));
        files.emplace_back("NUMGSIRUESN.DAT", std::move(stationFile));
        files.emplace_back("NUMG", std::move(numg));
        files.emplace_back("NUMG1", std::move(numg1));
        files.emplace_back("NRSEG.DAT", std::move(nrseg));
        files.emplace_back("FISGARIS.DAT", segmentFile);
        files.emplace_back("SEG.DAT", std::move(seg));
        files.emplace_back("NRGSEG.DAT", std::move(nrgseg));
        files.emplace_back("GARA.DAT", encodeRecords(edited, encodeTSegmentEditat));
        files.emplace_back("TREN1.DAT", encodeRecords(trains, encodeTTren));
        files.emplace_back("VII.DAT", std::move(viaFile));

        // The next timetable is renumbered only when both sources are present and the old station
        // file is at least full size. Its stops go from old number to code through the old table,
        // then to the new number.
        if (sources.nextTrains && sources.oldStations &&
            sources.oldStations->size() >= kStationFileSize) {
            Network old;
            Numele_garilor(old, decodeStationFile(*sources.oldStations));
            const auto oldToNew = [&](std::uint16_t nr) -> std::optional<std::uint16_t> {
                const auto code = codeFromStationNumber(old, nr);
                return code ? codeToNumber(*code) : std::nullopt;
            };
            std::vector<TTren> next;
            for (const TTren& t : decodeRecords<TTren>(*sources.nextTrains, decodeTTren))
                next.push_back(renumberedStops(t, oldToNew, result.stopsRemoved));
            files.emplace_back("TREN1N.DAT", encodeRecords(next, encodeTTren));
        }

        // Counts are set only when every step has succeeded, so after an error they stay 0.
        result.stations = sl.used;
        result.segments = static_cast<int>(sf.segments.size());
        result.links = static_cast<int>(sl.links.size());
    } catch (const RebuildStopped& stop) {
        result.error = stop.message;
        // The file list is emptied so that nothing partial is put in place. The annotated copy
        // keeps whatever was built before the stop.
        result.files.clear();
    }
    return result;
}

} // namespace kalvinor
