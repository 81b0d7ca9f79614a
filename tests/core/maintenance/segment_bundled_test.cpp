// The map editors on the bundled data: saves without changes give the same
// files back.

#include "core/map/map_records.h"
#include "segment_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

namespace {

// Builds the map controller and both map editors on a freshly copied and loaded bundled data set,
// then snapshots three files, so each test compares its saves against the shipped bytes.
struct Bundled {
    TempDir dir{"segments_bundled"};
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    RecordingDialogs dialogs;
    std::unique_ptr<MapController> map;
    std::unique_ptr<SegmentEditor> segments;
    std::unique_ptr<GraphicCorrections> graphics;
    std::vector<std::uint8_t> gara, fisgaris, labels;

    Bundled() {
        fs::copy(KALVINOR_BUNDLED_DATA_DIR, dir.path(), fs::copy_options::recursive);
        StartupOptions o;
        o.CaleDate = dir.path();
        const TDate day = *parseIsoDate("2026-03-04");
        o.today = [day] { return day; };
        EXPECT_FALSE(runStartup(*data, o).error);
        // The controller works on the network, map and screen of the same loaded data that both
        // editors change.
        map = std::make_unique<MapController>(data->network, data->map, MapFrame{data->screen});
        segments = std::make_unique<SegmentEditor>(*data, dialogs, *map);
        graphics = std::make_unique<GraphicCorrections>(*data, dialogs, *map);
        // prepare runs before the snapshots, so the reference bytes are those on disk once the
        // segment editor is ready.
        segments->prepare();
        gara = bytes("GARA.DAT");
        fisgaris = bytes("FISGARIS.DAT");
        labels = bytes("COOTEXD1DIA.DAT");
    }
    std::vector<std::uint8_t> bytes(const char* name) const { return readBytes(dir.path() / name); }
};

} // namespace

TEST(SegmentEditorBundled, SavingSegmentsUnchangedGivesTheSameFiles) {
    Bundled b;
    b.segments->show();
    // The first segment, an inner one and the last, NrSegmente, are chosen and saved unchanged in
    // turn, and each save must give both files back byte for byte.
    for (int n : {1, 137, static_cast<int>(b.data->network.NrSegmente)}) {
        SCOPED_TRACE(n);
        b.segments->form().segmentNumber = std::to_string(n);
        b.segments->chooseSegment();
        // Cleared so that the save's done message is the only warning counted.
        b.dialogs.warnings.clear();
        ASSERT_TRUE(b.segments->save());
        EXPECT_EQ(b.dialogs.warnings, std::vector<std::string>{" Gata s-a terminat !"});
        EXPECT_EQ(b.bytes("GARA.DAT"), b.gara);
        EXPECT_EQ(b.bytes("FISGARIS.DAT"), b.fisgaris);
    }
}

// Network mode and then label mode are each saved unchanged; the in-memory tables must stay equal
// too, and no warning at all may appear.
TEST(GraphicCorrectionsBundled, SavingTheNetworkAndTheLabelsUnchangedGivesTheSameFiles) {
    Bundled b;
    const auto segments = b.data->network.Segmente;
    const auto labels = b.data->map.Etichete;
    b.graphics->chooseNetwork();
    ASSERT_TRUE(b.graphics->save());
    EXPECT_EQ(b.bytes("FISGARIS.DAT"), b.fisgaris);
    EXPECT_EQ(b.bytes("GARA.DAT"), b.gara);
    EXPECT_EQ(b.data->network.Segmente, segments);

    b.graphics->chooseLabels();
    ASSERT_TRUE(b.graphics->save());
    EXPECT_EQ(b.bytes("COOTEXD1DIA.DAT"), b.labels);
    EXPECT_EQ(b.data->map.Etichete, labels);
    EXPECT_TRUE(b.dialogs.warnings.empty());
}
