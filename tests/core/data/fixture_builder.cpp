/*
 * Builds the small test data directory in memory and writes it to disk with the record encoders.
 * The single-record builders and the anonymous helpers fill records field by field. small()
 * assembles them into a DataFixture whose stations, segments, stretches and trains refer to one
 * another consistently. write() encodes each table into its file, with records() packing the
 * variable-length tables one record after another. TempDir gives each test a fresh directory under
 * the temp folder, and truncateFile and removeFile damage a directory after it has been written.
 */
#include "fixture_builder.h"

#include "core/data/calendar.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace kalvinor::test {

namespace fs = std::filesystem;

// These are the twelve files that write() always produces, each paired with the start-up step
// expected to fail when that file is missing or short. TREN1N.DAT and MESAJE1N.DAT are written
// only when set, so they are not listed. SEG.DAT and NRGSEG.DAT share a step, as do the two
// outline files and the two train-step files.
const std::array<StartupFile, 12> kStartupFiles{{
    {"NUMGSIRUESN.DAT", StartupStep::Stations},
    {"FISGARIS.DAT", StartupStep::Segments},
    {"COOTEXD1DIA.DAT", StartupStep::MapLabels},
    {"SEG.DAT", StartupStep::MapCells},
    {"NRGSEG.DAT", StartupStep::MapCells},
    {"MAREAR.DAT", StartupStep::MapOutlines},
    {"CONTURCFR.DAT", StartupStep::MapOutlines},
    {"GARAA.DAT", StartupStep::NetworkGraph},
    {"VII.DAT", StartupStep::Vias},
    {"TREN1.DAT", StartupStep::Trains},
    {"MESAJE1.DAT", StartupStep::Trains},
    {"PRETURI.DAT", StartupStep::Fares},
}};

TGara station(std::int32_t code, std::int32_t nr, std::u16string_view diacriticName,
              std::string_view plainName) {
    TGara g;
    g.CodSirues = code;
    g.NrGara = nr;
    // The diacritic name is padded with spaces before copying, so a short name such as u"Deva"
    // leaves the remaining slots as spaces; characters beyond NumeDia's size are dropped.
    g.NumeDia.fill(u' ');
    for (std::size_t i = 0; i < diacriticName.size() && i < g.NumeDia.size(); ++i)
        g.NumeDia[i] = diacriticName[i];
    g.NumeSimplu.set(plainName);
    return g;
}

TTren headerRecord(double from, double to) {
    TTren t;
    // Only the first validity period is set, with limits chosen by the caller; every other field
    // keeps its default.
    t.Perioade[0] = {from, to};
    return t;
}

TTren train(std::string_view name, std::vector<std::uint16_t> stations,
            std::vector<std::uint16_t> segments) {
    TTren t;
    t.Stare = 1;
    t.Nume.set(name);
    // This is the same validity as the current header written by small(), so every train fits that
    // timetable.
    t.Perioade[0] = {dateFromYmd(2025, 12, 14), dateFromYmd(2026, 12, 12)};
    // Stops start at 360 minutes and are 30 minutes apart, each held for 2 minutes. For example,
    // three stations get arrivals 360, 390 and 420 and departures 362, 392 and 422. Stations
    // beyond kStopsPerTrain are ignored.
    std::uint16_t hour = 6 * 60;
    for (std::size_t i = 0; i < stations.size() && i < kStopsPerTrain; ++i) {
        t.Gari[i] = stations[i];
        t.Sosiri[i] = hour;
        t.Plecari[i] = static_cast<std::uint16_t>(hour + 2);
        hour = static_cast<std::uint16_t>(hour + 30);
    }
    for (std::size_t i = 0; i < segments.size() && i < kStopsPerTrain; ++i)
        t.SegmenteTraseu[i] = segments[i];
    // Relatie takes the first and last station; an empty station list leaves it at its default.
    if (!stations.empty()) {
        t.Relatie[0] = stations.front();
        t.Relatie[1] = stations.back();
    }
    return t;
}

TMesaj message(std::string_view text) {
    TMesaj m;
    m.set(text);
    return m;
}

namespace {

TSegment segment(std::uint16_t nr, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                 std::int16_t y2, std::vector<std::int32_t> codes) {
    TSegment s;
    s.Nr = nr;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Grosime = 2;
    s.Culoare = 1;
    s.Bulina = 1;
    // Callers must pass no more codes than CoduriGariSegment holds. Kilometres rise by 10 per
    // station, so three codes get 0, 10 and 20.
    for (std::size_t k = 0; k < codes.size(); ++k) {
        s.CoduriGariSegment[k] = codes[k];
        s.KmGariSegment[k] = static_cast<std::uint16_t>(10 * k);
    }
    s.NrGariPeSegment = static_cast<std::uint8_t>(codes.size());
    return s;
}

TTronson stretch(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t seg) {
    // Node numbers equal the station numbers, which the graph loader requires. The field order is
    // GaraA, GaraB, NodA, NodB, Km, Segment.
    return TTronson{a, b, a, b, km, seg};
}

TLinieHarta line(float x1, float y1, float x2, float y2) {
    TLinieHarta l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    return l;
}

void writeFile(const fs::path& dir, const std::string& name,
               const std::vector<std::uint8_t>& bytes) {
    // Any existing file is truncated. A failed open or write leaves the stream bad, and the check
    // below turns that into an exception naming the path.
    std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + (dir / name).string());
}

template <typename T, typename Encode>
std::vector<std::uint8_t> records(const std::vector<T>& v, Encode encode) {
    // Each record gets its own kSize slice, in order. An empty vector gives an empty buffer, and
    // therefore a zero-byte file.
    std::vector<std::uint8_t> bytes(v.size() * T::kSize);
    for (std::size_t i = 0; i < v.size(); ++i)
        encode(v[i], MutableBytes(bytes).subspan(i * T::kSize, T::kSize));
    return bytes;
}

std::vector<std::uint8_t> bytesOfMessages(const std::array<TMesaj, kMessagesCount>& m) {
    // The messages file has one fixed size whatever the texts, so the buffer is allocated whole
    // and encoded in one call.
    std::vector<std::uint8_t> bytes(kMesajeFileSize);
    encodeMessageFile(m, bytes);
    return bytes;
}

} // namespace

std::vector<std::uint8_t> bytesOfTrains(const std::vector<TTren>& trains) {
    return records(trains, [](const TTren& t, MutableBytes b) { encodeTTren(t, b); });
}

DataFixture DataFixture::small() {
    DataFixture f;
    // Codes are 10000 plus the station number. Segments below list stations by these codes, while
    // stretches and trains use the numbers.
    f.stations = {
        station(10001, 1, u"Arad", "Arad"),           station(10002, 2, u"Deva", "Deva"),
        station(10003, 3, u"Simeria H", "Simeria H"), station(10004, 4, u"Sibiu", "Sibiu"),
        station(10005, 5, u"Brașov", "Brasov"),
    };
    // The segments chain end to end: segment 1 ends at (200,300), where segment 2 starts, and
    // segment 2 ends at (300,350), where segment 3 starts.
    f.segments = {
        segment(1, 100, 300, 200, 300, {10001, 10002, 10003}),
        segment(2, 200, 300, 300, 350, {10003, 10004}),
        segment(3, 300, 350, 500, 300, {10004, 10005}),
    };
    const auto label = [](std::int16_t x, std::int16_t y, std::string_view text) {
        TEticheta e;
        e.XEticheta = x;
        e.YEticheta = y;
        e.TextEticheta.set(text);
        return e;
    };
    f.labels[0] = label(90, 280, "Arad");
    f.labels[1] = label(290, 360, "Sibiu");
    f.labels[2] = label(490, 280, "Brasov");
    // Cell slots are numbered from 1: cell 34 lists segments 1 and 2, and cell 35 lists segment 3.
    f.cells.NrSegmenteCelula[34] = 2;
    f.cells.SegmenteCelula[34][1] = 1;
    f.cells.SegmenteCelula[34][2] = 2;
    f.cells.NrSegmenteCelula[35] = 1;
    f.cells.SegmenteCelula[35][1] = 3;
    // Both outlines are closed: each line starts where the previous one ends, and the last line
    // returns to the first point.
    f.sea = {line(4000, 1000, 4100, 1500), line(4100, 1500, 4000, 2000),
             line(4000, 2000, 4000, 1000)};
    f.outline = {line(690, 690, 3450, 690), line(3450, 690, 3450, 2760),
                 line(3450, 2760, 690, 2760), line(690, 2760, 690, 690)};
    f.stretches = {stretch(1, 2, 12, 1), stretch(2, 3, 8, 1), stretch(3, 4, 30, 2),
                   stretch(4, 5, 140, 3)};
    // The first alternative from zone 34 to destination 35 passes through station 4.
    f.vias.at(34, 35, 1).Gari = {4, 0, 0, 0};
    // Record 0 is the header, followed by three trains; the start-up tests expect NrTrenuri 4 for
    // this file, which is the record count including the header.
    f.trains = {
        headerRecord(dateFromYmd(2025, 12, 14), dateFromYmd(2026, 12, 12)),
        train("IR 1621", {1, 2, 3, 4, 5}, {1, 2, 3}),
        train("R 5611", {3, 4}, {2}),
        train("R 5612", {4, 3}, {2}),
    };
    f.trains[1].MesajeTren[0] = 1;
    f.messages[0] = message("Circula zilnic");
    f.messages[1] = message("Vagon de dormit");
    // The next timetable copies the trains under a new header and drops the last one (R 5612). It
    // therefore holds 3 records against 4, so a swap shows up in NrTrenuri.
    auto next = f.trains;
    next[0] = headerRecord(dateFromYmd(2026, 12, 13), dateFromYmd(2027, 12, 11));
    next.pop_back();
    f.nextTrains = next;
    // The next messages differ only in the third text, which the swap test reads back.
    auto nextMessages = f.messages;
    nextMessages[2] = message("Mesaj din mersul urmator");
    f.nextMessages = nextMessages;
    // Band b costs 2.5 × (b + 1) in second class and 4.0 × (b + 1) in first class, so band 1 costs
    // 5.0 and 8.0.
    for (std::size_t b = 0; b < kKmBands; ++b) {
        f.fares.RegioCl2[b] = Extended80::fromDouble(2.5 * static_cast<double>(b + 1));
        f.fares.RegioCl1[b] = Extended80::fromDouble(4.0 * static_cast<double>(b + 1));
    }
    f.fares.TichetRegioInterregio = Extended80::fromDouble(1.5);
    return f;
}

void DataFixture::write(const fs::path& dir) const {
    // Files are written in kStartupFiles order. The fixed-size tables are encoded into buffers of
    // the whole file size, so entries that small() leaves unset are written as well.
    fs::create_directories(dir);

    std::vector<std::uint8_t> stationBytes(kStationFileSize);
    encodeStationFile(stations, stationBytes);
    writeFile(dir, "NUMGSIRUESN.DAT", stationBytes);

    writeFile(dir, "FISGARIS.DAT",
              records(segments, [](const TSegment& s, MutableBytes b) { encodeTSegment(s, b); }));

    std::vector<std::uint8_t> labelBytes(kLabelFileSize);
    encodeLabelFile(labels, labelBytes);
    writeFile(dir, "COOTEXD1DIA.DAT", labelBytes);

    std::vector<std::uint8_t> seg(kSegFileSize), nrgseg(kNrgSegFileSize);
    encodeCellIndex(cells, seg, nrgseg);
    writeFile(dir, "SEG.DAT", seg);
    writeFile(dir, "NRGSEG.DAT", nrgseg);

    const auto lines = [](const std::vector<TLinieHarta>& v) {
        return records(v, [](const TLinieHarta& l, MutableBytes b) { encodeTLinieHarta(l, b); });
    };
    writeFile(dir, "MAREAR.DAT", lines(sea));
    writeFile(dir, "CONTURCFR.DAT", lines(outline));

    writeFile(dir, "GARAA.DAT",
              records(stretches, [](const TTronson& t, MutableBytes b) { encodeTTronson(t, b); }));

    std::vector<std::uint8_t> viaBytes(kZone * kViiRecordSize);
    encodeVii(vias, viaBytes);
    writeFile(dir, "VII.DAT", viaBytes);

    writeFile(dir, "TREN1.DAT", bytesOfTrains(trains));
    // The next-timetable files exist only when their optional is set; a fixture holding nullopt
    // writes neither file.
    if (nextTrains) writeFile(dir, "TREN1N.DAT", bytesOfTrains(*nextTrains));
    writeFile(dir, "MESAJE1.DAT", bytesOfMessages(messages));
    if (nextMessages) writeFile(dir, "MESAJE1N.DAT", bytesOfMessages(*nextMessages));

    std::vector<std::uint8_t> price(TPreturi::kSize);
    encodeTPreturi(fares, price);
    writeFile(dir, "PRETURI.DAT", price);
}

TempDir::TempDir(const std::string& name)
    : path_(fs::temp_directory_path() / ("kalvinor-test-" + std::to_string(::getpid())) / name) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    // The error_code overloads are used so that a failed removal never throws from the destructor.
    std::error_code ec;
    fs::remove_all(path_, ec);
    // The process's folder goes with its last test folder.
    fs::remove(path_.parent_path(), ec); // only when empty
}

void truncateFile(const fs::path& dataPath, const std::string& file, std::size_t size) {
    // The file is cut to size bytes; a size larger than the current length would lengthen it
    // instead.
    fs::resize_file(dataPath / file, size);
}

void removeFile(const fs::path& dataPath, const std::string& file) {
    // Removing a file that is already gone returns false rather than throwing.
    fs::remove(dataPath / file);
}

} // namespace kalvinor::test
