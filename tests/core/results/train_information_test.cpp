#include "core/results/train_information.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

using test::utf8;
using Linii = std::vector<std::string>;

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
        retea = test::reteaCuNume({{1, "București Nord"},
                                   {2, "Ploiești Vest"},
                                   {3, "Brașov"},
                                   {4, "Sighișoara"},
                                   {5, "Cluj Napoca"},
                                   {6, "Mediaș"},
                                   {8, "Sibiu"},
                                   {9, "Avrig"}});
        mers = test::mersCu({
            test::tren("IR 1621", {{1, 0, 360}, {2, 420, 425}, {3, 540, 550}, {5, 900, 900}},
                       {1, 3, 5}, {1}),
            test::tren("R 3001", {{1, 0, 0}, {2, 50, 55}, {3, 150, 150}}, {1, 3}),
            test::tren("R 5", {{1, 0, 300}, {2, 350, 355}, {3, 400, 0}, {4, 450, 450}}, {1, 4}),
            test::tren("IC 533", {{1, 0, 600}, {5, 1000, 1000}}, {1, 2, 3, 4, 6, 5}, {2}),
            test::tren("T 1", {{8, 600, 600}, {9, 645, 645}}, {8, 9}),
            test::tren("T 1", {{9, 1430, 1430}, {8, 10, 10}}, {9, 8}),
        });
        mers->Mesaje[1].set("Tren cu rezervare obligatorie.");
        mers->Mesaje[2].set(
            "Circula zilnic, exceptand sambetele, duminicile si sarbatorile legale.");
        context.mers = mers.get();
        context.retea = retea.get();
        context.LatimeText = 485;
        context.latime = test::latimeFixa;
    }

    Linii tren(std::string_view nume, bool engleza) {
        context.Engleza = engleza;
        EXPECT_TRUE(Calcul_tren(context, nume, panou));
        return utf8(panou.linii);
    }

    std::unique_ptr<Network> retea;
    std::unique_ptr<Timetable> mers;
    ContextInformatii context;
    InformatiiPanou panou;
};

TEST_F(TrainInformation, TrainInRomanian) {
    EXPECT_EQ(
        tren("IR 1621", false),
        (Linii{"0                       INFORMAȚII   DESPRE TRENUL IR 1621", kSep,
               "4Trenul Interregio   IR 1621  circulă  pe traseul :",
               "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA", "0  ", "4Tren cu rezervare obligatorie.", kSep,
               "0     Gara                                          Ora sosire       -   plecare",
               "7     București Nord       pl. 06:00",
               "4     Ploiești Vest    sos. 07:00 -  pl. 07:05",
               "4     Brașov    sos. 09:00 -  pl. 09:10", "7     Cluj Napoca      sos. 15:00"}));
    EXPECT_EQ(panou.TrenSchita, 2);
    EXPECT_EQ(panou.CodCuloare, 4);
    EXPECT_EQ(panou.PrimaGaraTren, 1);
    EXPECT_EQ(panou.UltimaGaraTren, 5);
    EXPECT_EQ(panou.NrPaginiDreapta, 1);
    EXPECT_FALSE(panou.BaraDreapta);
}

TEST_F(TrainInformation, TrainInEnglishWritesTheFirstDepartureWithoutABlank) {
    EXPECT_EQ(
        tren("IR 1621", true),
        (Linii{
            "0                     INFORMATIONS ABOUT THE TRAIN IR 1621", kSep,
            "4The route of the Interregio train IR 1621 is :", "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA",
            "0  ", "4Tren cu rezervare obligatorie.", kSep,
            "0     Station                                       Arrival            -   Departure",
            "7     București Nord       dep.06:00",
            "4     Ploiești Vest    arr. 07:00 -  dep. 07:05",
            "4     Brașov    arr. 09:00 -  dep. 09:10", "7     Cluj Napoca      arr. 15:00"}));
}

TEST_F(TrainInformation, FirstDepartureZeroStartsAtTheSecondStopAndFromBasarab) {
    const Linii ro = tren("R 3001", false);
    ASSERT_EQ(ro.size(), 9u);
    EXPECT_EQ(ro[2], "1Trenul Regio   R 3001  circulă  pe traseul :");
    EXPECT_EQ(ro[3], "1BUCURESTI BASARAB-BRAȘOV");
    EXPECT_EQ(ro[7], "7     Ploiești Vest       pl. 00:55");
    EXPECT_EQ(ro[8], "7     Brașov      sos. 02:30");
    EXPECT_EQ(panou.PrimaGaraTren, 2);
    EXPECT_EQ(panou.UltimaGaraTren, 3);

    const Linii en = tren("R 3001", true);
    EXPECT_EQ(en[7], "7     Ploiești Vest       dep. 00:55") << "this first row keeps the blank";
}

TEST_F(TrainInformation, LaterDepartureZeroTurnsThePreviousStopIntoTheLastArrival) {
    const Linii ro = tren("R 5", false);
    EXPECT_EQ(Linii(ro.begin() + 7, ro.end()),
              (Linii{"7     București Nord       pl. 05:00", "7     Ploiești Vest      sos. 05:50",
                     "7     Sighișoara      sos. 07:30"}));
    EXPECT_EQ(ro[3], "1BUCUREȘTI NORD-SIGHIȘOARA") << "no Basarab: the first departure is not 0";
    EXPECT_EQ(panou.UltimaGaraTren, 4);
}

TEST_F(TrainInformation, RouteWrapsAfterADashAtLatimeText) {
    // 10 pixels a character: a line stays below 485 pixels, 48 characters with the digit.
    Linii ro = tren("IC 533", false);
    EXPECT_EQ(ro[3], "2BUCUREȘTI NORD-PLOIEȘTI VEST-BRAȘOV-SIGHIȘOARA-");
    EXPECT_EQ(ro[4], "2MEDIAȘ-CLUJ NAPOCA");

    // A line exactly as wide as LatimeText is not narrower: it wraps earlier.
    context.LatimeText = 470;
    ro = tren("IC 533", false);
    EXPECT_EQ(ro[3], "2BUCUREȘTI NORD-PLOIEȘTI VEST-BRAȘOV-");
    EXPECT_EQ(ro[4], "2SIGHIȘOARA-MEDIAȘ-CLUJ NAPOCA");
}

TEST_F(TrainInformation, LongMessageIsSplitOnceWhereItsPrefixReachesTheWidth) {
    const std::string mesaj =
        "Circula zilnic, exceptand sambetele, duminicile si sarbatorile legale.";
    Linii ro = tren("IC 533", false);
    // "2" + 48 characters is the first prefix that reaches 485 pixels.
    EXPECT_EQ(ro[6], "2" + mesaj.substr(0, 48));
    EXPECT_EQ(ro[7], "2" + mesaj.substr(48));
    EXPECT_EQ(ro[8], kSep);

    // Narrow: still two lines, the second wider than the panel.
    context.LatimeText = 100;
    ro = tren("IC 533", false);
    const auto primul = std::find(ro.begin(), ro.end(), "2" + mesaj.substr(0, 9));
    ASSERT_NE(primul, ro.end());
    EXPECT_EQ(*(primul + 1), "2" + mesaj.substr(9));
    EXPECT_EQ(*(primul + 2), kSep);

    // Wide: one line.
    context.LatimeText = 2000;
    ro = tren("IC 533", false);
    EXPECT_EQ(ro[5], "2" + mesaj);
}

TEST_F(TrainInformation, TransferDescribesEveryRecordOfItsName) {
    EXPECT_EQ(tren("T 1", false),
              (Linii{"0                           INFORMAȚII   DESPRE TRANSFER", kSep,
                     "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :",
                     "0SIBIU-AVRIG în circa 00:45 h", "0  ",
                     "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :",
                     "0AVRIG-SIBIU în circa 00:20 h", "0  "}));
    EXPECT_EQ(panou.TrenSchita, 7) << "the last record of that name";
    EXPECT_EQ(panou.CodCuloare, 0);
    EXPECT_EQ(panou.PrimaGaraTren, 9);
    EXPECT_EQ(panou.UltimaGaraTren, 8);

    const Linii en = tren("T 1", true);
    EXPECT_EQ(en[0], "0                        INFORMATIONS ABOUT TRANSFER");
    EXPECT_EQ(en[2], "0You have to transfer with a vehicle (Taxi, Pedestrian) between :");
    EXPECT_EQ(en[3], "0SIBIU-AVRIG in 00:45 hours");
}

TEST_F(TrainInformation, TransferContinuationLineKeepsTheStoredName) {
    context.LatimeText = 100;
    const Linii ro = tren("T 1", false);
    EXPECT_EQ(ro[3], "0SIBIU-");
    EXPECT_EQ(ro[4], "0Avrig în circa 00:45 h");
}

TEST_F(TrainInformation, UnknownTrainLeavesThePanelAsItWas) {
    tren("IR 1621", false);
    const InformatiiPanou inainte = panou;
    EXPECT_FALSE(Calcul_tren(context, "IR 9999", panou));
    EXPECT_FALSE(Calcul_tren(context, "T 99", panou));
    EXPECT_EQ(panou.linii, inainte.linii);
    EXPECT_EQ(panou.TrenSchita, inainte.TrenSchita);
}

TEST(RightPanelPages, SixteenLinesAreOnePageThenFourteenAPage) {
    const std::pair<std::size_t, int> cazuri[] = {{0, 1},  {1, 1},  {16, 1}, {17, 2},
                                                  {28, 2}, {29, 3}, {42, 3}, {43, 4}};
    for (const auto& [linii, pagini] : cazuri)
        EXPECT_EQ(numarPaginiDreapta(linii), pagini) << linii;
}

class ConnectionInformation : public TrainInformation {
  protected:
    void SetUp() override {
        TrainInformation::SetUp();
        tabela = std::make_unique<ConnectionTable>();
        tabela->Legaturi[0] = test::legatura({{1, "IR 1621", 360}, {3, "IR 1621", 540, 200}});
        tabela->Legaturi[1] = test::legatura({{1, "IR 1621", 360},
                                              {3, "IR 1621", 540, 200},
                                              {3, "R 3001", 560},
                                              {2, "R 3001", 600, 80}});
        tabela->Legaturi[2] = test::legatura({{1, "R 9999", 360},
                                              {3, "R 9999", 540, 200},
                                              {3, "IR 1621", 560},
                                              {5, "IR 1621", 900, 300}});
        tabela->Legaturi[3] = test::legatura({{1, "IR 1621", 360},
                                              {3, "IR 1621", 540, 200},
                                              {3, "IR 1621", 560},
                                              {5, "IR 1621", 900, 300}});
        tabela->NrLegaturi = 4;
        tabela->LegaturaOptima = 1;
    }

    Linii legatura(int n, bool engleza, bool modInformatii = false) {
        context.Engleza = engleza;
        Calcul_trenuri(context, *tabela, n, TimpMinim(*tabela), modInformatii, panou);
        return utf8(panou.linii);
    }

    std::unique_ptr<ConnectionTable> tabela;
};

TEST_F(ConnectionInformation, BestConnectionHeaderWithItsDuration) {
    EXPECT_EQ(TimpMinim(*tabela), 180);
    EXPECT_EQ(legatura(1, false),
              (Linii{"0                     LEGĂTURA  OPTIMĂ  ESTE Nr. 1 (3 h 0 min.)", kSep,
                     "4Trenul Interregio   IR 1621  circulă  pe traseul :",
                     "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA", "0  ", "4Tren cu rezervare obligatorie.",
                     kSep}));
    EXPECT_EQ(legatura(1, true)[0],
              "0                    THE BEST CONNECTION IS No 1 (3 h 0 min.)");
}

TEST_F(ConnectionInformation, OtherConnectionDescribesEachTrainOfItsLegs) {
    EXPECT_EQ(legatura(2, true),
              (Linii{"0          INFORMATIONS ABOUT THE CONNECTION No 2", kSep,
                     "4The route of the Interregio train IR 1621  is  :",
                     "4BUCUREȘTI NORD-BRAȘOV-CLUJ NAPOCA", "0  ", "4Tren cu rezervare obligatorie.",
                     kSep, "1The route of the Regio train R 3001  is  :",
                     "1BUCURESTI BASARAB-BRAȘOV", "0  ", kSep}));
    EXPECT_EQ(legatura(2, false)[0], "0                     INFORMAȚII   DESPRE LEGATURA Nr. 2");
}

TEST_F(ConnectionInformation, UnknownTrainAddsNothingAndARepeatedTrainIsDescribedTwice) {
    const Linii treiLinii = legatura(3, false);
    EXPECT_EQ(treiLinii.size(), 2u + 5u);
    EXPECT_EQ(treiLinii[2], "4Trenul Interregio   IR 1621  circulă  pe traseul :");

    const Linii patru = legatura(4, false);
    EXPECT_EQ(patru.size(), 2u + 10u);
    EXPECT_EQ(patru[2], patru[7]);
}

TEST_F(ConnectionInformation, NoHeaderWithoutABestConnectionOrInInformationMode) {
    EXPECT_EQ(legatura(2, false, true)[0], "4Trenul Interregio   IR 1621  circulă  pe traseul :");
    tabela->LegaturaOptima = 0;
    EXPECT_EQ(legatura(2, false)[0], "4Trenul Interregio   IR 1621  circulă  pe traseul :");
    EXPECT_TRUE(legatura(0, false).empty());
    EXPECT_TRUE(legatura(5, false).empty()) << "a number past the table describes nothing";
}

TEST_F(ConnectionInformation, SixteenLinesAreOnePageSeventeenTwo) {
    panou.TrenSchita = 3;
    tabela->Legaturi[4] = test::legatura({{1, "IC 533", 600},
                                          {5, "IC 533", 1000, 400},
                                          {5, "IC 533", 1005},
                                          {1, "IC 533", 1300, 400}});
    tabela->Legaturi[5] = test::legatura({{1, "IR 1621", 360},
                                          {3, "IR 1621", 540, 200},
                                          {3, "IR 1621", 560},
                                          {5, "IR 1621", 900, 300},
                                          {5, "IR 1621", 920},
                                          {2, "IR 1621", 990, 10}});
    tabela->NrLegaturi = 6;
    ASSERT_EQ(legatura(5, false).size(), 16u);
    EXPECT_EQ(panou.NrPaginiDreapta, 1);
    EXPECT_FALSE(panou.BaraDreapta);
    ASSERT_EQ(legatura(6, false).size(), 17u);
    EXPECT_EQ(panou.NrPaginiDreapta, 2);
    EXPECT_TRUE(panou.BaraDreapta);
    EXPECT_EQ(panou.TrenSchita, 3) << "only the window resets the sketch's train";
}

} // namespace
} // namespace kalvinor
