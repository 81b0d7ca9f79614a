// The via editor: reading the zone pair, showing and applying a pair's via
// lists, the row moves and the arrow keys, transfer and the save of both files.

#include "core/data/data_file.h"
#include "core/io/atomic_writer.h"
#include "core/maintenance/via_editor.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// f must stay declared before editor: members are constructed in declaration order, and editor is
// built from f's data and dialogs.
struct ViaFixture {
    EditorFixture f;
    ViaEditor editor{*f.data, f.dialogs};
    explicit ViaFixture(const std::string& name) : f(name) {
        editor.form().originText = "34";
        editor.form().destinationText = "35";
        // showPair fills the grid from the table for the pair just typed, so every test begins
        // with the stored vias of zones 34 → 35 in view.
        editor.showPair();
    }
    ViaForm& form() { return editor.form(); }
    // The in-memory table that the editor applies to and saves from. Tests compare it with the
    // grid and with the decoded files.
    ViaTable& table() { return f.data->network.TabelaVii; }
};

TEST(ViaEditor, AZonePairOutsideOneToHundredIsRefused) {
    ViaFixture x("via_pair");
    // These cover below range, above range, not a number and a trailing space. Each must be
    // refused by showPair and by transfer alike.
    for (const char* origin : {"0", "101", "x", "5 "}) {
        // Cleared for each origin so that the expected list holds exactly this origin's two
        // warnings, one for each refused call.
        x.f.dialogs.warnings.clear();
        x.form().originText = origin;
        EXPECT_FALSE(x.editor.showPair());
        EXPECT_FALSE(x.editor.transfer());
        EXPECT_EQ(x.f.dialogs.warnings,
                  (std::vector<std::string>{std::string(texts::kBadZonePair),
                                            std::string(texts::kBadTransferPair)}));
    }
}

TEST(ViaEditor, ShowsAppliesAndReportsUnknownStations) {
    ViaFixture x("via_apply");
    EXPECT_EQ(x.form().grid[1][1], "Sibiu"); // the fixture's via for zones 34 → 35
    EXPECT_EQ(x.form().grid[1][0], "    Via 1");
    // Columns 1–4 hold the via's stations. A single space and an empty cell both count as no
    // station, so Deva and Simeria H (2 and 3 in the fixture) are stored, followed by two zeros.
    x.form().grid[2] = {"    Via 2", "Deva", "Simeria H", " ", ""};
    ASSERT_TRUE(x.editor.apply());
    EXPECT_EQ(x.table().at(34, 35, 2).Gari, (std::array<std::uint16_t, 4>{2, 3, 0, 0}));

    // Two misspelt names in different rows make apply fail. The warning names each one as Via
    // row/Gara column, joined by "; ", and via 3 of the pair stays all zeros.
    x.form().grid[3][2] = "Sibu";
    x.form().grid[4][4] = "Brasv";
    EXPECT_FALSE(x.editor.apply());
    EXPECT_EQ(x.f.dialogs.warnings, std::vector<std::string>{texts::unknownViaStations(
                                        "Via 3/Gara 2: Sibu; Via 4/Gara 4: Brasv")});
    EXPECT_EQ(x.table().at(34, 35, 3).Gari, (std::array<std::uint16_t, 4>{}));

    EXPECT_TRUE(x.editor.clear());
    EXPECT_TRUE(x.form().grid[1][1].empty());
    EXPECT_EQ(x.table().at(34, 35, 1).Gari[0], 4); // only a later apply changes the table
}

TEST(ViaEditor, RowMovesAndArrowKeys) {
    ViaFixture x("via_keys");
    for (int r = 1; r <= 5; ++r)
        x.form().grid[static_cast<std::size_t>(r)] = {"", "a" + std::to_string(r), "", "", ""};
    // With rows a1..a5 and the selection in row 2, insertRow opens an empty row 2 and shifts rows
    // 2–4 down one. The old row 5 falls off the end, and the labels in column 0 are rewritten to
    // match.
    x.editor.selectCell(1, 2);
    x.editor.insertRow();
    EXPECT_EQ(x.form().grid[2][1], "");
    EXPECT_EQ(x.form().grid[3][1], "a2");
    EXPECT_EQ(x.form().grid[5][1], "a4"); // row 5's content is lost
    EXPECT_EQ(x.form().grid[3][0], "    Via 3");
    // deleteRow on the same row pulls rows 3–5 up one and leaves row 5 empty.
    x.editor.deleteRow();
    EXPECT_EQ(x.form().grid[2][1], "a2");
    EXPECT_EQ(x.form().grid[5][1], ""); // emptied

    x.form().originText = "100";
    x.form().destinationText = "1";
    // Stepping wraps only upward: 100 + 1 gives 1, while 1 − 1 stays at 1. This holds for origin
    // and destination alike.
    x.editor.stepOrigin(+1);
    x.editor.stepDestination(-1);
    EXPECT_EQ(x.form().originText, "1");
    EXPECT_EQ(x.form().destinationText, "1");
    x.editor.stepOrigin(-1);
    x.form().destinationText = "100";
    x.editor.stepDestination(+1);
    EXPECT_EQ(x.form().originText, "1");
    EXPECT_EQ(x.form().destinationText, "1");
    // ViaOrigine gives the stepped origin as the number 1.
    EXPECT_EQ(x.editor.ViaOrigine(), 1);
}

TEST(ViaEditor, TransferCopiesEveryPairOfAnOriginZoneInMemoryOnly) {
    ViaFixture x("via_transfer");
    const auto before = readDataFile(x.f.dir.path(), "VII.DAT").bytes;
    // Seeds origin 5 with a distinct via so that its copy onto origin 7 shows in the check below.
    x.table().at(5, 9, 2).Gari = {1, 2, 0, 0};
    x.form().originText = "5";
    x.form().destinationText = "7";
    std::vector<ChangedData> told;
    const auto subscription =
        x.f.data->changeListeners.subscribe([&told](ChangedData what) { told.push_back(what); });
    // Transfer copies every pair of the shown origin zone (destinations 1–100, vias 1–5) onto the
    // destination zone as origin. It raises exactly one Vias change and leaves VII.DAT on disk as
    // it was.
    ASSERT_TRUE(x.editor.transfer());
    EXPECT_EQ(told, std::vector<ChangedData>{ChangedData::Vias});
    for (int d = 1; d <= 100; ++d)
        for (int v = 1; v <= 5; ++v)
            ASSERT_EQ(x.table().at(7, d, v), x.table().at(5, d, v));
    EXPECT_EQ(readDataFile(x.f.dir.path(), "VII.DAT").bytes, before);
}

TEST(ViaEditor, SaveAsksThenWritesNumbersAndCodesTogether) {
    ViaFixture x("via_save");
    const auto vias = readDataFile(x.f.dir.path(), "VII.DAT").bytes;
    const auto viasS = readDataFile(x.f.dir.path(), "VIIS.DAT").bytes;
    x.form().grid[2][1] = "Deva";
    x.table().at(60, 60, 1).Gari = {2400, 5, 0, 0}; // 2400 has no station entry

    // The confirmation is answered no, so save returns false and VII.DAT keeps its bytes.
    x.f.dialogs.answers = {false};
    EXPECT_FALSE(x.editor.save());
    EXPECT_EQ(x.table().at(34, 35, 2).Gari[0], 2); // applied before the question
    EXPECT_EQ(readDataFile(x.f.dir.path(), "VII.DAT").bytes, vias);

    // Every write step of VII.DAT fails with EIO. The test expects neither file to change, so the
    // two files are written together or not at all.
    setWriteFaultHookForTesting(
        [](const std::string& name, WriteStep) { return name == "VII.DAT" ? EIO : 0; });
    EXPECT_FALSE(x.editor.save());
    // An empty hook ends the fault so that the next save can succeed.
    setWriteFaultHookForTesting({});
    EXPECT_EQ(readDataFile(x.f.dir.path(), "VII.DAT").bytes, vias);
    EXPECT_EQ(readDataFile(x.f.dir.path(), "VIIS.DAT").bytes, viasS);

    x.f.dialogs.warnings.clear();
    ASSERT_TRUE(x.editor.save());
    EXPECT_TRUE(x.f.dialogs.warnings.empty());
    const ViaTable numbers = decodeVii(readDataFile(x.f.dir.path(), "VII.DAT").bytes);
    const ViaTableS codes = decodeViiS(readDataFile(x.f.dir.path(), "VIIS.DAT").bytes);
    // Station 2400 has no entry, so it is saved as number 0 and as code 0. Station 5 in the same
    // via gets code 10005 in VIIS.DAT.
    EXPECT_EQ(numbers.at(34, 35, 2).Gari, (std::array<std::uint16_t, 4>{2, 0, 0, 0}));
    EXPECT_EQ(numbers.at(60, 60, 1).Gari, (std::array<std::uint16_t, 4>{0, 5, 0, 0}));
    // Zero-based origin times kZone plus zero-based destination gives the pair; times
    // kAlternativeVia it points at via 1 of pair 60 → 60.
    const std::size_t i = ((60 - 1) * kZone + (60 - 1)) * kAlternativeVia;
    EXPECT_EQ(codes.vias[i].Codes, (std::array<std::int32_t, 4>{0, 10005, 0, 0}));
    // So the 2400 entry was zeroed in memory as well, not only in the file.
    EXPECT_EQ(x.table(), numbers); // the table is what was saved
    // A VII.DAT.bak file is left beside the saved file.
    EXPECT_TRUE(std::filesystem::exists(x.f.dir.path() / "VII.DAT.bak"));
}

} // namespace
