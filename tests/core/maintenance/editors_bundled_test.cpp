// The fare and via editors on the bundled data: opening and saving without a
// change rewrites the same bytes.

#include "core/data/data_file.h"
#include "core/maintenance/fare_editor.h"
#include "core/maintenance/via_editor.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

namespace {

// Copies the bundled data into a fresh temporary folder and loads it there, so every save below
// rewrites the copy and each comparison starts from the shipped bytes.
struct Bundled {
    TempDir dir{"editors_bundled"};
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    RecordingDialogs dialogs;
    Bundled() {
        fs::copy(KALVINOR_BUNDLED_DATA_DIR, dir.path(), fs::copy_options::recursive);
        StartupOptions o;
        o.CaleDate = dir.path();
        // Startup gets a fixed today, so anything it derives from the date is the same on every
        // run.
        const TDate day = *parseIsoDate("2026-03-04");
        o.today = [day] { return day; };
        EXPECT_FALSE(runStartup(*data, o).error);
    }
    std::vector<std::uint8_t> bytes(const char* name) {
        return readDataFile(dir.path(), name).bytes;
    }
};

// Showing fills the form from the loaded table and saving reads the form back, so equal bytes show
// that formatting and parsing lose nothing for any bundled fare.
TEST(EditorsBundled, SavingTheFaresWithoutChangesRewritesTheSameBytes) {
    Bundled b;
    const auto before = b.bytes("PRETURI.DAT");
    FareEditor editor(*b.data, b.dialogs);
    editor.show();
    ASSERT_TRUE(editor.save());
    EXPECT_TRUE(b.bytes("PRETURI.DAT") == before);
}

// Walks all 10,000 origin and destination pairs from 1 to 100; applying a form just shown must
// leave the via table, both via files and the warnings untouched.
TEST(EditorsBundled, ShowingAndApplyingEveryZonePairThenSavingRewritesTheSameBytes) {
    Bundled b;
    const auto vias = b.bytes("VII.DAT");
    const auto viasS = b.bytes("VIIS.DAT");
    const ViaTable table = b.data->network.TabelaVii;
    ViaEditor editor(*b.data, b.dialogs);
    for (int o = 1; o <= 100; ++o)
        for (int d = 1; d <= 100; ++d) {
            editor.form().originText = std::to_string(o);
            editor.form().destinationText = std::to_string(d);
            ASSERT_TRUE(editor.showPair());
            ASSERT_TRUE(editor.apply()) << o << " " << d;
        }
    EXPECT_TRUE(b.data->network.TabelaVii == table);
    ASSERT_TRUE(editor.save());
    EXPECT_TRUE(b.bytes("VII.DAT") == vias);
    EXPECT_TRUE(b.bytes("VIIS.DAT") == viasS);
    EXPECT_TRUE(b.dialogs.warnings.empty());
}

} // namespace
