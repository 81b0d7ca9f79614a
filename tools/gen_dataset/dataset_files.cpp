/*
 * Turns the generator's network, lookup tables, trains, messages and fares into the byte images of
 * the data files. Each encoder fills a record struct and hands it to the matching encode function
 * over its slice of a fixed-size buffer. Network station numbers are 1-based, and the variants
 * with codes replace each station number by that station's code. writeDataDirectory then stores
 * the assembled files as one set.
 */
#include "gen_dataset/dataset_files.h"

#include "core/data/station_record.h"
#include "core/io/atomic_writer.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace kalvinor::gen {

FileBytes encodeStations(const GenNetwork& net) {
    // Unused entries: code 0, number 0, a name of 30 spaces and an empty plain name.
    std::vector<TGara> stations(kMaxStations);
    // Every name starts as spaces, so the stations filled below keep space padding after their
    // names.
    for (auto& g : stations)
        g.NumeDia.fill(u' ');
    // Station numbers run 1..stationCount; number i is stored in record i - 1 with NrGara set to
    // i.
    for (int i = 1; i <= net.stationCount(); ++i) {
        const auto& s = net.stations[static_cast<std::size_t>(i)];
        TGara& g = stations[static_cast<std::size_t>(i - 1)];
        g.CodSirues = s.code;
        g.NrGara = i;
        // Space padded: the name ends before the first pair of spaces.
        for (std::size_t k = 0; k < s.name.dia.size() && k < g.NumeDia.size(); ++k)
            g.NumeDia[k] = s.name.dia[k];
        g.NumeSimplu.set(s.name.plain);
    }
    FileBytes bytes(kStationFileSize);
    encodeStationFile(stations, bytes);
    return bytes;
}

namespace {
// A segment record's km of a station: the length of the link that ends there
// (0 for the first station), as the station-code rebuild reads it back.
std::uint16_t linkKm(const GenSegment& g, std::size_t k) {
    // Example: a segment whose stations lie at km 0, 12 and 30 stores 0, 12 and 18.
    return static_cast<std::uint16_t>(k == 0 ? 0 : g.km[k] - g.km[k - 1]);
}

// The drawing fields shared by FISGARIS.DAT and GARA.DAT records.
template <typename Record, typename Segment>
void setDrawing(Record& r, int number, const Segment& g) {
    r.Nr = static_cast<std::uint16_t>(number);
    r.X1 = static_cast<std::int16_t>(g.x1);
    r.Y1 = static_cast<std::int16_t>(g.y1);
    r.X2 = static_cast<std::int16_t>(g.x2);
    r.Y2 = static_cast<std::int16_t>(g.y2);
    r.Grosime = g.thickness;
    r.Culoare = g.colour;
    r.Sens = g.direction;
    r.Bulina = g.dot;
}
} // namespace

FileBytes encodeSegments(const GenNetwork& net) {
    // One fixed-size record per segment; segment s (1-based) goes at offset (s - 1) *
    // TSegment::kSize.
    FileBytes bytes(static_cast<std::size_t>(net.segmentCount()) * TSegment::kSize);
    for (int s = 1; s <= net.segmentCount(); ++s) {
        const auto& g = net.segments[static_cast<std::size_t>(s)];
        TSegment r;
        setDrawing(r, s, g);
        for (std::size_t k = 0; k < g.stations.size(); ++k) {
            r.CoduriGariSegment[k] = net.stations[static_cast<std::size_t>(g.stations[k])].code;
            r.KmGariSegment[k] = linkKm(g, k);
        }
        // The segment's station count is stored as one byte.
        r.NrGariPeSegment = static_cast<std::uint8_t>(g.stations.size());
        encodeTSegment(r, MutableBytes(bytes).subspan(
                              static_cast<std::size_t>(s - 1) * TSegment::kSize, TSegment::kSize));
    }
    return bytes;
}

FileBytes encodeEditedSegments(const GenNetwork& net) {
    FileBytes bytes(static_cast<std::size_t>(net.segmentCount()) * TSegmentEditat::kSize);
    for (int s = 1; s <= net.segmentCount(); ++s) {
        const auto& g = net.segments[static_cast<std::size_t>(s)];
        TSegmentEditat r;
        setDrawing(r, s, g);
        for (std::size_t k = 0; k < g.stations.size(); ++k) {
            r.NumeGariSegment[k].set(
                net.stations[static_cast<std::size_t>(g.stations[k])].name.plain);
            r.KmGariSegment[k] = linkKm(g, k);
        }
        encodeTSegmentEditat(
            r, MutableBytes(bytes).subspan(static_cast<std::size_t>(s - 1) * TSegmentEditat::kSize,
                                           TSegmentEditat::kSize));
    }
    return bytes;
}

FileBytes encodeLinks(const GenNetwork& net) {
    FileBytes bytes(net.links.size() * TTronson::kSize);
    for (std::size_t i = 0; i < net.links.size(); ++i) {
        const auto& l = net.links[i];
        TTronson t;
        // Each link's endpoints are written twice, as stations and as nodes, with the same
        // numbers.
        t.GaraA = t.NodA = static_cast<std::uint16_t>(l.a);
        t.GaraB = t.NodB = static_cast<std::uint16_t>(l.b);
        t.Km = static_cast<std::uint16_t>(l.km);
        t.Segment = static_cast<std::uint16_t>(l.segment);
        encodeTTronson(t, MutableBytes(bytes).subspan(i * TTronson::kSize, TTronson::kSize));
    }
    return bytes;
}

void encodeCells(const CellIndex& cells, FileBytes& seg, FileBytes& nrgseg) {
    // Both buffers are resized to their full fixed sizes and zeroed before encodeCellIndex fills
    // them.
    seg.assign(kSegFileSize, 0);
    nrgseg.assign(kNrgSegFileSize, 0);
    encodeCellIndex(cells, seg, nrgseg);
}

FileBytes encodeVias(const ViaTable& vias) {
    FileBytes bytes(kZone * kViiRecordSize);
    encodeVii(vias, bytes);
    return bytes;
}

FileBytes encodeViasWithCodes(const ViaTable& vias, const GenNetwork& net) {
    ViaTableS s;
    for (std::size_t i = 0; i < vias.vias.size(); ++i)
        for (std::size_t k = 0; k < 4; ++k) {
            const int nr = vias.vias[i].Gari[k];
            // Station numbers within 1..stationCount become station codes; zero, negatives and
            // numbers beyond the network pass through unchanged.
            s.vias[i].Codes[k] = nr > 0 && nr <= net.stationCount()
                                     ? net.stations[static_cast<std::size_t>(nr)].code
                                     : nr;
        }
    FileBytes bytes(kZone * kViiSRecordSize);
    encodeViiS(s, bytes);
    return bytes;
}

FileBytes encodeLabels(const std::array<TEticheta, kLabelsCount>& labels) {
    FileBytes bytes(kLabelFileSize);
    encodeLabelFile(labels, bytes);
    return bytes;
}

FileBytes encodeLines(const std::vector<TLinieHarta>& lines) {
    FileBytes bytes(lines.size() * TLinieHarta::kSize);
    for (std::size_t i = 0; i < lines.size(); ++i)
        encodeTLinieHarta(lines[i],
                          MutableBytes(bytes).subspan(i * TLinieHarta::kSize, TLinieHarta::kSize));
    return bytes;
}

FileBytes encodeFares(const TPreturi& p) {
    FileBytes bytes(TPreturi::kSize);
    encodeTPreturi(p, bytes);
    return bytes;
}

// Builds one train record. dayShift is added to every period bound, and each list is cut at the
// record's capacity (kPeriods, kStopsPerTrain, kRelationStations, kMessagesPerTrain), so entries
// beyond it are not written.
TTren toRecord(const GenTrain& t, const std::vector<int>& messages, int dayShift) {
    TTren r;
    // Stare 1 marks a running train, as opposed to the header record's 0.
    r.Stare = 1;
    r.Nume.set(t.name);
    for (std::size_t k = 0; k < t.periods.size() && k < kPeriods; ++k) {
        r.Perioade[k].DeLa = static_cast<TDate>(t.periods[k].from + dayShift);
        r.Perioade[k].PanaLa = static_cast<TDate>(t.periods[k].to + dayShift);
    }
    r.Zile = t.days;
    for (std::size_t k = 0; k < t.stations.size() && k < kStopsPerTrain; ++k) {
        r.Gari[k] = static_cast<std::uint16_t>(t.stations[k]);
        r.Sosiri[k] = static_cast<std::uint16_t>(t.arrivals[k]);
        r.Plecari[k] = static_cast<std::uint16_t>(t.departures[k]);
    }
    for (std::size_t k = 0; k < t.routeSegments.size() && k < kStopsPerTrain; ++k)
        r.SegmenteTraseu[k] = static_cast<std::uint16_t>(t.routeSegments[k]);
    for (std::size_t k = 0; k < t.relation.size() && k < kRelationStations; ++k)
        r.Relatie[k] = static_cast<std::uint16_t>(t.relation[k]);
    for (std::size_t k = 0; k < messages.size() && k < kMessagesPerTrain; ++k)
        r.MesajeTren[k] = static_cast<std::uint16_t>(messages[k]);
    return r;
}

TTren headerRecord(const TrainFile& f) {
    TTren r;
    // Suspended, so that no search, list or board treats it as a train.
    r.Stare = 0;
    r.Nume.set(f.headerName);
    r.Perioade[0].DeLa = static_cast<TDate>(f.from);
    r.Perioade[0].PanaLa = static_cast<TDate>(f.to);
    return r;
}

TTrenS withCodes(const TTren& t, const GenNetwork& net) {
    // Number 0 stays 0 as an empty slot, and a number beyond the network is kept as it is instead
    // of becoming a code.
    auto code = [&](int nr) -> std::int32_t {
        if (nr == 0) return 0;
        return nr <= net.stationCount() ? net.stations[static_cast<std::size_t>(nr)].code : nr;
    };
    TTrenS s;
    s.Stare = t.Stare;
    s.Nume = t.Nume;
    s.Rezerva1 = t.Rezerva1;
    s.Rezerva2 = t.Rezerva2;
    s.Perioade = t.Perioade;
    s.Zile = t.Zile;
    for (std::size_t k = 0; k < kStopsPerTrain; ++k)
        s.CoduriGari[k] = code(t.Gari[k]);
    s.Sosiri = t.Sosiri;
    s.Plecari = t.Plecari;
    s.SegmenteTraseu = t.SegmenteTraseu;
    for (std::size_t k = 0; k < kRelationStations; ++k)
        s.CoduriRelatie[k] = code(t.Relatie[k]);
    s.MesajeTren = t.MesajeTren;
    return s;
}

void encodeTrains(const std::vector<GenTrain>& trains,
                  const std::vector<std::vector<int>>& messages, int dayShift, const TrainFile& f,
                  const GenNetwork& net, FileBytes& train, FileBytes& trainS) {
    // One slot more than there are trains: slot 0 holds the header record and train i goes to slot
    // i + 1, at the same index in both files.
    const std::size_t n = trains.size() + 1;
    train.assign(n * TTren::kSize, 0);
    trainS.assign(n * TTrenS::kSize, 0);
    // Writes the same record to both files at slot i, once with station numbers and once converted
    // to codes by withCodes.
    auto put = [&](std::size_t i, const TTren& r) {
        encodeTTren(r, MutableBytes(train).subspan(i * TTren::kSize, TTren::kSize));
        encodeTTrenS(withCodes(r, net),
                     MutableBytes(trainS).subspan(i * TTrenS::kSize, TTrenS::kSize));
    };
    put(0, headerRecord(f));
    // messages is indexed like trains, so it needs at least as many entries.
    for (std::size_t i = 0; i < trains.size(); ++i)
        put(i + 1, toRecord(trains[i], messages[i], dayShift));
}

FileBytes encodeMessages(const std::vector<std::string>& texts) {
    // Unfilled message slots stay value-initialised, and texts beyond kMessagesCount are dropped.
    std::array<TMesaj, kMessagesCount> m{};
    for (std::size_t i = 0; i < texts.size() && i < kMessagesCount; ++i)
        m[i].set(texts[i]);
    FileBytes bytes(kMesajeFileSize);
    encodeMessageFile(m, bytes);
    return bytes;
}

void writeDataDirectory(const std::filesystem::path& dir, const DatasetFiles& files) {
    std::filesystem::create_directories(dir);
    // The data files belong together: all are written before any is put in place.
    AtomicFileSet set(dir);
    for (const auto& [name, bytes] : files)
        set.add(name, bytes);
    // A failure reported by commit becomes an exception naming the affected file's path.
    if (const auto failure = set.commit())
        throw std::runtime_error((dir / failure->file).string() + ": " + failure->message);
}

} // namespace kalvinor::gen
