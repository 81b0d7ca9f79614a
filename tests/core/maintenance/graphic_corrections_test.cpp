// Graphic corrections driven through the map controller: node drags and their
// undo, swapped ends, labels placed, renamed and removed, and the saves of the
// geometry and of the labels.

#include "core/maintenance/graphic_files.h"
#include "core/map/map_loader.h"
#include "segment_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;
namespace texts = kalvinor::graphic_texts;

namespace {

// The twelve segments and two more at the node (200, 300) between segments 1
// and 2: segment 13 starts there, segment 14 only passes through it.
DataFixture withNode() {
    DataFixture f = twelveSegments();
    // Copying an existing record gives the two new segments its other fields; only the number and
    // the ends are overwritten.
    TSegment s = f.segments[1];
    s.Nr = 13;
    s.X1 = 200, s.Y1 = 300, s.X2 = 250, s.Y2 = 450;
    f.segments.push_back(s);
    s.Nr = 14;
    // Segment 14 runs from (150, 290) to (250, 310), crossing near the node with neither end on
    // it.
    s.X1 = 150, s.Y1 = 290, s.X2 = 250, s.Y2 = 310;
    f.segments.push_back(s);
    return f;
}

// Builds the map controller and the editors on the fourteen-segment data; the helpers stand in for
// the window, passing picks on to the graphics editor.
struct Corrections : MapEditorFixture {
    explicit Corrections(const std::string& name) : MapEditorFixture(name, withNode()) {}

    // Base pixels of a design point at zoom 1.
    int x(int design) const {
        // With a ScaraX of 2, design 200 would give 400 pixels; round-half-even sends an exact
        // half to the even pixel.
        return roundHalfEven(design * static_cast<double>(data->screen.ScaraX));
    }
    int y(int design) const {
        return roundHalfEven(design * static_cast<double>(data->screen.ScaraY));
    }

    Reaction press(int px, int py) {
        // The pointer is moved to the spot before the press, as a real press follows motion to
        // that point.
        map->mouseMove(px, py);
        Reaction r = map->mouseDown(PointerButton::Left, px, py);
        // A node pick starts a node drag in the editor, and a label pick places the chosen label
        // at the picked coordinates.
        if (r.pick && r.pick->kind == MapPickKind::Node) graphics->nodePressed();
        if (r.pick && r.pick->kind == MapPickKind::Label)
            graphics->placeLabel(r.pick->x, r.pick->y);
        return r;
    }
    Reaction release(int px, int py) {
        Reaction r = map->mouseUp(PointerButton::Left, px, py);
        // Only a NodeMoved pick on release tells the editor that a node drag has ended.
        if (r.pick && r.pick->kind == MapPickKind::NodeMoved) graphics->nodeMoved();
        return r;
    }
    void drag(int fromX, int fromY, int toX, int toY) {
        press(fromX, fromY);
        map->mouseMove(toX, toY);
        release(toX, toY);
    }
    std::array<int, 4> ends(int s) const {
        // Indexed directly by segment number.
        const DrawingSegment& g = data->network.Segmente[static_cast<std::size_t>(s)];
        return {g.X1, g.Y1, g.X2, g.Y2};
    }
};

} // namespace

TEST(GraphicCorrections, DraggingANodeMovesEverySegmentEndingThereAndRefacerePutsThemBack) {
    Corrections f("graphics_node");
    f.graphics->chooseNetwork();
    EXPECT_EQ(f.map->ModHarta, MapMode::NetworkCorrection);
    EXPECT_EQ(f.graphics->form().caption, texts::kNetworkCaption);
    EXPECT_EQ(f.graphics->form().number, "15"); // the first segment not drawn

    const auto before = std::array{f.ends(1), f.ends(2), f.ends(13), f.ends(14)};
    // A press two pixels right and one up of the node still grabs it.
    const Reaction r = f.press(f.x(200) + 2, f.y(300) - 1);
    ASSERT_TRUE(r.pick);
    // The text lists the segments with an end at the node; 14 only crosses it and is absent.
    EXPECT_EQ(f.graphics->form().text, "1-2-13");
    EXPECT_EQ(f.graphics->form().number, "1");
    f.map->mouseMove(400, 150);
    EXPECT_EQ(f.ends(2)[0], 400); // the ends follow the mouse
    // The release point, not the last move, decides where the ends stay.
    f.release(420, 160);

    // Segment 1 meets the node with its second end and segments 2 and 13 with their first, so each
    // keeps its other end.
    EXPECT_EQ(f.ends(1), (std::array{before[0][0], before[0][1], 420, 160}));
    EXPECT_EQ(f.ends(2), (std::array{420, 160, before[1][2], before[1][3]}));
    EXPECT_EQ(f.ends(13), (std::array{420, 160, before[2][2], before[2][3]}));
    EXPECT_EQ(f.ends(14), before[3]); // passing through the node is not ending there
    // The map-cell index is kept in step with every moved end.
    EXPECT_TRUE(f.cellsFollowTheDrawing());
    f.map->mouseMove(600, 600); // moving on after the release moves nothing
    EXPECT_EQ(f.ends(1)[2], 420);

    // restore puts all four segments back, keeps the cell index in step and clears the node
    // selection.
    f.graphics->restore();
    EXPECT_EQ((std::array{f.ends(1), f.ends(2), f.ends(13), f.ends(14)}), before);
    EXPECT_TRUE(f.cellsFollowTheDrawing());
    EXPECT_TRUE(f.map->nodeSelection().empty());
}

TEST(GraphicCorrections, APressBesideEveryNodeSelectsNothingAndAZoomedPressDragsTheNode) {
    Corrections f("graphics_zoomed");
    f.graphics->chooseNetwork();
    // Thirty pixels off in both directions is far enough from every node that nothing is picked.
    EXPECT_FALSE(f.press(f.x(150) + 30, f.y(290) + 30).pick);
    // Releasing ends that press, so the zoomed press starts afresh.
    f.map->mouseUp(PointerButton::Left, 0, 0);
    EXPECT_TRUE(f.map->nodeSelection().empty());

    for (int k = 0; k < 4; ++k) // two wheel notches: zoom 3
        f.map->wheel(true, 300, 300);
    const MapView& v = f.map->view();
    ASSERT_EQ(v.FactorMarire, 3);
    // At zoom 3 the screen position comes from the view; this point is the end segment 3 shares
    // with segment 4.
    const int sx = v.screenX(f.data->network.Segmente[3].X2);
    const int sy = v.screenY(f.data->network.Segmente[3].Y2);
    f.press(sx + 3, sy);
    EXPECT_FALSE(f.map->drag().active); // the node moves, not the map
    f.map->mouseMove(sx + 30, sy + 30);
    f.map->mouseUp(PointerButton::Left, sx + 30, sy + 30);
    // baseX turns the zoomed release point back into zoom-1 pixels, which is what the segment ends
    // store.
    EXPECT_EQ(f.ends(3)[2], v.baseX(sx + 30));
    EXPECT_EQ(f.ends(4)[0], v.baseX(sx + 30)); // segment 4 starts where 3 ends
}

TEST(GraphicCorrections, InversareTwiceRestoresAndAnulareInNetworkModeOnlyWarns) {
    Corrections f("graphics_invert");
    f.graphics->chooseNetwork();
    const auto labels = f.data->map.Etichete;
    const auto segment = f.ends(7);
    f.graphics->form().number = "7";
    // invert swaps the two ends of the segment named in the number box, so doing it twice gives
    // the original.
    f.graphics->invert();
    EXPECT_EQ(f.ends(7), (std::array{segment[2], segment[3], segment[0], segment[1]}));
    f.graphics->invert();
    EXPECT_EQ(f.ends(7), segment);

    // In network mode cancel only warns that it works on labels, changing neither the labels nor
    // the segments.
    f.graphics->cancel();
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{std::string(texts::kOnlyLabels)});
    EXPECT_EQ(f.data->map.Etichete, labels);
    EXPECT_EQ(f.ends(7), segment);

    f.dialogs.warnings.clear();
    // 0 and 401 are out of range and "" and "x" are not numbers; each gives its own kWrongSegment
    // warning and changes nothing.
    for (const char* wrong : {"0", "401", "", "x"}) {
        f.graphics->form().number = wrong;
        f.graphics->invert();
    }
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>(4, std::string(texts::kWrongSegment)));
}

TEST(GraphicCorrections, LabelsArePlacedAtZoomOneRenamedAndRemoved) {
    Corrections f("graphics_labels");
    f.graphics->chooseLabels();
    EXPECT_EQ(f.map->ModHarta, MapMode::LabelCorrection);
    EXPECT_EQ(f.graphics->form().caption, texts::kLabelsCaption);
    EXPECT_EQ(f.graphics->form().number, "4"); // labels 1..3 are used

    GraphicForm& form = f.graphics->form();
    form.number = "2";
    // numberChanged loads the chosen label's text into the form.
    f.graphics->numberChanged();
    EXPECT_EQ(form.text, "Sibiu");
    // At zoom 1 the press places label 2 at the click and keeps its text.
    f.press(400, 200);
    // A reference into Etichete, indexed by label number, so later reads see every change.
    const TEticheta& label = f.data->map.Etichete[2];
    EXPECT_EQ((std::array<int, 2>{label.XEticheta, label.YEticheta}),
              (std::array<int, 2>{400, 200}));
    EXPECT_EQ(label.TextEticheta.view(), "Sibiu");

    // Zoomed in, a click places nothing.
    f.map->mouseUp(PointerButton::Left, 400, 200);
    // Two wheel events zoom in; a press then picks nothing and the label stays put.
    f.map->wheel(true, 300, 300);
    f.map->wheel(true, 300, 300);
    EXPECT_FALSE(f.press(100, 100).pick);
    EXPECT_EQ(label.XEticheta, 400);

    form.text = "SIBIU";
    // ok writes the typed text into the label and moves the number on to the first free label, 4.
    f.graphics->ok();
    EXPECT_EQ(label.TextEticheta.view(), "SIBIU");
    EXPECT_EQ(form.number, "4");

    // Numbers the window does not edit change nothing.
    const auto labels = f.data->map.Etichete;
    // 0, 150 and -1 lie outside the editable labels and "x" and "" are not numbers; neither ok nor
    // cancel changes any label for them.
    for (const char* wrong : {"0", "150", "-1", "x", ""}) {
        form.number = wrong;
        form.text = "Nicaieri";
        f.graphics->ok();
        f.graphics->cancel();
    }
    EXPECT_EQ(f.data->map.Etichete, labels);

    form.number = "1";
    // cancel on a valid number removes that label: position zero and text empty.
    f.graphics->cancel();
    EXPECT_EQ(f.data->map.Etichete[1].XEticheta, 0);
    EXPECT_TRUE(f.data->map.Etichete[1].TextEticheta.empty());
    // With label 1 free again, ok leaves the number on 1.
    f.graphics->ok();
    EXPECT_EQ(form.number, "1");
}

TEST(GraphicCorrections, TheNetworkSaveWritesTheMovedEndsAndKeepsEveryRecord) {
    Corrections f("graphics_save");
    f.graphics->chooseNetwork();
    // Snapshots of both files before the drag, used to build the expected records.
    const auto fisgaris = f.fisgaris();
    const auto gara = f.gara();
    f.drag(f.x(200), f.y(300), 420, 160);
    // Segment 3 left with X1 zero shows that the save still writes every record, incomplete ones
    // included.
    f.data->network.Segmente[3].X1 = 0; // an incomplete segment in the middle
    ASSERT_TRUE(f.graphics->save());

    const Screen& e = f.data->screen;
    // The files hold design units: pixels divided by the scale and rounded half-even, so 420
    // pixels at a ScaraX of 2 would be 210.
    const std::int16_t dx =
        static_cast<std::int16_t>(roundHalfEven(420 / static_cast<double>(e.ScaraX)));
    const std::int16_t dy =
        static_cast<std::int16_t>(roundHalfEven(160 / static_cast<double>(e.ScaraY)));
    // File records count from 0: index 0 is segment 1, which ends at the node, indices 1 and 12
    // are segments 2 and 13, which start there, and index 2 keeps the zeroed X1. Both files get
    // the same changes.
    auto expected = fisgaris;
    expected[0].X2 = dx, expected[0].Y2 = dy;
    expected[1].X1 = dx, expected[1].Y1 = dy;
    expected[12].X1 = dx, expected[12].Y1 = dy;
    expected[2].X1 = 0;
    EXPECT_EQ(f.fisgaris(), expected);
    auto expectedGara = gara;
    expectedGara[0].X2 = dx, expectedGara[0].Y2 = dy;
    expectedGara[1].X1 = dx, expectedGara[1].Y1 = dy;
    expectedGara[12].X1 = dx, expectedGara[12].Y1 = dy;
    expectedGara[2].X1 = 0;
    EXPECT_EQ(f.gara(), expectedGara);
    // Segment 3, now missing its first end, is the first segment the form treats as not drawn.
    EXPECT_EQ(f.graphics->form().number, "3");

    // The next start draws and finds the same network.
    const auto segments = f.data->network.Segmente;
    const CellIndex cells = f.data->network.cells;
    f.load();
    EXPECT_EQ(f.data->network.Segmente, segments);
    EXPECT_EQ(f.data->network.cells, cells);
}

TEST(GraphicCorrections, TheLabelSaveWritesThePlacedLabelAndKeepsTheOthers) {
    Corrections f("graphics_label_save");
    f.graphics->chooseLabels();
    // Snapshot of the label file, so the untouched labels can be checked against it.
    const auto file = f.bytes("COOTEXD1DIA.DAT");
    f.graphics->form().number = "5";
    f.graphics->form().text = "Oradea";
    // The press places label 5, with the typed text, at (301, 151).
    f.press(301, 151);
    ASSERT_TRUE(f.graphics->save());

    const auto labels = decodeLabelFile(f.bytes("COOTEXD1DIA.DAT"));
    auto expected = decodeLabelFile(file);
    const Screen& e = f.data->screen;
    // File index 4 is label 5; its position is stored in design units, divided by the scale and
    // rounded half-even.
    expected[4].XEticheta =
        static_cast<std::int16_t>(roundHalfEven(301 / static_cast<double>(e.ScaraX)));
    expected[4].YEticheta =
        static_cast<std::int16_t>(roundHalfEven(151 / static_cast<double>(e.ScaraY)));
    expected[4].TextEticheta.set("Oradea");
    EXPECT_EQ(labels, expected);
    // In memory the label sits where the file puts it, within a pixel of the click.
    EXPECT_NEAR(f.data->map.Etichete[5].XEticheta, 301, 1);
    EXPECT_NEAR(f.data->map.Etichete[5].YEticheta, 151, 1);
}

TEST(GraphicCorrections, CloseLeavesTheMaintenanceModeAndItsAids) {
    Corrections f("graphics_close");
    f.graphics->chooseNetwork();
    f.graphics->toggleNumbers();
    f.graphics->toggleZoneGrid();
    EXPECT_TRUE(f.map->aids.ArataNrSegmente && f.map->aids.ArataCaroiaj);
    // close returns the map to Normal mode and switches both aids off.
    f.graphics->close();
    EXPECT_EQ(f.map->ModHarta, MapMode::Normal);
    EXPECT_FALSE(f.map->aids.ArataNrSegmente || f.map->aids.ArataCaroiaj);

    f.map->ModHarta =
        MapMode::LabelCorrection; // a later show in label mode starts on the first free label
    f.graphics->form().text = "x";
    // show takes the label mode from ModHarta, clears the text and starts on the first free label,
    // 4.
    f.graphics->show();
    EXPECT_EQ(f.graphics->form().mode, CorrectionMode::Labels);
    EXPECT_EQ(f.graphics->form().text, "");
    EXPECT_EQ(f.graphics->form().number, "4");
}
