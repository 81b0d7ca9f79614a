// The train editor's form: loading a train, choosing and deleting by name, the
// grid's row moves, the messages, the date pickers and the holiday boxes.

#include "core/maintenance/train_editor_texts.h"
#include "editor_fixture.h"

#include <gtest/gtest.h>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// Gives IR 1621 a route line, day bits, a second period and two messages, then appends a transfer
// train. These reach parts of the form the plain fixture leaves empty.
DataFixture withDetails() {
    DataFixture d = editorFixture();
    TTren& ir = d.trains[1]; // IR 1621 Arad .. Brasov
    ir.Relatie = {1, 4, 5};
    ir.Zile = kNotSunday | kOnlyHolidays;
    ir.Perioade[1] = {dateFromYmd(2026, 5, 1), dateFromYmd(2026, 5, 31)};
    ir.MesajeTren = {2, 1};
    d.trains.push_back(train("TransbordareB", {6, 7}, {4}));
    return d;
}

TEST(TrainEditor, LoadingATrainFillsEveryPartOfTheForm) {
    EditorFixture f("editor_load", withDetails());
    // Record 2 is trains[1], IR 1621. Its MesajeTren {2, 1} shows as message 2, "Vagon de dormit",
    // then message 1.
    f.editor->InsereazaTren(2);
    const TrainForm& t = f.form();
    EXPECT_TRUE(t.inService);
    // The route line is built from Relatie {1, 4, 5}. The grid fills from row 1, and row 6 stays
    // empty after the last stop, Brasov, in row 5.
    EXPECT_EQ(t.routeLine, "Arad-Sibiu-Brasov");
    EXPECT_EQ(t.grid[1], (std::array<std::string, 3>{"Arad", "6:00", "6:02"}));
    EXPECT_EQ(t.grid[5], (std::array<std::string, 3>{"Brasov", "8:00", "8:02"}));
    EXPECT_TRUE(t.grid[6][0].empty());
    // Period 3 unused: its pickers show period 1.
    EXPECT_EQ(t.dates,
              (std::array<TDate, 6>{dateFromYmd(2025, 12, 14), dateFromYmd(2026, 12, 12),
                                    dateFromYmd(2026, 5, 1), dateFromYmd(2026, 5, 31),
                                    dateFromYmd(2025, 12, 14), dateFromYmd(2026, 12, 12)}));
    // kNotSunday clears runsOn[0] only. kOnlyHolidays ticks one box and leaves the other unticked.
    EXPECT_EQ(t.runsOn, (std::array<bool, 7>{false, true, true, true, true, true, true}));
    EXPECT_TRUE(t.onlyOnHolidays);
    EXPECT_FALSE(t.notOnHolidays);
    EXPECT_EQ(t.messages, (std::vector<std::string>{"Vagon de dormit", "Circula zilnic"}));
    EXPECT_EQ(t.memo, t.messages);
    EXPECT_EQ(t.messageText, "Vagon de dormit");
    EXPECT_EQ(f.editor->PrimMesajLiber(), 2);
}

// The default list leaves out the header and the transfer train TransbordareB. The data file list
// keeps both and starts with the header's empty name.
TEST(TrainEditor, ThePasswordListsTheFileAndTheMenuCommandOnlyNamedTrainsWithoutTransfers) {
    EditorFixture f("editor_lists", withDetails());
    EXPECT_EQ(f.form().trainList, (std::vector<std::string>{"IR 1621", "R 5611", "R 5612"}));
    f.editor->prepare(TrainListSource::DataFile);
    EXPECT_EQ(f.form().trainList,
              (std::vector<std::string>{"", "IR 1621", "R 5611", "R 5612", "TransbordareB"}));
    // The list's first item is the header record: it is the train shown.
    EXPECT_EQ(f.form().trainName, "");
    EXPECT_EQ(f.editor->NrCurent(), 1);
}

// An existing name asks whether to update it, and a yes loads it as record 3. An unknown name asks
// whether to start a new train, clears the grid and keeps the typed name.
TEST(TrainEditor, ChoosingByNameAsksAndLoadsOrStartsANewTrain) {
    EditorFixture f("editor_choose");
    f.form().trainName = "R 5611";
    f.dialogs.answers = {true};
    f.editor->chooseByName(true);
    EXPECT_EQ(f.dialogs.questions.back(), texts::askUpdateTrain("R 5611"));
    EXPECT_EQ(f.form().caption, "ACTUALIZARE BAZA DE DATE PENTRU TRENUL R 5611");
    EXPECT_EQ(f.form().grid[1][0], "Simeria H");
    EXPECT_EQ(f.editor->NrCurent(), 3);

    f.form().trainName = "IR 1";
    f.dialogs.answers = {true};
    f.editor->chooseByName(false);
    EXPECT_EQ(f.dialogs.questions.back(), texts::askNewTrain("IR 1"));
    EXPECT_EQ(f.form().caption, "INTRODUCERE TREN NOU - IR 1 - IN BAZA DE DATE");
    EXPECT_TRUE(f.form().grid[1][0].empty());
    EXPECT_EQ(f.form().trainName, "IR 1");

    f.form().trainName = "R 5612";
    // A no clears the name field instead of loading.
    f.dialogs.answers = {false};
    f.editor->chooseByName(true);
    EXPECT_EQ(f.form().trainName, "");

    f.dialogs.questions.clear();
    // A blank name is refused with a warning before any question is asked.
    f.form().trainName = " ";
    f.editor->chooseByName(true);
    EXPECT_EQ(f.dialogs.warnings.back(), texts::kBadTrainName);
    EXPECT_TRUE(f.dialogs.questions.empty());
}

// A name missing from the list is refused with a warning. A no keeps the train in the list.
TEST(TrainEditor, DeletingATrainNeedsItsNameInTheListAndAYes) {
    EditorFixture f("editor_delete");
    f.form().trainName = "IR 7";
    f.editor->deleteTrain();
    EXPECT_EQ(f.dialogs.warnings.back(), texts::unknownTrain("IR 7"));

    f.form().trainName = "R 5611";
    f.dialogs.answers = {false};
    f.editor->deleteTrain();
    EXPECT_EQ(f.editor->findTrain("R 5611"), 3);

    f.form().trainName = "R 5611";
    // The queued no was used up. This time the train leaves the editor's list, but the planner's
    // table still holds it.
    f.editor->deleteTrain();
    EXPECT_EQ(f.dialogs.questions.back(), texts::askDeleteTrain("R 5611"));
    EXPECT_EQ(f.editor->findTrain("R 5611"), 0);
    EXPECT_EQ(f.form().trainList, (std::vector<std::string>{"IR 1621", "R 5612"}));
    // The planner keeps the train until a save.
    EXPECT_EQ(f.data->timetable.Trenuri[3].Nume.str(), "R 5611");
    // The cleared form cannot be saved.
    EXPECT_FALSE(f.editor->save());
    EXPECT_EQ(f.dialogs.warnings.back(), texts::kBadTrainName);
}

// Rows are numbered 1 to kGridRows, and each holds its own number. Inserting at row 3 shifts rows
// 3 to 198 down one, so row 199 now holds "198" and the old "199" is gone.
TEST(TrainEditor, InsertAndDeleteMoveTheRowsBelowTheSelectedOne) {
    EditorFixture f("editor_rows");
    auto& g = f.form().grid;
    for (int r = 1; r <= kGridRows; ++r)
        g[static_cast<std::size_t>(r)][0] = std::to_string(r);
    f.editor->selectCell(1, 3);
    f.editor->insertRow();
    EXPECT_EQ(g[2][0], "2");
    EXPECT_TRUE(g[3][0].empty());
    EXPECT_EQ(g[4][0], "3");
    EXPECT_EQ(g[199][0], "198"); // the last row's content is lost
    // Deleting shifts rows 4 to 199 back up one but leaves row 199 as it was, so "198" is then in
    // both rows 198 and 199.
    f.editor->deleteRow();
    EXPECT_EQ(g[3][0], "3");
    EXPECT_EQ(g[198][0], "198");
    EXPECT_EQ(g[199][0], "198"); // the last row keeps its content
    f.editor->pickStation("Deva");
    EXPECT_EQ(g[3][1], "Deva"); // whatever the selected column
    // Row 0 is the header row: picking a station with it selected leaves the header text.
    f.editor->selectCell(0, 0);
    f.editor->pickStation("Arad");
    EXPECT_EQ(g[0][0], texts::kGridHeaderStation);
}

// Table slots 1 and 2 are in use, so the three typed messages get 3, 4 and 5. The picked known
// message keeps its number 2, and MesajeTren ends with 0.
TEST(TrainEditor, NewMessagesAreNumberedAfterTheMessagesInUse) {
    EditorFixture f("editor_messages");
    f.newTrain();
    f.form().messages.clear();
    for (const char* text : {"Nou 1", "Nou 2", "Nou 3"}) {
        f.form().messageText = text;
        f.editor->typeMessage();
    }
    f.editor->pickMessage("Vagon de dormit"); // a known message is no new one
    EXPECT_EQ(f.editor->MesajeNoi(), (std::vector<std::string>{"Nou 1", "Nou 2", "Nou 3"}));
    ASSERT_TRUE(f.editor->check());
    EXPECT_EQ((std::vector<int>(f.editor->TrenLucru().MesajeTren.begin(),
                                f.editor->TrenLucru().MesajeTren.begin() + 5)),
              (std::vector<int>{3, 4, 5, 2, 0}));

    // Deleting the first of the three: the other two close up and are renumbered.
    f.editor->selectMessage(0);
    // After Nou 1 is deleted, Nou 2 and Nou 3 move down to numbers 3 and 4, so no gap is left in
    // the new messages.
    f.editor->deleteMessage();
    EXPECT_EQ(f.dialogs.questions.back(), texts::askDeleteMessage("Nou 1"));
    EXPECT_EQ(f.editor->MesajeNoi(), (std::vector<std::string>{"Nou 2", "Nou 3"}));
    EXPECT_EQ(f.form().messages, (std::vector<std::string>{"Nou 2", "Nou 3", "Vagon de dormit"}));
    ASSERT_TRUE(f.editor->check());
    EXPECT_EQ(f.editor->TrenLucru().MesajeTren[0], 3);
    EXPECT_EQ(f.editor->TrenLucru().MesajeTren[1], 4);
}

// Slot 4 already holds another train's message, so only slot 3 is free. The second new message is
// refused with the full-table warning rather than written over slot 4.
TEST(TrainEditor, MessagesAreLimitedToEightPerTrainAndFreeSlotsInTheTable) {
    DataFixture d = editorFixture();
    d.messages[3] = message("Mesaj folosit de alt tren"); // slot 4; slot 3 is free
    EditorFixture f("editor_message_limits", d);
    f.newTrain();
    f.form().messageText = "Nou 1";
    f.editor->typeMessage(); // slot 3
    f.form().messageText = "Nou 2";
    f.editor->typeMessage(); // slot 4 is in use: never overwritten
    EXPECT_EQ(f.dialogs.warnings, std::vector<std::string>{"Tabela de mesaje nu mai are locuri "
                                                           "libere pentru un mesaj nou !"});
    EXPECT_EQ(f.editor->MesajeNoi(), std::vector<std::string>{"Nou 1"});

    // With eight messages on the form, both picking and typing are refused with kTooManyMessages.
    // That gives three warnings in all, and the list stays at eight.
    f.form().messages.assign(8, "Circula zilnic");
    f.editor->pickMessage("Vagon de dormit");
    f.form().messageText = "Vagon de dormit";
    f.editor->typeMessage();
    EXPECT_EQ(f.dialogs.warnings.back(), texts::kTooManyMessages);
    EXPECT_EQ(f.dialogs.warnings.size(), 3u);
    EXPECT_EQ(f.form().messages.size(), 8u);
}

// The dates are start/end pairs. Closing a start picker copies it into the later periods' starts,
// and closing an end picker into the later ends. From {1..6}, closing 0 gives {1,2,1,4,1,6}, and
// closing 5 copies nothing.
TEST(TrainEditor, DatePickersCopyForwardAndHolidayBoxesExcludeEachOther) {
    EditorFixture f("editor_dates");
    auto& d = f.form().dates;
    d = {1, 2, 3, 4, 5, 6};
    f.editor->closeDatePicker(0);
    EXPECT_EQ(d, (std::array<TDate, 6>{1, 2, 1, 4, 1, 6}));
    f.editor->closeDatePicker(1);
    EXPECT_EQ(d, (std::array<TDate, 6>{1, 2, 1, 2, 1, 2}));
    d[2] = 9;
    f.editor->closeDatePicker(2);
    EXPECT_EQ(d, (std::array<TDate, 6>{1, 2, 9, 2, 9, 2}));
    f.editor->closeDatePicker(5);
    EXPECT_EQ(d, (std::array<TDate, 6>{1, 2, 9, 2, 9, 2}));

    // Ticking one holiday box unticks the other. Unticking leaves both unticked.
    f.editor->setHolidayBox(true, true);
    f.editor->setHolidayBox(false, true);
    EXPECT_FALSE(f.form().onlyOnHolidays);
    EXPECT_TRUE(f.form().notOnHolidays);
    f.editor->setHolidayBox(false, false);
    EXPECT_FALSE(f.form().onlyOnHolidays || f.form().notOnHolidays);
}

// Filling the grid from the route line writes the path's stations from row 1 with empty times,
// including the intermediate Simeria H. Rows past the path, like row 5, stay as they were. An
// unreachable route only warns.
TEST(TrainEditor, TheRouteStationsFillTheGridFromTheFirstRow) {
    EditorFixture f("editor_route_stations");
    f.newTrain();
    f.form().grid[5] = {"keep", "1:00", "1:00"};
    f.form().routeLine = "Deva-Sibiu";
    f.editor->insertRouteStations();
    EXPECT_EQ(f.form().grid[1], (std::array<std::string, 3>{"Deva", "", ""}));
    EXPECT_EQ(f.form().grid[2][0], "Simeria H");
    EXPECT_EQ(f.form().grid[3][0], "Sibiu");
    EXPECT_EQ(f.form().grid[5][0], "keep");
    f.form().routeLine = "Deva-Constanta";
    f.editor->insertRouteStations();
    EXPECT_EQ(f.dialogs.warnings.back(), texts::kUnreachableRoute);
}

} // namespace
