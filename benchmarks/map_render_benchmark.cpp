// One full repaint of the main window's map at 1920 × 1080, at zoom 1 and zoom 20,
// onto an offscreen image of the window's pixel format. The scene is the bundled
// data directory when it is there, otherwise a synthetic one that fills every
// table the map draws to capacity (1500 + 1500 outline points, 399 segments,
// 150 labels among 2500 stations). KALVINOR_DATA_DIR points it at another
// data directory.

#include "core/app/startup.h"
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

constexpr int kWidth = 1920, kHeight = 1080;

// Fills entries 1..kMaxMapLines with a closed wavy ellipse. Point i lies at angle 2πi/kMaxMapLines
// with its radius scaled between 0.91 and 1.09, and the last entry runs from point kMaxMapLines,
// which equals point 0, to point 1.
void outline(std::array<BaseLine, kMaxMapLines + 1>& lines, double cx, double cy, double rx,
             double ry) {
    for (int k = 1; k <= static_cast<int>(kMaxMapLines); ++k) {
        auto point = [&](int i) {
            const double u = 2 * M_PI * i / kMaxMapLines;
            const double r = 1 + 0.06 * std::sin(17 * u) + 0.03 * std::sin(41 * u);
            return std::pair<float, float>(static_cast<float>(cx + rx * r * std::cos(u)),
                                           static_cast<float>(cy + ry * r * std::sin(u)));
        };
        const auto [x1, y1] = point(k);
        const auto [x2, y2] = point(k + 1);
        lines[k] = {x1, y1, x2, y2, 0};
    }
}

// Positions are drawn in design units and multiplied by ScaraX and ScaraY from the 1920 × 1080
// screen metrics, so they follow that screen's scale.
void fullSynthetic(LoadedData& d) {
    d.screen = screenFromMetrics(kWidth, kHeight);
    const float sx = d.screen.ScaraX, sy = d.screen.ScaraY;
    Network& n = d.network;
    for (int g = 1; g <= static_cast<int>(kMaxStations); ++g) {
        char name[32];
        std::snprintf(name, sizeof name, "Statia %04d", g);
        n.NumeGari[g] = name;
        n.NumeGariW[g] = std::u16string(name, name + std::strlen(name));
    }
    n.NrGari = kMaxStations;
    n.NrNoduri = kMaxStations;
    // A fixed seed draws the same scene on every run, so timings from different runs compare.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(60, 960), y(80, 700), step(-60, 60), dot(0, 10);
    for (int s = 1; s <= static_cast<int>(kMaxSegments); ++s) {
        const int x1 = x(rng), y1 = y(rng);
        DrawingSegment& g = n.Segmente[s];
        g.X1 = static_cast<std::int16_t>(std::lround(x1 * sx));
        g.Y1 = static_cast<std::int16_t>(std::lround(y1 * sy));
        // Each segment ends at most 60 design units from its start on each axis.
        g.X2 = static_cast<std::int16_t>(std::lround((x1 + step(rng)) * sx));
        g.Y2 = static_cast<std::int16_t>(std::lround((y1 + step(rng)) * sy));
        g.Grosime = static_cast<std::uint8_t>(1 + s % 3);
        g.Bulina = static_cast<std::uint8_t>(dot(rng));
    }
    outline(d.map.LiniiContur, 512 * sx, 390 * sy, 470 * sx, 330 * sy);
    outline(d.map.LiniiMare, 990 * sx, 560 * sy, 90 * sx, 170 * sy);
    for (int k = 1; k <= static_cast<int>(kLabelsCount); ++k) {
        TEticheta& e = d.map.Etichete[k];
        e.XEticheta = static_cast<std::int16_t>(std::lround(x(rng) * sx));
        e.YEticheta = static_cast<std::int16_t>(std::lround(y(rng) * sy));
        char text[32];
        // Label k names station 16·k, every third one in capitals, so the labels spread over the
        // station numbers instead of the first few.
        std::snprintf(text, sizeof text, k % 3 == 0 ? "STATIA %04d" : "Statia %04d", k * 16);
        e.TextEticheta.set(text);
    }
}

struct Scene {
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    std::array<MapLabel, kLabelsCount + 1> labels{};
    MapSelection selection;
    bool real = false;

    // Loads the data directory when it holds the file start-up needs, else builds the synthetic
    // scene; an unset or empty KALVINOR_DATA_DIR selects the bundled directory.
    Scene() {
        const char* other = std::getenv("KALVINOR_DATA_DIR"); // another data directory
        const std::filesystem::path dir = other && *other ? other : KALVINOR_BUNDLED_DATA_DIR;
        if (std::filesystem::exists(dir / "NUMGSIRUESN.DAT")) {
            // Start-up renames the timetable files once they have expired: it
            // runs on a copy, never on the directory itself.
            const auto copy = std::filesystem::temp_directory_path() / "kalvinor_map_benchmark";
            // Clears a copy left by an earlier run, because a recursive copy onto existing files
            // fails.
            std::filesystem::remove_all(copy);
            std::filesystem::copy(dir, copy, std::filesystem::copy_options::recursive);
            StartupOptions o;
            o.CaleDate = copy;
            o.screenWidth = kWidth;
            o.screenHeight = kHeight;
            // A failed start-up leaves real false, and the code falls through to the synthetic
            // scene after discarding whatever was partly loaded.
            real = !runStartup(*data, o).error;
            std::filesystem::remove_all(copy);
        }
        if (!real) {
            *data = LoadedData{};
            fullSynthetic(*data);
        }
        // Labels are resolved only after the data is final, against its network and map.
        labels = resolveLabels(data->network, data->map);
        // An origin and two vias, as after a few clicks.
        selection.GaraPlecare = 1;
        selection.XPlecare = 900;
        selection.YPlecare = 500;
        selection.NrViiManuale = 2;
        for (int k = 1; k <= 2; ++k) {
            selection.ViiManuale[k] = 1 + k;
            selection.XVii[k] = 900 + 40 * k;
            selection.YVii[k] = 500 + 20 * k;
        }
    }

    // The returned MapScene points into this Scene, which must outlive it; the static Scene in
    // BM_RepaintMap does.
    MapScene scene(int z) const {
        MapScene s;
        s.network = &data->network;
        s.map = &data->map;
        s.screen = &data->screen;
        s.labels = &labels;
        s.selection = &selection;
        s.FactorMarire = z;
        // Zoomed on the middle of the map, as the wheel leaves it.
        s.DeplasareX = -50 * static_cast<int>(std::lround((z * 940.0 - 960.0) / 50));
        // For Y, zoom 20 gives (10400 − 540)/50 = 197.2, so 197 and DeplasareY = −9850.
        s.DeplasareY = -50 * static_cast<int>(std::lround((z * 520.0 - 540.0) / 50));
        // The client area is 1057 pixels tall, the window height less 23.
        s.client = QRect(0, 0, kWidth, kHeight - 1 - 22);
        return s;
    }
};

void BM_RepaintMap(benchmark::State& state) {
    // Static, so the scene is built once, on the first call and outside the timing, and shared by
    // both zoom arguments.
    static const Scene scene;
    const int z = static_cast<int>(state.range(0));
    const MapScene s = scene.scene(z);
    // Allocated once and repainted on every iteration; each iteration ends its painter before
    // DoNotOptimize reads the pixels.
    QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        drawMap(p, s, z);
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.SetLabel(scene.real ? "bundled data" : "synthetic full tables");
}
// Runs zoom 1 and zoom 20, ten repetitions each, reporting only the aggregates.
BENCHMARK(BM_RepaintMap)
    ->Arg(1)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    // A platform set by the caller is kept; otherwise the offscreen one lets the QGuiApplication
    // and QPainter work without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
