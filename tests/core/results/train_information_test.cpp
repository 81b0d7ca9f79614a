/*
 * Tests the text of the right-hand information panel: Calcul_tren for a train or a transfer,
 * Calcul_trenuri for the trains of a connection, and rightPageCount for the page count. Each panel
 * line starts with a digit; on a train's description lines this digit matches the train's
 * CodCuloare. Lines wrap at LatimeText pixels as measured by proportionalWidth. Each call
 * overwrites the shared panel, so later checks read what the last call left there.
 */
#include "core/results/train_information.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using test::utf8;
using Lines = std::vector<std::string>;

// This is the separator line as the panel stores it, leading digit 0 included.
const std::string kSep = "0_________________________________________________________";

// Stations and trains (times in minutes after midnight):
//   IR 1621  București Nord 06:00 - Ploiești Vest 07:00/07:05 - Brașov 09:00/09:10 - Cluj Napoca
//   15:00 R 3001   București Nord departs 0 - Ploiești Vest 00:50/00:55 - Brașov 02:30 R 5
//   București Nord 05:00 - Ploiești Vest 05:50/05:55 - Brașov departs 0 - Sighișoara 07:30 IC 533
//   a long relation through six stations T 1      Sibiu → Avrig in 45 minutes, and a second record
//   Avrig → Sibiu across midnight
class TrainInformation : public ::testing::Test {
  protected:
    void SetUp() override {
        network = test::namedNetwork({{1, "București Nord"},
                                      {2, "Ploiești Vest"},
                                      {3, "Brașov"},
                                      {4, "Sighișoara"},
                                      {5, "Cluj Napoca"},
                                      {6, "Mediaș"},
                                      {8, "Sibiu"},
                                      {9, "Avrig"}});
        // From index 2 the trains are IR 1621, R 3001, R 5, IC 533, then the two T 1 transfer
        // records at 6 and 7.
        timetable = test::timetableWith({
            test::train("IR 1621", {{1, 0, 360}, {2, 420, 425}, {3, 540, 550}, {5, 900, 900}},
                        {1, 3, 5}, {1}),
            test::train("R 3001", {{1, 0, 0}, {2, 50, 55}, {3, 150, 150}}, {1, 3}),
            test::train("R 5", {{1, 0, 300}, {2, 350, 355}, {3, 400, 0}, {4, 450, 450}}, {1, 4}),
            test::train("IC 533", {{1, 0, 600}, {5, 1000, 1000}}, {1, 2, 3, 4, 6, 5}, {2}),
            test::train("T 1", {{8, 600, 600}, {9, 645, 645}}, {8, 9}),
            test::train("T 1", {{9, 1430, 1430}, {8, 10, 10}}, {9, 8}),
        });
        // Messages 1 and 2 are the ones IR 1621 and IC 533 list.
        timetable->Mesaje[1].set("Tren cu rezervare obligatorie.");
        timetable->Mesaje[2].set(
            "Circula zilnic, exceptand sambetele, duminicile si sarbatorile legale.");
        context.timetable = timetable.get();
        context.network = network.get();
        // Lines may be up to 485 pixels wide, measured at 10 a character and 4 a blank.
        context.LatimeText = 485;
        context.width = test::proportionalWidth;
    }

    Lines train(std::string_view name, bool english) {
        context.Engleza = english;
        // Selects the language and requires Calcul_tren to find the name; returns the panel's
        // lines in UTF-8.
        EXPECT_TRUE(Calcul_tren(context, name, panel));
        return utf8(panel.lines);
    }

    std::unique_ptr<Network> network;
    std::unique_ptr<Timetable> timetable;
    InformationContext context;
    PanelInformation panel;
};

TEST_F(TrainInformation, TrainInRomanian) {
    EXPECT_EQ(
        train("IR 1621", false),
        (Lines{"0                       INFORMAȚII   DESPRE TRENUL IR 1621", kSep,
               "4Trenul Interregio   IR 1621  circulă  pe traseul :",
               "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA", "0  ", "4Tren cu rezervare obligatorie.", kSep,
               "0     Gara                                          Ora sosire       -   plecare",
               "7     București Nord       pl. 06:00",
               "4     Ploiești Vest    sos. 07:00 -  pl. 07:05",
               "4     Brașov    sos. 09:00 -  pl. 09:10", "7     Cluj Napoca      sos. 15:00"}));
    // TrenSchita is the train's index, 2. The first and last stations are 1 and 5, and twelve
    // lines fit one page, so no scroll bar is shown.
    EXPECT_EQ(panel.TrenSchita, 2);
    EXPECT_EQ(panel.CodCuloare, 4);
    EXPECT_EQ(panel.PrimaGaraTren, 1);
    EXPECT_EQ(panel.UltimaGaraTren, 5);
    EXPECT_EQ(panel.NrPaginiDreapta, 1);
    EXPECT_FALSE(panel.BaraDreapta);
}

TEST_F(TrainInformation, TrainInEnglishWritesTheFirstDepartureWithoutABlank) {
    EXPECT_EQ(
        train("IR 1621", true),
        (Lines{
            "0                     INFORMATIONS ABOUT THE TRAIN IR 1621", kSep,
            "4The route of the Interregio train IR 1621 is :", "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA",
            "0  ", "4Tren cu rezervare obligatorie.", kSep,
            // One leading blank goes: the header is just too wide for the panel.
            "0    Station                                       Arrival            -   Departure",
            "7     București Nord       dep.06:00",
            "4     Ploiești Vest    arr. 07:00 -  dep. 07:05",
            "4     Brașov    arr. 09:00 -  dep. 09:10", "7     Cluj Napoca      arr. 15:00"}));
}

TEST_F(TrainInformation, FirstDepartureZeroStartsAtTheSecondStopAndFromBasarab) {
    const Lines ro = train("R 3001", false);
    ASSERT_EQ(ro.size(), 9u);
    // București Nord departs at 0, so the rows start at Ploiești Vest (PrimaGaraTren 2), the
    // route's first station is written BUCURESTI BASARAB, and the colour digit is 1.
    EXPECT_EQ(ro[2], "1Trenul Regio   R 3001  circulă  pe traseul :");
    EXPECT_EQ(ro[3], "1BUCURESTI BASARAB-BRAȘOV");
    EXPECT_EQ(ro[7], "7     Ploiești Vest       pl. 00:55");
    EXPECT_EQ(ro[8], "7     Brașov      sos. 02:30");
    EXPECT_EQ(panel.PrimaGaraTren, 2);
    EXPECT_EQ(panel.UltimaGaraTren, 3);

    const Lines en = train("R 3001", true);
    EXPECT_EQ(en[7], "7     Ploiești Vest       dep. 00:55") << "this first row keeps the blank";
}

TEST_F(TrainInformation, LaterDepartureZeroTurnsThePreviousStopIntoTheLastArrival) {
    const Lines ro = train("R 5", false);
    // Brașov departs at 0 and gets no row. Ploiești Vest before it shows only its arrival, in the
    // end-row colour 7, and Sighișoara still closes the list as station 4.
    EXPECT_EQ(Lines(ro.begin() + 7, ro.end()),
              (Lines{"7     București Nord       pl. 05:00", "7     Ploiești Vest      sos. 05:50",
                     "7     Sighișoara      sos. 07:30"}));
    EXPECT_EQ(ro[3], "1BUCUREȘTI NORD-SIGHIȘOARA") << "no Basarab: the first departure is not 0";
    EXPECT_EQ(panel.UltimaGaraTren, 4);
}

TEST_F(TrainInformation, RouteWrapsAfterADashAtLatimeText) {
    // 10 pixels a character, 4 a blank: a line, with its "-", stays below 485 pixels.
    Lines ro = train("IC 533", false);
    // The text of this line measures 458 pixels, 45 characters and 2 blanks; adding MEDIAȘ- would
    // take it to 528.
    EXPECT_EQ(ro[3], "2BUCUREȘTI NORD-PLOIEȘTI VEST-BRAȘOV-SIGHIȘOARA-");
    EXPECT_EQ(ro[4], "2MEDIAȘ-CLUJ NAPOCA");

    // A line exactly as wide as LatimeText is not narrower: it wraps earlier.
    context.LatimeText = 468;
    ro = train("IC 533", false);
    EXPECT_EQ(ro[3], "2BUCUREȘTI NORD-PLOIEȘTI VEST-BRAȘOV-");
    EXPECT_EQ(ro[4], "2SIGHIȘOARA-MEDIAȘ-CLUJ NAPOCA");
}

TEST_F(TrainInformation, LongMessageWrapsAtBlanksOnAsManyLinesAsItNeeds) {
    const std::string message =
        "Circula zilnic, exceptand sambetele, duminicile si sarbatorile legale.";
    Lines ro = train("IC 533", false);
    // The longest start below 485 pixels ends inside "sarbatorile": the line
    // breaks at the blank before it, which goes.
    EXPECT_EQ(ro[6], "2Circula zilnic, exceptand sambetele, duminicile si");
    EXPECT_EQ(ro[7], "2sarbatorile legale.");
    EXPECT_EQ(ro[8], kSep);

    // Narrow: every line fits, dates and words whole; a word wider than the
    // line alone is cut between characters.
    context.LatimeText = 100;
    ro = train("IC 533", false);
    const auto first = std::find(ro.begin(), ro.end(), "2Circula");
    ASSERT_NE(first, ro.end());
    // At 100 pixels a line holds at most eight letters, so the nine-letter exceptand is cut after
    // exceptan and continues with d.
    EXPECT_EQ(Lines(first, first + 9),
              (Lines{"2Circula", "2zilnic,", "2exceptan", "2d", "2sambetel", "2e,", "2duminici",
                     "2le si", "2sarbator"}));

    // Wide: one line.
    context.LatimeText = 2000;
    ro = train("IC 533", false);
    EXPECT_EQ(ro[5], "2" + message);
}

TEST_F(TrainInformation, TransferDescribesEveryRecordOfItsName) {
    // Each record of the name gets its own block ending in "0  ". The durations come from the
    // times: 645 − 600 = 45 minutes, and across midnight 1440 − 1430 + 10 = 20.
    EXPECT_EQ(train("T 1", false),
              (Lines{"0                           INFORMAȚII   DESPRE TRANSFER", kSep,
                     // Too wide for one line: broken at a blank.
                     "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.)",
                     "0între garile :", "0SIBIU-AVRIG în circa 00:45 h", "0  ",
                     "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.)",
                     "0între garile :", "0AVRIG-SIBIU în circa 00:20 h", "0  "}));
    EXPECT_EQ(panel.TrenSchita, 7) << "the last record of that name";
    EXPECT_EQ(panel.CodCuloare, 0);
    // The first and last stations come from the last record, Avrig to Sibiu.
    EXPECT_EQ(panel.PrimaGaraTren, 9);
    EXPECT_EQ(panel.UltimaGaraTren, 8);

    const Lines en = train("T 1", true);
    EXPECT_EQ(en[0], "0                        INFORMATIONS ABOUT TRANSFER");
    EXPECT_EQ(en[2], "0You have to transfer with a vehicle (Taxi,");
    EXPECT_EQ(en[3], "0Pedestrian) between :");
    EXPECT_EQ(en[4], "0SIBIU-AVRIG in 00:45 hours");
}

TEST_F(TrainInformation, TransferContinuationLineKeepsTheStoredName) {
    context.LatimeText = 100;
    const Lines ro = train("T 1", false);
    const auto sibiu = std::find(ro.begin(), ro.end(), "0SIBIU-");
    ASSERT_NE(sibiu, ro.end());
    // The line breaks after SIBIU-, and the continuation starts with the name as the network
    // stores it, not in capitals.
    EXPECT_EQ((sibiu + 1)->substr(0, 6), "0Avrig");
}

TEST_F(TrainInformation, UnknownTrainLeavesThePanelAsItWas) {
    train("IR 1621", false);
    const PanelInformation before = panel;
    // Neither name matches a record, so Calcul_tren returns false and the panel keeps the lines
    // and TrenSchita of the IR 1621 call.
    EXPECT_FALSE(Calcul_tren(context, "IR 9999", panel));
    EXPECT_FALSE(Calcul_tren(context, "T 99", panel));
    EXPECT_EQ(panel.lines, before.lines);
    EXPECT_EQ(panel.TrenSchita, before.TrenSchita);
}

TEST(RightPanelPages, SixteenLinesAreOnePageThenFourteenAPage) {
    // Sixteen lines make one page and each further page holds fourteen: 17 to 28 lines is two
    // pages, 29 to 42 is three, and 43 is four. Zero lines still count as one page.
    const std::pair<std::size_t, int> cases[] = {{0, 1},  {1, 1},  {16, 1}, {17, 2},
                                                 {28, 2}, {29, 3}, {42, 3}, {43, 4}};
    for (const auto& [lines, pages] : cases)
        EXPECT_EQ(rightPageCount(lines), pages) << lines;
}

class ConnectionInformation : public TrainInformation {
  protected:
    void SetUp() override {
        TrainInformation::SetUp();
        table = std::make_unique<ConnectionTable>();
        // Connection 1 is direct on IR 1621, 360 to 540. Connection 2 changes to R 3001,
        // connection 3 starts with a train the timetable lacks, and connection 4 rides IR 1621
        // twice.
        table->Legaturi[0] = test::connection({{1, "IR 1621", 360}, {3, "IR 1621", 540, 200}});
        table->Legaturi[1] = test::connection({{1, "IR 1621", 360},
                                               {3, "IR 1621", 540, 200},
                                               {3, "R 3001", 560},
                                               {2, "R 3001", 600, 80}});
        table->Legaturi[2] = test::connection({{1, "R 9999", 360},
                                               {3, "R 9999", 540, 200},
                                               {3, "IR 1621", 560},
                                               {5, "IR 1621", 900, 300}});
        table->Legaturi[3] = test::connection({{1, "IR 1621", 360},
                                               {3, "IR 1621", 540, 200},
                                               {3, "IR 1621", 560},
                                               {5, "IR 1621", 900, 300}});
        table->NrLegaturi = 4;
        table->LegaturaOptima = 1;
    }

    Lines connection(int n, bool english, bool informationMode = false) {
        context.Engleza = english;
        // Connection numbers count from 1. The fourth argument is the table's TimpMinim, and the
        // fifth sets information mode.
        Calcul_trenuri(context, *table, n, TimpMinim(*table), informationMode, panel);
        return utf8(panel.lines);
    }

    std::unique_ptr<ConnectionTable> table;
};

TEST_F(ConnectionInformation, BestConnectionHeaderWithItsDuration) {
    // 180 is connection 1's 540 − 360 minutes, which the header shows as 3 h 0 min.
    EXPECT_EQ(TimpMinim(*table), 180);
    EXPECT_EQ(connection(1, false),
              (Lines{"0                     LEGĂTURA  OPTIMĂ  ESTE Nr. 1 (3 h 0 min.)", kSep,
                     "4Trenul Interregio   IR 1621  circulă  pe traseul :",
                     "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA", "0  ", "4Tren cu rezervare obligatorie.",
                     kSep}));
    EXPECT_EQ(connection(1, true)[0],
              "0                    THE BEST CONNECTION IS No 1 (3 h 0 min.)");
}

TEST_F(ConnectionInformation, OtherConnectionDescribesEachTrainOfItsLegs) {
    // Connection 2 is not the best, so its header names it by number. Each train block ends with
    // the separator, and R 3001 has no message line.
    EXPECT_EQ(connection(2, true),
              (Lines{"0          INFORMATIONS ABOUT THE CONNECTION No 2", kSep,
                     "4The route of the Interregio train IR 1621  is  :",
                     "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA", "0  ", "4Tren cu rezervare obligatorie.",
                     kSep, "1The route of the Regio train R 3001  is  :",
                     "1BUCURESTI BASARAB-BRAȘOV", "0  ", kSep}));
    EXPECT_EQ(connection(2, false)[0], "0                     INFORMAȚII   DESPRE LEGATURA Nr. 2");
}

TEST_F(ConnectionInformation, UnknownTrainAddsNothingAndARepeatedTrainIsDescribedTwice) {
    const Lines threeLines = connection(3, false);
    // R 9999 is not in the timetable, so only IR 1621's five lines follow the two header lines. In
    // connection 4 the same train's block appears twice, ten lines in all.
    EXPECT_EQ(threeLines.size(), 2u + 5u);
    EXPECT_EQ(threeLines[2], "4Trenul Interregio   IR 1621  circulă  pe traseul :");

    const Lines four = connection(4, false);
    EXPECT_EQ(four.size(), 2u + 10u);
    EXPECT_EQ(four[2], four[7]);
}

TEST_F(ConnectionInformation, NoHeaderWithoutABestConnectionOrInInformationMode) {
    // Information mode drops the header, and so does a table without a best connection. Connection
    // numbers 0 and 5 are outside the four rows and describe nothing.
    EXPECT_EQ(connection(2, false, true)[0], "4Trenul Interregio   IR 1621  circulă  pe traseul :");
    table->LegaturaOptima = 0;
    EXPECT_EQ(connection(2, false)[0], "4Trenul Interregio   IR 1621  circulă  pe traseul :");
    EXPECT_TRUE(connection(0, false).empty());
    EXPECT_TRUE(connection(5, false).empty()) << "a number past the table describes nothing";
}

TEST_F(ConnectionInformation, SixteenLinesAreOnePageSeventeenTwo) {
    panel.TrenSchita = 3;
    table->Legaturi[4] = test::connection({{1, "IC 533", 600},
                                           {5, "IC 533", 1000, 400},
                                           {5, "IC 533", 1005},
                                           {1, "IC 533", 1300, 400}});
    table->Legaturi[5] = test::connection({{1, "IR 1621", 360},
                                           {3, "IR 1621", 540, 200},
                                           {3, "IR 1621", 560},
                                           {5, "IR 1621", 900, 300},
                                           {5, "IR 1621", 920},
                                           {2, "IR 1621", 990, 10}});
    table->NrLegaturi = 6;
    // Connection 5 gives two IC 533 blocks of seven lines each, wrapped route and message
    // included, plus the two header lines: 16. Connection 6 gives three IR 1621 blocks of five
    // lines each plus two: 17.
    ASSERT_EQ(connection(5, false).size(), 16u);
    EXPECT_EQ(panel.NrPaginiDreapta, 1);
    EXPECT_FALSE(panel.BaraDreapta);
    ASSERT_EQ(connection(6, false).size(), 17u);
    EXPECT_EQ(panel.NrPaginiDreapta, 2);
    EXPECT_TRUE(panel.BaraDreapta);
    EXPECT_EQ(panel.TrenSchita, 3) << "only the window resets the sketch's train";
}

} // namespace
} // namespace kalvinor
