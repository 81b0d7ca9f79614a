/*
 * Builds a minimal data directory for the command-line tests, byte for byte: each helper encodes
 * one file's records into a byte vector, and writeTinyDataDir writes them under the fixed file
 * names. Stations, graph links, the fare table and the timetable header carry content. The other
 * files are empty or zero-filled at their fixed sizes. The graph's links refer to the station
 * numbers 1 to 6 set in stations().
 */
#include "tiny_data_dir.h"

#include "core/data/calendar.h"
#include "core/data/segment_record.h"
#include "core/data/station_record.h"
#include "core/data/train_record.h"
#include "core/map/map_records.h"
#include "core/routing/fare_record.h"

#include <fstream>
#include <string>
#include <vector>

namespace kalvinor::test {

namespace {

// trunc replaces any earlier file, so a rerun leaves no stale bytes; an empty vector gives an
// empty file.
void write(const std::filesystem::path& dir, const char* name,
           const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(dir / name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> stations() {
    const char* names[] = {"Arad", "Brad", "Cluj Napoca", "Deva", "Ezeris", "Faget"};
    // The table is full length with default entries; only the first six are filled.
    std::vector<TGara> gari(kMaxGari);
    for (int i = 0; i < 6; ++i) {
        // Codes run 1000 to 1005 and numbers 1 to 6; graph() refers to these numbers.
        gari[i].CodSirues = 1000 + i;
        gari[i].NrGara = i + 1;
        gari[i].NumeSimplu.set(names[i]);
        const std::string n = names[i];
        // Each char is widened and the rest of the fixed width is padded with spaces, which works
        // only because the names are ASCII.
        for (std::size_t k = 0; k < gari[i].NumeDia.size(); ++k)
            gari[i].NumeDia[k] = k < n.size() ? static_cast<char16_t>(n[k]) : u' ';
    }
    // The buffer is sized to the full file before encoding, and the encoder fills it in place.
    std::vector<std::uint8_t> bytes(kStationFileSize);
    encodeStationFile(gari, bytes);
    return bytes;
}

std::vector<std::uint8_t> graph() {
    // Each row is two station numbers, km and segment; for example, {2, 5, 7, 3} is Brad to
    // Ezeris, 7 km, segment 3.
    const std::uint16_t links[][4] = {{1, 2, 10, 1}, {2, 3, 20, 1}, {3, 4, 30, 2}, {2, 5, 7, 3}};
    std::vector<std::uint8_t> bytes;
    for (const auto& l : links) {
        TTronson t{l[0], l[1], l[0], l[1], l[2], l[3]};
        // One fixed-size record per link, appended in order, so the file is 4 × TTronson::kSize
        // bytes long.
        std::vector<std::uint8_t> record(TTronson::kSize);
        encodeTTronson(t, record);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// Band b (1-based): Regio 2.5 + b (cl. 2) and 4 + 1.5·b (cl. 1); supplements
// IR 0.1·b / 0.2·b, IC 1.1·b / 2.2·b, EC 3·b / 6·b; fees 1.2 and 4.5.
std::vector<std::uint8_t> fares() {
    TPreturi p;
    for (std::size_t i = 0; i < kBenziKm; ++i) {
        // i counts from 0, so the band is b = i + 1; for band 12 Regio cl. 2 is 2.5 + 12 = 14.5.
        const double b = static_cast<double>(i + 1);
        p.RegioCl2[i] = Extended80::fromDouble(2.5 + b);
        p.RegioCl1[i] = Extended80::fromDouble(4 + 1.5 * b);
        p.SuplimInterRCl2[i] = Extended80::fromDouble(0.1 * b);
        p.SuplimInterRCl1[i] = Extended80::fromDouble(0.2 * b);
        p.SuplimIntercityCl2[i] = Extended80::fromDouble(1.1 * b);
        p.SuplimIntercityCl1[i] = Extended80::fromDouble(2.2 * b);
        p.SuplimEurocityCl2[i] = Extended80::fromDouble(3 * b);
        p.SuplimEurocityCl1[i] = Extended80::fromDouble(6 * b);
    }
    p.TichetRegioInterregio = Extended80::fromDouble(1.2);
    p.TichetIntercityEurocity = Extended80::fromDouble(4.5);
    std::vector<std::uint8_t> bytes(TPreturi::kSize);
    encodeTPreturi(p, bytes);
    return bytes;
}

std::vector<std::uint8_t> timetableHeader() {
    TTren antet;
    // Only the first period is set, covering 2026, so tests must pass a --today inside that year.
    antet.Perioade[0].DeLa = dateFromYmd(2026, 1, 1);
    antet.Perioade[0].PanaLa = dateFromYmd(2026, 12, 31);
    std::vector<std::uint8_t> bytes(TTren::kSize);
    encodeTTren(antet, bytes);
    return bytes;
}

} // namespace

void writeTinyDataDir(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    write(dir, "NUMGSIRUESN.DAT", stations());
    write(dir, "FISGARIS.DAT", {});
    write(dir, "COOTEXD1DIA.DAT", std::vector<std::uint8_t>(kLabelFileSize));
    write(dir, "SEG.DAT", std::vector<std::uint8_t>(kSegFileSize));
    write(dir, "NRGSEG.DAT", std::vector<std::uint8_t>(kNrgSegFileSize));
    write(dir, "MAREAR.DAT", {});
    write(dir, "CONTURCFR.DAT", {});
    write(dir, "GARAA.DAT", graph());
    // kZone records of kViiRecordSize zero bytes each.
    write(dir, "VII.DAT", std::vector<std::uint8_t>(kZone * kViiRecordSize));
    write(dir, "TREN1.DAT", timetableHeader());
    write(dir, "MESAJE1.DAT", std::vector<std::uint8_t>(kMesajeFileSize));
    write(dir, "PRETURI.DAT", fares());
}

} // namespace kalvinor::test
