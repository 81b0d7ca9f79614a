#include "fixture_builder.h"

#include "core/data/calendar.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace kalvinor::test {

namespace fs = std::filesystem;

const std::array<StartupFile, 12> kStartupFiles{{
    {"NUMGSIRUESN.DAT", 13},
    {"FISGARIS.DAT", 14},
    {"COOTEXD1DIA.DAT", 15},
    {"SEG.DAT", 16},
    {"NRGSEG.DAT", 16},
    {"MAREAR.DAT", 17},
    {"CONTURCFR.DAT", 17},
    {"GARAA.DAT", 19},
    {"VII.DAT", 21},
    {"TREN1.DAT", 22},
    {"MESAJE1.DAT", 22},
    {"PRETURI.DAT", 23},
}};

TGara gara(std::int32_t cod, std::int32_t nr, std::u16string_view numeDia,
           std::string_view numeSimplu) {
    TGara g;
    g.CodSirues = cod;
    g.NrGara = nr;
    g.NumeDia.fill(u' ');
    for (std::size_t i = 0; i < numeDia.size() && i < g.NumeDia.size(); ++i)
        g.NumeDia[i] = numeDia[i];
    g.NumeSimplu.set(numeSimplu);
    return g;
}

TTren antet(double deLa, double panaLa) {
    TTren t;
    t.Perioade[0] = {deLa, panaLa};
    return t;
}

TTren tren(std::string_view nume, std::vector<std::uint16_t> gari,
           std::vector<std::uint16_t> segmente) {
    TTren t;
    t.Stare = 1;
    t.Nume.set(nume);
    t.Perioade[0] = {dateFromYmd(2025, 12, 14), dateFromYmd(2026, 12, 12)};
    std::uint16_t ora = 6 * 60;
    for (std::size_t i = 0; i < gari.size() && i < kStatiiPeTren; ++i) {
        t.Gari[i] = gari[i];
        t.Sosiri[i] = ora;
        t.Plecari[i] = static_cast<std::uint16_t>(ora + 2);
        ora = static_cast<std::uint16_t>(ora + 30);
    }
    for (std::size_t i = 0; i < segmente.size() && i < kStatiiPeTren; ++i)
        t.SegmenteTraseu[i] = segmente[i];
    if (!gari.empty()) {
        t.Relatie[0] = gari.front();
        t.Relatie[1] = gari.back();
    }
    return t;
}

TMesaj mesaj(std::string_view text) {
    TMesaj m;
    m.set(text);
    return m;
}

namespace {

TSegment segment(std::uint16_t nr, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                 std::int16_t y2, std::vector<std::int32_t> coduri) {
    TSegment s;
    s.Nr = nr;
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.Grosime = 2;
    s.Culoare = 1;
    s.Bulina = 1;
    for (std::size_t k = 0; k < coduri.size(); ++k) {
        s.CoduriGariSegment[k] = coduri[k];
        s.KmGariSegment[k] = static_cast<std::uint16_t>(10 * k);
    }
    s.NrGariPeSegment = static_cast<std::uint8_t>(coduri.size());
    return s;
}

TTronson tronson(std::uint16_t a, std::uint16_t b, std::uint16_t km, std::uint16_t seg) {
    return TTronson{a, b, a, b, km, seg};
}

TLinieHarta linie(float x1, float y1, float x2, float y2) {
    TLinieHarta l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    return l;
}

void scrie(const fs::path& dir, const std::string& nume, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(dir / nume, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + (dir / nume).string());
}

template <typename T, typename Encode>
std::vector<std::uint8_t> inregistrari(const std::vector<T>& v, Encode encode) {
    std::vector<std::uint8_t> bytes(v.size() * T::kSize);
    for (std::size_t i = 0; i < v.size(); ++i)
        encode(v[i], MutableBytes(bytes).subspan(i * T::kSize, T::kSize));
    return bytes;
}

std::vector<std::uint8_t> bytesOfMessages(const std::array<TMesaj, kNrMesaje>& m) {
    std::vector<std::uint8_t> bytes(kMesajeFileSize);
    encodeMesaje(m, bytes);
    return bytes;
}

} // namespace

std::vector<std::uint8_t> bytesOfTrains(const std::vector<TTren>& trenuri) {
    return inregistrari(trenuri, [](const TTren& t, MutableBytes b) { encodeTTren(t, b); });
}

DataFixture DataFixture::small() {
    DataFixture f;
    f.gari = {
        gara(10001, 1, u"Arad", "Arad"),           gara(10002, 2, u"Deva", "Deva"),
        gara(10003, 3, u"Simeria H", "Simeria H"), gara(10004, 4, u"Sibiu", "Sibiu"),
        gara(10005, 5, u"Brașov", "Brasov"),
    };
    f.segmente = {
        segment(1, 100, 300, 200, 300, {10001, 10002, 10003}),
        segment(2, 200, 300, 300, 350, {10003, 10004}),
        segment(3, 300, 350, 500, 300, {10004, 10005}),
    };
    const auto eticheta = [](std::int16_t x, std::int16_t y, std::string_view text) {
        TEticheta e;
        e.XEticheta = x;
        e.YEticheta = y;
        e.TextEticheta.set(text);
        return e;
    };
    f.etichete[0] = eticheta(90, 280, "Arad");
    f.etichete[1] = eticheta(290, 360, "Sibiu");
    f.etichete[2] = eticheta(490, 280, "Brasov");
    f.celule.NrSegmenteCelula[34] = 2;
    f.celule.SegmenteCelula[34][1] = 1;
    f.celule.SegmenteCelula[34][2] = 2;
    f.celule.NrSegmenteCelula[35] = 1;
    f.celule.SegmenteCelula[35][1] = 3;
    f.mare = {linie(4000, 1000, 4100, 1500), linie(4100, 1500, 4000, 2000),
              linie(4000, 2000, 4000, 1000)};
    f.contur = {linie(690, 690, 3450, 690), linie(3450, 690, 3450, 2760),
                linie(3450, 2760, 690, 2760), linie(690, 2760, 690, 690)};
    f.tronsoane = {tronson(1, 2, 12, 1), tronson(2, 3, 8, 1), tronson(3, 4, 30, 2),
                   tronson(4, 5, 140, 3)};
    f.vii.at(34, 35, 1).Gari = {4, 0, 0, 0};
    f.trenuri = {
        antet(dateFromYmd(2025, 12, 14), dateFromYmd(2026, 12, 12)),
        tren("IR 1621", {1, 2, 3, 4, 5}, {1, 2, 3}),
        tren("R 5611", {3, 4}, {2}),
        tren("R 5612", {4, 3}, {2}),
    };
    f.trenuri[1].MesajeTren[0] = 1;
    f.mesaje[0] = mesaj("Circula zilnic");
    f.mesaje[1] = mesaj("Vagon de dormit");
    auto urmator = f.trenuri;
    urmator[0] = antet(dateFromYmd(2026, 12, 13), dateFromYmd(2027, 12, 11));
    urmator.pop_back();
    f.trenuriUrmatoare = urmator;
    auto mesajeUrmatoare = f.mesaje;
    mesajeUrmatoare[2] = mesaj("Mesaj din mersul urmator");
    f.mesajeUrmatoare = mesajeUrmatoare;
    for (std::size_t b = 0; b < kBenziKm; ++b) {
        f.preturi.RegioCl2[b] = Extended80::fromDouble(2.5 * static_cast<double>(b + 1));
        f.preturi.RegioCl1[b] = Extended80::fromDouble(4.0 * static_cast<double>(b + 1));
    }
    f.preturi.TichetRegioInterregio = Extended80::fromDouble(1.5);
    return f;
}

void DataFixture::write(const fs::path& dir) const {
    fs::create_directories(dir);

    std::vector<std::uint8_t> statii(kStationFileSize);
    encodeStationFile(gari, statii);
    scrie(dir, "NUMGSIRUESN.DAT", statii);

    scrie(dir, "FISGARIS.DAT",
          inregistrari(segmente, [](const TSegment& s, MutableBytes b) { encodeTSegment(s, b); }));

    std::vector<std::uint8_t> eti(kLabelFileSize);
    encodeEtichete(etichete, eti);
    scrie(dir, "COOTEXD1DIA.DAT", eti);

    std::vector<std::uint8_t> seg(kSegFileSize), nrgseg(kNrgSegFileSize);
    encodeCellIndex(celule, seg, nrgseg);
    scrie(dir, "SEG.DAT", seg);
    scrie(dir, "NRGSEG.DAT", nrgseg);

    const auto linii = [](const std::vector<TLinieHarta>& v) {
        return inregistrari(v,
                            [](const TLinieHarta& l, MutableBytes b) { encodeTLinieHarta(l, b); });
    };
    scrie(dir, "MAREAR.DAT", linii(mare));
    scrie(dir, "CONTURCFR.DAT", linii(contur));

    scrie(dir, "GARAA.DAT",
          inregistrari(tronsoane, [](const TTronson& t, MutableBytes b) { encodeTTronson(t, b); }));

    std::vector<std::uint8_t> viiBytes(kZone * kViiRecordSize);
    encodeVii(vii, viiBytes);
    scrie(dir, "VII.DAT", viiBytes);

    scrie(dir, "TREN1.DAT", bytesOfTrains(trenuri));
    if (trenuriUrmatoare) scrie(dir, "TREN1N.DAT", bytesOfTrains(*trenuriUrmatoare));
    scrie(dir, "MESAJE1.DAT", bytesOfMessages(mesaje));
    if (mesajeUrmatoare) scrie(dir, "MESAJE1N.DAT", bytesOfMessages(*mesajeUrmatoare));

    std::vector<std::uint8_t> pret(TPreturi::kSize);
    encodeTPreturi(preturi, pret);
    scrie(dir, "PRETURI.DAT", pret);
}

TempDir::TempDir(const std::string& name)
    : path_(fs::temp_directory_path() / ("kalvinor-test-" + std::to_string(::getpid())) / name) {
    fs::remove_all(path_);
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

void truncateFile(const fs::path& caleDate, const std::string& file, std::size_t size) {
    fs::resize_file(caleDate / file, size);
}

void removeFile(const fs::path& caleDate, const std::string& file) {
    fs::remove(caleDate / file);
}

} // namespace kalvinor::test
