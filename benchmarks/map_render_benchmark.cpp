// One full repaint of the main window's map at 1920 × 1080, at zoom 1 and zoom 20,
// onto an offscreen image of the window's pixel format. The scene is the bundled
// data directory when it is there, otherwise a synthetic one that fills every
// table the map draws to capacity (1500 + 1500 outline points, 399 segments,
// 150 labels among 2500 stations). KALVINOR_DATA_DIR points it at another
// data directory.

#include "core/data/startup.h"
#include "core/map/map_labels.h"
#include "core/map/map_selection.h"
#include "gui/map/map_renderer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

using namespace kalvinor;

namespace {

constexpr int kLatime = 1920, kInaltime = 1080;

void contur(std::array<LinieBaza, kMaxLiniiHarta + 1>& linii, double cx, double cy, double rx,
            double ry) {
    for (int k = 1; k <= static_cast<int>(kMaxLiniiHarta); ++k) {
        auto punct = [&](int i) {
            const double u = 2 * M_PI * i / kMaxLiniiHarta;
            const double r = 1 + 0.06 * std::sin(17 * u) + 0.03 * std::sin(41 * u);
            return std::pair<float, float>(static_cast<float>(cx + rx * r * std::cos(u)),
                                           static_cast<float>(cy + ry * r * std::sin(u)));
        };
        const auto [x1, y1] = punct(k);
        const auto [x2, y2] = punct(k + 1);
        linii[k] = {x1, y1, x2, y2, 0};
    }
}

void sinteticaPlina(LoadedData& d) {
    d.ecran = screenFromMetrics(kLatime, kInaltime);
    const float sx = d.ecran.ScaraX, sy = d.ecran.ScaraY;
    Network& n = d.retea;
    for (int g = 1; g <= static_cast<int>(kMaxGari); ++g) {
        char nume[32];
        std::snprintf(nume, sizeof nume, "Statia %04d", g);
        n.NumeGari[g] = nume;
        n.NumeGariW[g] = std::u16string(nume, nume + std::strlen(nume));
    }
    n.NrGari = kMaxGari;
    n.NrNoduri = kMaxGari;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(60, 960), y(80, 700), pas(-60, 60), bulina(0, 10);
    for (int s = 1; s <= static_cast<int>(kMaxSegmente); ++s) {
        const int x1 = x(rng), y1 = y(rng);
        SegmentDesen& g = n.Segmente[s];
        g.X1 = static_cast<std::int16_t>(std::lround(x1 * sx));
        g.Y1 = static_cast<std::int16_t>(std::lround(y1 * sy));
        g.X2 = static_cast<std::int16_t>(std::lround((x1 + pas(rng)) * sx));
        g.Y2 = static_cast<std::int16_t>(std::lround((y1 + pas(rng)) * sy));
        g.Grosime = static_cast<std::uint8_t>(1 + s % 3);
        g.Bulina = static_cast<std::uint8_t>(bulina(rng));
    }
    contur(d.harta.LiniiContur, 512 * sx, 390 * sy, 470 * sx, 330 * sy);
    contur(d.harta.LiniiMare, 990 * sx, 560 * sy, 90 * sx, 170 * sy);
    for (int k = 1; k <= static_cast<int>(kNrEtichete); ++k) {
        TEticheta& e = d.harta.Etichete[k];
        e.XEticheta = static_cast<std::int16_t>(std::lround(x(rng) * sx));
        e.YEticheta = static_cast<std::int16_t>(std::lround(y(rng) * sy));
        char text[32];
        std::snprintf(text, sizeof text, k % 3 == 0 ? "STATIA %04d" : "Statia %04d", k * 16);
        e.TextEticheta.set(text);
    }
}

struct Scena {
    std::unique_ptr<LoadedData> date = std::make_unique<LoadedData>();
    std::array<EtichetaHarta, kNrEtichete + 1> etichete{};
    SelectieHarta selectie;
    bool reala = false;

    Scena() {
        const char* alt = std::getenv("KALVINOR_DATA_DIR"); // another data directory
        const std::filesystem::path dir = alt && *alt ? alt : KALVINOR_BUNDLED_DATA_DIR;
        if (std::filesystem::exists(dir / "NUMGSIRUESN.DAT")) {
            // Start-up renames the timetable files once they have expired: it
            // runs on a copy, never on the directory itself.
            const auto copie = std::filesystem::temp_directory_path() / "kalvinor_map_benchmark";
            std::filesystem::remove_all(copie);
            std::filesystem::copy(dir, copie, std::filesystem::copy_options::recursive);
            StartupOptions o;
            o.CaleDate = copie;
            o.screenWidth = kLatime;
            o.screenHeight = kInaltime;
            reala = !runStartup(*date, o).error;
            std::filesystem::remove_all(copie);
        }
        if (!reala) {
            *date = LoadedData{};
            sinteticaPlina(*date);
        }
        etichete = rezolvaEtichete(date->retea, date->harta);
        // An origin and two vias, as after a few clicks.
        selectie.GaraPlecare = 1;
        selectie.XPlecare = 900;
        selectie.YPlecare = 500;
        selectie.NrViiManuale = 2;
        for (int k = 1; k <= 2; ++k) {
            selectie.ViiManuale[k] = 1 + k;
            selectie.XVii[k] = 900 + 40 * k;
            selectie.YVii[k] = 500 + 20 * k;
        }
    }

    MapScene scena(int z) const {
        MapScene s;
        s.retea = &date->retea;
        s.harta = &date->harta;
        s.ecran = &date->ecran;
        s.etichete = &etichete;
        s.selectie = &selectie;
        s.FactorMarire = z;
        // Zoomed on the middle of the map, as the wheel leaves it.
        s.DeplasareX = -50 * static_cast<int>(std::lround((z * 940.0 - 960.0) / 50));
        s.DeplasareY = -50 * static_cast<int>(std::lround((z * 520.0 - 540.0) / 50));
        s.client = QRect(0, 0, kLatime, kInaltime - 1 - 22);
        return s;
    }
};

void BM_RepaintMap(benchmark::State& state) {
    static const Scena scena;
    const int z = static_cast<int>(state.range(0));
    const MapScene s = scena.scena(z);
    QImage img(kLatime, kInaltime, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        deseneazaHarta(p, s, z);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel(scena.reala ? "bundled data" : "synthetic full tables");
}
BENCHMARK(BM_RepaintMap)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
