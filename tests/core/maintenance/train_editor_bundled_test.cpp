// The train editor on the bundled timetable: every train goes through the form
// and the check unchanged, and a save without changes rewrites the same bytes.

#include "core/data/data_file.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

namespace {

// Copies the bundled data into a temporary folder, so saves never touch the bundled files. It then
// runs startup with a fixed today, and fills the editor's list from the data file.
struct BundledEditor {
    TempDir dir{"editor_bundled"};
    std::unique_ptr<LoadedData> data = std::make_unique<LoadedData>();
    RecordingDialogs dialogs;
    std::unique_ptr<TrainEditor> editor;

    BundledEditor() {
        fs::copy(KALVINOR_BUNDLED_DATA_DIR, dir.path(), fs::copy_options::recursive);
        StartupOptions o;
        o.CaleDate = dir.path();
        const TDate day = *parseIsoDate("2026-03-04");
        o.today = [day] { return day; };
        EXPECT_FALSE(runStartup(*data, o).error);
        editor = std::make_unique<TrainEditor>(*data, dialogs);
        editor->prepare(TrainListSource::DataFile);
    }
    // The name field is set from the record's own Nume after the record is inserted.
    void load(int k) {
        editor->InsereazaTren(k);
        editor->form().trainName = data->timetable.Trenuri[static_cast<std::size_t>(k)].Nume.str();
    }
};

// The fields the form carries; a later period that repeats period 1 counts as unused.
TTren asTheFormCarriesIt(TTren t) {
    // Returns the record as the form round trip gives it back. Periods equal to period 1 become
    // unused, Stare collapses to 0 or 1, and the OnlyHolidays bit is dropped when NotHolidays is
    // set, since the two holiday boxes exclude each other.
    for (std::size_t p = 1; p < kPeriods; ++p)
        if (t.Perioade[p] == t.Perioade[0]) t.Perioade[p] = {};
    t.Stare = t.Stare != 0 ? 1 : 0;
    if (t.Zile & kNotHolidays) t.Zile &= static_cast<std::uint16_t>(~kOnlyHolidays);
    return t;
}

TEST(TrainEditorBundled, EveryTrainGoesThroughTheFormAndTheCheckUnchanged) {
    BundledEditor b;
    const int n = b.data->timetable.NrTrenuri;
    ASSERT_GT(n, 1000);
    int different = 0;
    for (int k = 2; k <= n; ++k) { // record 1 is the header, which has no route
        b.load(k);
        const TTren expected =
            asTheFormCarriesIt(b.data->timetable.Trenuri[static_cast<std::size_t>(k)]);
        b.dialogs.warnings.clear();
        const bool checked = b.editor->check();
        // A train counts as different if the check refuses it, changes the record or warns. Only
        // the first five are reported, to keep the output short, and the total must be zero.
        if (!checked || b.editor->TrenLucru() != expected || !b.dialogs.warnings.empty()) {
            if (++different <= 5)
                ADD_FAILURE() << "train " << k << " " << expected.Nume.str() << ": "
                              << (b.dialogs.warnings.empty() ? "record differs"
                                                             : b.dialogs.warnings.front());
        }
    }
    EXPECT_EQ(different, 0);
}

TEST(TrainEditorBundled, SavingATrainWithoutChangesRewritesTheSameBytes) {
    BundledEditor b;
    // The three files' bytes are taken before train 2 is saved unchanged. After the save they are
    // compared byte for byte.
    const auto train = readDataFile(b.dir.path(), "TREN1.DAT").bytes;
    const auto trainS = readDataFile(b.dir.path(), "TREN1S.DAT").bytes;
    const auto messages = readDataFile(b.dir.path(), "MESAJE1.DAT").bytes;
    b.load(2);
    ASSERT_TRUE(b.editor->save()) << b.dialogs.warnings.front();
    EXPECT_TRUE(readDataFile(b.dir.path(), "TREN1.DAT").bytes == train);
    EXPECT_TRUE(readDataFile(b.dir.path(), "TREN1S.DAT").bytes == trainS);
    EXPECT_TRUE(readDataFile(b.dir.path(), "MESAJE1.DAT").bytes == messages);
}

} // namespace
