/*
 * Writes a twelve-segment data directory for map-editor tests and loads it through the normal
 * startup path. twelveSegments extends DataFixture::small with nine stations, nine drawn segments,
 * their links and two trains. MapEditorFixture writes those files, adds GARA.DAT and NRSEG.DAT
 * derived from the same segments, loads, and then writes TREN1S.DAT from the trains as loaded.
 * load() replaces the LoadedData and then rebuilds the map controller and both editors over it, so
 * it must run again whenever a test needs the directory reread.
 */
#pragma once
// The small data directory grown to twelve segments, with GARA.DAT, TREN1S.DAT
// and NRSEG.DAT beside it, loaded, and the two map editors over it.
//
//   segments 1..3 of the small network: Arad(1) - Deva(2) - Simeria H(3) - Sibiu(4) - Brasov(5)
//   segments 4..12 continue the line: station k + 1 to station k + 2 (Brasov(5) .. station 14)
//
// Every segment but 5 carries one link; segment 5 (station 6 to 7) carries none
// and no train, so it can be deleted. Train "IR 100" crosses segments 4, 6 and
// 12; the next timetable's "IR 200" crosses 7 and 12.

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/data/cell_index.h"
#include "core/maintenance/graphic_corrections.h"
#include "core/maintenance/segment_editor.h"
#include "core/maintenance/segment_network.h"
#include "core/maintenance/train_files.h"
#include "editor_fixture.h"

#include <fstream>
#include <memory>

namespace kalvinor::test {

inline constexpr int kFixtureSegments = 12;

// Reads the whole file; a file that cannot be opened gives an empty vector, because both stream
// iterators are then at end at once.
inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// trunc drops any longer old contents, so the file holds exactly these bytes afterwards.
inline void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Station k (6..14) gets code 10000 + k and name k - 6 of the list; segment s joins codes 10000 +
// s + 1 and 10000 + s + 2 at km 0 and 10 + s. Example: segment 4 runs from (500,300) to (540,320)
// between codes 10005 and 10006 and is 14 km long.
inline DataFixture twelveSegments() {
    DataFixture f = DataFixture::small();
    const char* names[] = {"Cluj Napoca", "Oradea", "Satu Mare", "Baia Mare", "Suceava",
                           "Iasi",        "Bacau",  "Galati",    "Tulcea"};
    for (int k = 6; k <= 14; ++k) {
        const std::string name = names[k - 6];
        f.stations.push_back(station(10000 + k, k, std::u16string(name.begin(), name.end()), name));
    }
    // Each segment starts at the x where the one before ended and at that one's end y, so the
    // drawn segments form one connected zigzag: even numbers go from y 300 to 320, odd ones back
    // to 300.
    for (int s = 4; s <= kFixtureSegments; ++s) {
        TSegment g;
        g.Nr = static_cast<std::uint16_t>(s);
        g.X1 = static_cast<std::int16_t>(500 + 40 * (s - 4));
        g.Y1 = static_cast<std::int16_t>(300 + 20 * (s % 2));
        g.X2 = static_cast<std::int16_t>(540 + 40 * (s - 4));
        g.Y2 = static_cast<std::int16_t>(300 + 20 * ((s + 1) % 2));
        g.Grosime = 2;
        g.Culoare = 1;
        g.Bulina = 3;
        g.CoduriGariSegment = {10000 + s + 1, 10000 + s + 2};
        g.KmGariSegment = {0, static_cast<std::uint16_t>(10 + s)};
        g.NrGariPeSegment = 2;
        f.segments.push_back(g);
        // Segment 5 gets no link; every other link carries the same length 10 + s as the segment's
        // second km, and the segment number s.
        if (s != 5) {
            const auto a = static_cast<std::uint16_t>(s + 1), b = static_cast<std::uint16_t>(s + 2);
            f.stretches.push_back(TTronson{a, b, a, b, static_cast<std::uint16_t>(10 + s),
                                           static_cast<std::uint16_t>(s)});
        }
    }
    f.trains.push_back(train("IR 100", {5, 6, 7, 8, 14}, {4, 6, 12}));
    // nextTrains is dereferenced, so the small fixture must provide a next timetable.
    f.nextTrains->push_back(train("IR 200", {8, 9, 14}, {7, 12}));
    return f;
}

// GARA.DAT of the fixture's segments: the same segments with station names.
inline std::vector<TSegmentEditat> editedSegmentsOf(const DataFixture& f) {
    std::vector<TSegmentEditat> edited;
    for (const TSegment& s : f.segments) {
        TSegmentEditat e;
        e.Nr = s.Nr;
        e.X1 = s.X1, e.Y1 = s.Y1, e.X2 = s.X2, e.Y2 = s.Y2;
        e.Grosime = s.Grosime, e.Culoare = s.Culoare, e.Sens = s.Sens, e.Bulina = s.Bulina;
        // Only the first NrGariPeSegment entries are filled; a code with no matching station
        // leaves that name unset but still copies the km.
        for (std::size_t k = 0; k < s.NrGariPeSegment; ++k) {
            for (const TGara& g : f.stations)
                if (g.CodSirues == s.CoduriGariSegment[k])
                    e.NumeGariSegment[k].set(g.NumeSimplu.view());
            e.KmGariSegment[k] = s.KmGariSegment[k];
        }
        edited.push_back(e);
    }
    return edited;
}

struct MapEditorFixture {
    TempDir dir;
    DataFixture files;
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    RecordingDialogs dialogs;
    std::unique_ptr<MapController> map;
    std::unique_ptr<SegmentEditor> segments;
    std::unique_ptr<GraphicCorrections> graphics;

    // Order matters: the fixture files are written first, GARA.DAT and NRSEG.DAT are derived from
    // its segments, load() runs startup, and only then is TREN1S.DAT encoded, because the encoding
    // takes the loaded network.
    explicit MapEditorFixture(const std::string& name, DataFixture f = twelveSegments())
        : dir(name), files(std::move(f)) {
        files.write(dir.path());
        writeBytes(path("GARA.DAT"), encodeEditedSegments(editedSegmentsOf(files)));
        // NRSEG.DAT holds one byte per segment number, Nr 1 at offset 0; numbers with no segment
        // stay 0.
        std::vector<std::uint8_t> nrseg(kNrSegFileSize);
        for (const TSegment& s : files.segments)
            nrseg[s.Nr - 1u] = s.NrGariPeSegment;
        writeBytes(path("NRSEG.DAT"), nrseg);
        load();
        // Trenuri is used from index 1 with NrTrenuri entries; slot 0 is skipped.
        std::vector<TTren> trains(data->timetable.Trenuri.begin() + 1,
                                  data->timetable.Trenuri.begin() + 1 + data->timetable.NrTrenuri);
        writeBytes(path("TREN1S.DAT"), encodeTrainCodeFile(trains, data->network));
    }

    // The map-cell index (hover, clicks) describes the segments as drawn.
    bool cellsFollowTheDrawing() const {
        // Recomputes the index from the network's segments with the cell size of the current
        // screen and compares it with the stored one, so a test can check that an edit refreshed
        // the index.
        const Screen& e = data->screen;
        return data->network.cells ==
               computeCellIndex(data->network.Segmente,
                                cellSizeForWindow(e.LatimeEcran, e.InaltimeEcran))
                   .index;
    }

    // Each call starts from a fresh LoadedData, with today fixed by a lambda so startup gives the
    // same result on every run; the editors are rebuilt over the new data and map, and prepare()
    // runs last, after both exist.
    void load() {
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = dir.path();
        const TDate day = *parseIsoDate("2026-03-04");
        o.today = [day] { return day; };
        startup = runStartup(*data, o);
        map = std::make_unique<MapController>(data->network, data->map, MapFrame{data->screen});
        segments = std::make_unique<SegmentEditor>(*data, dialogs, *map);
        graphics = std::make_unique<GraphicCorrections>(*data, dialogs, *map);
        segments->prepare();
    }

    std::filesystem::path path(const std::string& file) const { return dir.path() / file; }
    std::vector<std::uint8_t> bytes(const std::string& file) const { return readBytes(path(file)); }
    std::vector<TSegmentEditat> gara() const { return decodeEditedSegments(bytes("GARA.DAT")); }
    std::vector<TSegment> fisgaris() const { return decodeSegments(bytes("FISGARIS.DAT")); }
    SegmentForm& form() { return segments->form(); }

    // The segment list's number chosen, the messages of the choice forgotten.
    void choose(int n) {
        form().segmentNumber = std::to_string(n);
        segments->chooseSegment();
        dialogs.warnings.clear();
    }

    // Declared last, so it is default-constructed before the constructor body runs and the
    // assignment in load() is kept.
    StartupReport startup;
};

} // namespace kalvinor::test
