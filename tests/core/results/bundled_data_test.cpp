// The texts of real trains and connections of the bundled data directory.

#include "core/data/startup.h"
#include "core/dialogs/relation_query.h"
#include "core/results/connections_page.h"
#include "core/results/page_texts.h"
#include "core/results/route_preparation.h"
#include "core/results/station_board.h"
#include "core/results/train_category.h"
#include "core/results/train_information.h"
#include "core/results/train_list.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "core/routing/search_options.h"
#include "results_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace kalvinor {
namespace {

namespace fs = std::filesystem;
using test::utf8;
using Linii = std::vector<std::string>;

const TDate kZiDeLucru = 46037; // Thursday 15 January 2026, inside the 2025-26 timetable

class BundledData : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const fs::path sursa = KALVINOR_BUNDLED_DATA_DIR;
        if (!fs::exists(sursa / "TREN1.DAT")) return;
        // Start-up may rename timetable files: work on a copy.
        copie = fs::temp_directory_path() / ("kalvinor_results_" + std::to_string(::getpid()));
        fs::remove_all(copie);
        fs::copy(sursa, copie, fs::copy_options::recursive);
        date = std::make_unique<LoadedData>();
        StartupOptions optiuni;
        optiuni.CaleDate = copie;
        optiuni.today = [] { return kZiDeLucru; };
        const StartupReport raport = runStartup(*date, optiuni);
        if (raport.error) {
            eroare = raport.error->text();
            date.reset();
        }
    }
    static void TearDownTestSuite() {
        date.reset();
        if (!copie.empty()) fs::remove_all(copie);
    }

    void SetUp() override {
        if (!eroare.empty()) FAIL() << eroare;
        if (!date) GTEST_SKIP() << "no bundled data directory yet";
        context.mers = &date->mers;
        context.retea = &date->retea;
        context.LatimeText = date->ecran.LatimeText;
        context.latime = test::latimeFixa;
    }

    // The first train in service accepted by `conditie`; 0 when none.
    template <typename F> static std::uint16_t primulTren(F conditie) {
        for (int i = 2; i <= date->mers.NrTrenuri; ++i) {
            const TTren& t = date->mers.Trenuri[static_cast<std::size_t>(i)];
            if (t.Stare != 0 && !t.Nume.empty() && conditie(t))
                return static_cast<std::uint16_t>(i);
        }
        return 0;
    }
    static std::size_t opriri(const TTren& t) {
        std::size_t k = 0;
        while (k < t.Gari.size() && t.Gari[k] != 0)
            ++k;
        return k;
    }
    static std::size_t nrMesaje(const TTren& t) {
        std::size_t n = 0;
        for (std::uint16_t m : t.MesajeTren)
            n += m != 0;
        return n;
    }
    static std::size_t nrRelatie(const TTren& t) {
        std::size_t n = 0;
        for (std::uint16_t r : t.Relatie)
            n += r != 0;
        return n;
    }
    std::u16string nume(std::uint16_t gara) const { return date->retea.NumeGariW[gara]; }

    // The full route as one text: the relation's upper-case names joined by "-".
    std::u16string traseuIntreg(const TTren& t) const {
        std::u16string s;
        for (std::uint16_t r : t.Relatie) {
            if (r == 0) continue;
            if (!s.empty()) s += u'-';
            s += laMajuscule(nume(r));
        }
        return s;
    }

    // Route lines are narrower than LatimeText unless one name alone is wider,
    // each ends where the next name would have reached it, and together they
    // spell the whole route.
    void verificaTraseu(const std::vector<std::u16string>& linii, char16_t d,
                        const std::u16string& intreg) {
        std::u16string lipit;
        for (std::size_t i = 0; i < linii.size(); ++i) {
            ASSERT_FALSE(linii[i].empty());
            EXPECT_EQ(linii[i][0], d);
            const std::u16string text = linii[i].substr(1);
            lipit += text;
            if (i + 1 < linii.size()) {
                ASSERT_EQ(text.back(), u'-') << utf8(text);
                const std::u16string urmator = linii[i + 1].substr(1, linii[i + 1].find(u'-') - 1);
                EXPECT_GE(test::latimeFixa(linii[i] + urmator), context.LatimeText)
                    << utf8(linii[i]);
            }
            if (text.find(u'-') != std::u16string::npos && i + 1 == linii.size()) {
                EXPECT_LT(test::latimeFixa(linii[i]), context.LatimeText) << utf8(linii[i]);
            }
        }
        EXPECT_EQ(utf8(lipit), utf8(intreg));
    }

    static inline std::unique_ptr<LoadedData> date;
    static inline fs::path copie;
    static inline std::string eroare;
    ContextInformatii context;
    InformatiiPanou panou;
};

TEST_F(BundledData, TrainWithMessagesInBothLanguages) {
    const std::uint16_t index = primulTren([](const TTren& t) {
        return t.Nume.view().substr(0, 3) == "IR " && nrMesaje(t) > 0 && nrRelatie(t) >= 3 &&
               t.Plecari[0] != 0;
    });
    ASSERT_NE(index, 0) << "an Interregio train with messages";
    const TTren& tren = date->mers.Trenuri[index];
    const std::string numeTren = tren.Nume.str();
    const std::size_t k = opriri(tren);

    for (const bool engleza : {false, true}) {
        context.Engleza = engleza;
        ASSERT_TRUE(Calcul_tren(context, numeTren, panou));
        const Linii l = utf8(panou.linii);
        EXPECT_EQ(l[0], engleza ? "0                     INFORMATIONS ABOUT THE TRAIN " + numeTren
                                : "0                       INFORMAȚII   DESPRE TRENUL " + numeTren);
        EXPECT_EQ(l[2], engleza ? "4The route of the Interregio train " + numeTren + " is :"
                                : "4Trenul Interregio   " + numeTren + "  circulă  pe traseul :");
        // Route lines up to the empty line, then the messages up to the separator.
        const auto gol = std::find(l.begin(), l.end(), "0  ");
        ASSERT_NE(gol, l.end());
        const std::size_t liniiTraseu = static_cast<std::size_t>(gol - l.begin()) - 3;
        verificaTraseu(
            {panou.linii.begin() + 3, panou.linii.begin() + 3 + static_cast<long>(liniiTraseu)},
            u'4', traseuIntreg(tren));
        const auto separator = std::find(gol, l.end(), std::string(utf8(kSeparator)));
        ASSERT_NE(separator, l.end());
        EXPECT_GE(static_cast<std::size_t>(separator - gol - 1), nrMesaje(tren));
        EXPECT_LE(static_cast<std::size_t>(separator - gol - 1), 2 * nrMesaje(tren));

        // Timetable: header, then one row per stop, purple first and last rows.
        const std::vector<std::string> orar(separator + 2, l.end());
        ASSERT_EQ(orar.size(), k);
        EXPECT_EQ(orar.front(), "7     " + utf8(nume(tren.Gari[0])) +
                                    (engleza ? "       dep." : "       pl. ") +
                                    utf8(oraText(tren.Plecari[0])));
        EXPECT_EQ(orar.back(), "7     " + utf8(nume(tren.Gari[k - 1])) +
                                   (engleza ? "      arr. " : "      sos. ") +
                                   utf8(oraText(tren.Sosiri[k - 1])));
        for (std::size_t i = 1; i + 1 < k; ++i)
            EXPECT_EQ(orar[i],
                      "4     " + utf8(nume(tren.Gari[i])) + (engleza ? "    arr. " : "    sos. ") +
                          utf8(oraText(tren.Sosiri[i])) + (engleza ? " -  dep. " : " -  pl. ") +
                          utf8(oraText(tren.Plecari[i])));
        EXPECT_EQ(panou.TrenSchita, index);
        EXPECT_EQ(panou.CodCuloare, 4);
        EXPECT_EQ(panou.PrimaGaraTren, tren.Gari[0]);
        EXPECT_EQ(panou.UltimaGaraTren, tren.Gari[k - 1]);
        EXPECT_EQ(panou.NrPaginiDreapta, numarPaginiDreapta(l.size()));
    }
}

TEST_F(BundledData, LongRouteWrapsAndLongMessageSplitsAtLatimeText) {
    context.LatimeText = 300; // 30 characters of the fixed-width measure
    const std::uint16_t index = primulTren([&](const TTren& t) {
        if (nrRelatie(t) < 3 || esteTransbordare(t.Nume.view())) return false;
        bool mesajLung = false;
        for (std::uint16_t m : t.MesajeTren)
            if (m != 0 && date->mers.Mesaje[m].length() >= 30) mesajLung = true;
        return mesajLung && test::latimeFixa(traseuIntreg(t)) + 10 >= 300;
    });
    ASSERT_NE(index, 0) << "a train with a long route and a long message";
    const TTren& tren = date->mers.Trenuri[index];
    const char16_t d = static_cast<char16_t>(u'0' + categorieTren(tren.Nume.view()).cifra);
    ASSERT_TRUE(Calcul_tren(context, tren.Nume.view(), panou));
    const auto& l = panou.linii;
    const auto gol = std::find(l.begin(), l.end(), u"0  ");
    ASSERT_NE(gol, l.end());
    std::vector<std::u16string> traseu(l.begin() + 3, gol);
    EXPECT_GE(traseu.size(), 2u);
    std::u16string intreg = traseuIntreg(tren);
    if (tren.Plecari[0] == 0 &&
        laMajuscule(nume(tren.Relatie[0])).find(u"NORD") != std::u16string::npos)
        intreg = u"BUCURESTI BASARAB" + intreg.substr(intreg.find(u'-'));
    verificaTraseu(traseu, d, intreg);

    // Each message: one line narrower than the width, or split once where the
    // prefix reaches it.
    auto linie = gol + 1;
    for (std::uint16_t m : tren.MesajeTren) {
        if (m == 0) continue;
        const std::u16string text = dinOctetiLatin1(date->mers.Mesaje[m].view());
        ASSERT_NE(linie, l.end());
        if (test::latimeFixa(d + text) < 300) {
            EXPECT_EQ(*linie++, d + text);
            continue;
        }
        const std::size_t prefix = 29; // "d" + 29 characters reach 300 pixels
        EXPECT_EQ(utf8(*linie++), utf8(d + text.substr(0, prefix)));
        if (text.size() > prefix) {
            EXPECT_EQ(utf8(*linie++), utf8(d + text.substr(prefix)));
        }
    }
    EXPECT_EQ(*linie, kSeparator);
}

TEST_F(BundledData, FirstDepartureZeroStartsTheTimetableAtTheSecondStop) {
    // A real train that departs at 0; when the data has none, a copy of the
    // timetable where the first Interregio train does.
    auto mers = std::make_unique<Timetable>(date->mers);
    std::uint16_t index = primulTren([](const TTren& t) {
        return t.Plecari[0] == 0 && opriri(t) >= 3 && !esteTransbordare(t.Nume.view());
    });
    if (index == 0) {
        index = primulTren(
            [](const TTren& t) { return t.Nume.view().substr(0, 3) == "IR " && opriri(t) >= 3; });
        ASSERT_NE(index, 0);
        mers->Trenuri[index].Plecari[0] = 0;
    }
    context.mers = mers.get();
    const TTren& tren = mers->Trenuri[index];
    const std::size_t k = opriri(tren);
    for (const bool engleza : {false, true}) {
        context.Engleza = engleza;
        ASSERT_TRUE(Calcul_tren(context, tren.Nume.view(), panou));
        const Linii l = utf8(panou.linii);
        const auto antetOrar = std::find_if(l.begin(), l.end(), [](const std::string& x) {
            return x.rfind("0     Gara", 0) == 0 || x.rfind("0     Station", 0) == 0;
        });
        ASSERT_NE(antetOrar, l.end());
        const std::vector<std::string> orar(antetOrar + 1, l.end());
        ASSERT_EQ(orar.size(), k - 1) << "the first stop is not listed";
        EXPECT_EQ(orar.front(), "7     " + utf8(nume(tren.Gari[1])) +
                                    (engleza ? "       dep. " : "       pl. ") +
                                    utf8(oraText(tren.Plecari[1])));
        EXPECT_EQ(panou.PrimaGaraTren, tren.Gari[1]);
        const bool nord = laMajuscule(nume(tren.Relatie[0])).find(u"NORD") != std::u16string::npos;
        EXPECT_EQ(
            l[3].rfind(nord ? "BUCURESTI BASARAB" : utf8(laMajuscule(nume(tren.Relatie[0]))), 1),
            1u)
            << l[3];
    }
}

TEST_F(BundledData, TransferBetweenTwoStations) {
    const std::uint16_t index =
        primulTren([](const TTren& t) { return esteTransbordare(t.Nume.view()); });
    if (index == 0) GTEST_SKIP() << "the bundled timetable has no transfer";
    const TTren& tren = date->mers.Trenuri[index];
    std::size_t inregistrari = 0;
    for (int i = 1; i <= date->mers.NrTrenuri; ++i)
        inregistrari += date->mers.Trenuri[static_cast<std::size_t>(i)].Nume == tren.Nume;

    context.Engleza = false;
    ASSERT_TRUE(Calcul_tren(context, tren.Nume.view(), panou));
    const Linii ro = utf8(panou.linii);
    ASSERT_EQ(ro.size(), 2 + 3 * inregistrari) << "routes of two stations fit on one line";
    EXPECT_EQ(ro[0], "0                           INFORMAȚII   DESPRE TRANSFER");
    EXPECT_EQ(ro[2], "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :");
    std::int32_t minute = std::int32_t{tren.Plecari[1]} - tren.Plecari[0];
    if (minute < 0) minute += 1440;
    char durata[16];
    std::snprintf(durata, sizeof durata, "%02d:%02d", minute / 60, minute % 60);
    EXPECT_EQ(ro[3], "0" + utf8(laMajuscule(nume(tren.Relatie[0]))) + "-" +
                         utf8(laMajuscule(nume(tren.Relatie[1]))) + " în circa " + durata + " h");
    EXPECT_EQ(ro[4], "0  ");
    EXPECT_EQ(panou.CodCuloare, 0);

    context.Engleza = true;
    ASSERT_TRUE(Calcul_tren(context, tren.Nume.view(), panou));
    EXPECT_EQ(utf8(panou.linii[3]).substr(utf8(panou.linii[3]).size() - 15),
              std::string(" in ") + durata + " hours");
}

// A direct connection on one real train and a connection with a change between
// two real trains, described and drawn on a list page with the real fares.
TEST_F(BundledData, DirectConnectionAndConnectionWithAChange) {
    const std::uint16_t a = primulTren([](const TTren& t) {
        return t.Nume.view().substr(0, 3) == "IR " && opriri(t) >= 4 && t.Plecari[0] != 0;
    });
    ASSERT_NE(a, 0);
    const TTren& trenA = date->mers.Trenuri[a];
    // The change: the first train that departs, later than trenA arrives, from
    // one of trenA's stops after its first.
    std::uint16_t b = 0;
    std::size_t schimbA = 0, schimbB = 0;
    for (int i = 2; i <= date->mers.NrTrenuri && b == 0; ++i) {
        const TTren& t = date->mers.Trenuri[static_cast<std::size_t>(i)];
        if (i == a || t.Stare == 0 || esteTransbordare(t.Nume.view()) || t.Nume == trenA.Nume)
            continue;
        for (std::size_t x = 1; x < opriri(trenA) && b == 0; ++x)
            for (std::size_t y = 0; y + 1 < opriri(t); ++y)
                if (t.Gari[y] == trenA.Gari[x] && t.Plecari[y] > trenA.Sosiri[x] + 5 &&
                    t.Plecari[y] != 0) {
                    b = static_cast<std::uint16_t>(i), schimbA = x, schimbB = y;
                    break;
                }
    }
    ASSERT_NE(b, 0) << "a train to change to";
    const TTren& trenB = date->mers.Trenuri[b];
    const std::size_t kA = opriri(trenA), kB = opriri(trenB);

    auto tabela = std::make_unique<ConnectionTable>();
    tabela->Legaturi[0] =
        test::legatura({{trenA.Gari[0], trenA.Nume.str(), trenA.Plecari[0]},
                        {trenA.Gari[kA - 1], trenA.Nume.str(), trenA.Sosiri[kA - 1], 300}});
    tabela->Legaturi[1] =
        test::legatura({{trenA.Gari[0], trenA.Nume.str(), trenA.Plecari[0]},
                        {trenA.Gari[schimbA], trenA.Nume.str(), trenA.Sosiri[schimbA], 120},
                        {trenB.Gari[schimbB], trenB.Nume.str(), trenB.Plecari[schimbB]},
                        {trenB.Gari[kB - 1], trenB.Nume.str(), trenB.Sosiri[kB - 1], 80}});
    tabela->NrLegaturi = 2;
    tabela->LegaturaOptima = 1;
    tabela->LegPePagina[1] = 2;
    tabela->NrPagini = 1;

    // The connection text repeats each train's title, route and messages.
    const auto descriereTren = [&](const TTren& t, bool engleza) {
        context.Engleza = engleza;
        EXPECT_TRUE(Calcul_tren(context, t.Nume.view(), panou));
        std::vector<std::u16string> l(panou.linii.begin() + 2, panou.linii.end());
        l.erase(std::find(l.begin() + 1, l.end(), kSeparator) + 1, l.end());
        if (engleza) l[0].replace(l[0].size() - 5, 5, u"  is  :");
        return utf8(l);
    };
    for (const bool engleza : {false, true}) {
        const Linii a1 = descriereTren(trenA, engleza), b1 = descriereTren(trenB, engleza);
        context.Engleza = engleza;
        Calcul_trenuri(context, *tabela, 1, TimpMinim(*tabela), false, panou);
        Linii asteptat{utf8(panou.linii[0]), utf8(kSeparator)};
        asteptat.insert(asteptat.end(), a1.begin(), a1.end());
        EXPECT_EQ(utf8(panou.linii), asteptat);
        EXPECT_NE(
            utf8(panou.linii[0])
                .find(engleza ? "THE BEST CONNECTION IS No 1" : "LEGĂTURA  OPTIMĂ  ESTE Nr. 1"),
            std::string::npos);

        Calcul_trenuri(context, *tabela, 2, TimpMinim(*tabela), false, panou);
        asteptat = {utf8(panou.linii[0]), utf8(kSeparator)};
        asteptat.insert(asteptat.end(), a1.begin(), a1.end());
        asteptat.insert(asteptat.end(), b1.begin(), b1.end());
        EXPECT_EQ(utf8(panou.linii), asteptat);
    }

    // The list page: the real fares in both formats.
    ContextPagina pagina;
    pagina.retea = &date->retea;
    pagina.preturi = &date->Preturi;
    pagina.GaraSosire = trenB.Gari[kB - 1];
    pagina.dataCalatoriei = textDataScurta(kZiDeLucru);
    pagina.latimeInFontRand = test::latimeFixa;
    for (const bool engleza : {false, true}) {
        pagina.Engleza = engleza;
        const PaginaLegaturi p = alcatuiestePagina(pagina, *tabela, 1);
        Linii texte;
        for (const ElementPagina& e : p.elemente)
            if (const auto* t = std::get_if<TextPagina>(&e)) texte.push_back(utf8(t->text));
        for (std::size_t c = 0; c < 2; ++c) {
            EXPECT_GT(tabela->PretCl2[c], 0.0f);
            EXPECT_GT(tabela->PretCl1[c], tabela->PretCl2[c]);
            EXPECT_EQ(std::count(texte.begin(), texte.end(),
                                 utf8(textPretClasa2(tabela->PretCl2[c], engleza))),
                      1);
        }
        EXPECT_EQ(std::count(texte.begin(), texte.end(), utf8(textDistanta(300, engleza))), 1);
        EXPECT_EQ(std::count(texte.begin(), texte.end(), utf8(textDistanta(200, engleza))), 1);
        EXPECT_EQ(texte.back(),
                  engleza ? "1st Page - END  OF  LIST  !" : "Pagina 1    SFÂRȘIT LISTĂ !");
        EXPECT_EQ(p.ZoneLegaturi[1].legatura, 2);
        EXPECT_EQ(p.ZoneTrenuri[2].tren, trenB.Nume.str());
    }
}

// Golden lines of two named trains of the 2025-26 data (update them when the
// bundled data is regenerated).
TEST_F(BundledData, GoldenLinesOfNamedTrains) {
    const std::string sep = utf8(kSeparator);
    context.Engleza = false;
    ASSERT_TRUE(Calcul_tren(context, "IR 72", panou));
    const Linii ir72 = utf8(panou.linii);
    ASSERT_GE(ir72.size(), 12u);
    EXPECT_EQ(
        Linii(ir72.begin(), ir72.begin() + 12),
        (Linii{"0                       INFORMAȚII   DESPRE TRENUL IR 72", sep,
               "4Trenul Interregio   IR 72  circulă  pe traseul :",
               "4BUCUREȘTI NORD-CRAIOVA-DROBETA TURNU SEVERIN-", "4TIMIȘOARA NORD-ARAD-LOKOSHAZA",
               "0  ", "4Operator: CFR Calatori", "4Circula zilnic", sep,
               "0     Gara                                          Ora sosire       -   plecare",
               "7     București Nord       pl. 05:29", "4     Videle    sos. 06:18 -  pl. 06:19"}));
    EXPECT_EQ(ir72.back(), "7     Lokoshaza      sos. 18:26");
    EXPECT_EQ(panou.NrPaginiDreapta, 2);

    ASSERT_TRUE(Calcul_tren(context, "T 1", panou));
    EXPECT_EQ(utf8(panou.linii),
              (Linii{"0                           INFORMAȚII   DESPRE TRANSFER", sep,
                     "0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :",
                     "0BUCUREȘTI NORD-TITAN SUD HM în circa 00:45 h", "0  "}));
    context.Engleza = true;
    ASSERT_TRUE(Calcul_tren(context, "T 1", panou));
    EXPECT_EQ(utf8(panou.linii),
              (Linii{"0                        INFORMATIONS ABOUT TRANSFER", sep,
                     "0You have to transfer with a vehicle (Taxi, Pedestrian) between :",
                     "0BUCUREȘTI NORD-TITAN SUD HM in 00:45 hours", "0  "}));
}

// The sketch's route of a real train and of a direct connection on it.
TEST_F(BundledData, SketchRouteOfARealTrainAndConnection) {
    const std::uint16_t index = primulTren([](const TTren& t) {
        return t.Nume.view().substr(0, 3) == "IR " && opriri(t) >= 4 && t.SegmenteTraseu[1] != 0;
    });
    ASSERT_NE(index, 0);
    const TTren& tren = date->mers.Trenuri[index];
    const std::size_t k = opriri(tren);
    auto tabela = std::make_unique<ConnectionTable>();
    std::vector<std::uint16_t> vii(tren.Gari.begin() + 1,
                                   tren.Gari.begin() + static_cast<long>(k) - 1);
    tabela->Legaturi[0] =
        test::legatura({{tren.Gari[0], tren.Nume.str(), tren.Plecari[0]},
                        {tren.Gari[k - 1], tren.Nume.str(), tren.Sosiri[k - 1], 300}});
    for (std::size_t i = 0; i < vii.size(); ++i)
        tabela->Legaturi[0].LegVii[i + 1] = vii[i];
    tabela->NrLegaturi = 1;

    auto drum = std::make_unique<RouteState>();
    auto candidate = std::make_unique<CandidateList>();
    auto schita = std::make_unique<TraseuSchita>();
    drum->GaraPlecare = tren.Gari[0];
    drum->GaraSosire = tren.Gari[k - 1];

    pregatesteTraseu(date->retea, date->mers, *tabela, *drum, *candidate, index, 1, *schita);
    std::size_t segmente = 0;
    while (segmente < tren.SegmenteTraseu.size() && tren.SegmenteTraseu[segmente] != 0)
        ++segmente;
    ASSERT_EQ(drum->NrSegmenteDrum, segmente);
    for (std::size_t i = 0; i < segmente; ++i)
        EXPECT_EQ(drum->DrumSegmente[i + 1], tren.SegmenteTraseu[i]);

    pregatesteTraseu(date->retea, date->mers, *tabela, *drum, *candidate, 0, 1, *schita);
    EXPECT_GT(drum->DistantaTotala, 0);
    ASSERT_GT(drum->NrSegmenteDrum, 0);
    for (std::size_t i = 1; i <= drum->NrSegmenteDrum; ++i)
        EXPECT_EQ(schita->CuloriDrum[i], 4) << i;
    EXPECT_EQ(drum->Vii[1], vii[0]);
}

// A real query, Bucuresti Nord to Cluj Napoca on a Thursday with the default
// options: the texts of its direct connection and of one with a change, and
// its first list page.
TEST_F(BundledData, RealQueryTextsAndFirstPage) {
    auto drum = std::make_unique<RouteState>();
    auto tabela = std::make_unique<ConnectionTable>();
    CandidateList candidate;
    StareCautare stare;
    const TOptiuni optiuni = optiuniLaPornire(kZiDeLucru);
    deschideRelatia(*drum, stare.DialogRelatie);
    ASSERT_TRUE(calculeazaRelatia(date->retea, *drum, candidate,
                                  {u"Bucuresti Nord", u"", u"Cluj Napoca"}, 1024, 768)
                    .valida);
    CautareLegaturi cautare;
    const InterogareLegaturi q{date->retea, date->mers, optiuni, *drum, candidate, *tabela, stare};
    ASSERT_GT(cautare.CalculLegaturi(q), 0);

    int directa = 0, cuSchimbare = 0;
    for (int n = 1; n <= tabela->NrLegaturi; ++n) {
        const TLegatura& l = tabela->Legaturi[static_cast<std::size_t>(n - 1)];
        if (l.LegDirecta && directa == 0) directa = n;
        if (!l.LegDirecta && l.LegGari[3] != 0 && l.LegGari[5] == 0 && cuSchimbare == 0)
            cuSchimbare = n;
    }
    ASSERT_NE(directa, 0);
    ASSERT_NE(cuSchimbare, 0);

    for (const bool engleza : {false, true}) {
        context.Engleza = engleza;
        for (const int n : {directa, cuSchimbare}) {
            Calcul_trenuri(context, *tabela, n, stare.TimpMinim, false, panou);
            const Linii l = utf8(panou.linii);
            const TLegatura& leg = tabela->Legaturi[static_cast<std::size_t>(n - 1)];
            const std::string numar = std::to_string(n);
            if (n == tabela->LegaturaOptima) {
                const std::string durata = " (" + std::to_string(stare.TimpMinim / 60) + " h " +
                                           std::to_string(stare.TimpMinim % 60) + " min.)";
                EXPECT_EQ(
                    l[0],
                    engleza ? "0                    THE BEST CONNECTION IS No " + numar + durata
                            : "0                     LEGĂTURA  OPTIMĂ  ESTE Nr. " + numar + durata);
            } else {
                EXPECT_EQ(l[0],
                          engleza
                              ? "0          INFORMATIONS ABOUT THE CONNECTION No " + numar
                              : "0                     INFORMAȚII   DESPRE LEGATURA Nr. " + numar);
            }
            // One title per leg, naming the leg's train.
            std::vector<std::string> titluri;
            for (const std::string& x : l)
                if (x.find(engleza ? "The route of the " : "Trenul ") == 1) titluri.push_back(x);
            const std::size_t legs = leg.LegDirecta ? 1 : 2;
            ASSERT_EQ(titluri.size(), legs);
            for (std::size_t k = 0; k < legs; ++k)
                EXPECT_NE(titluri[k].find(" " + leg.LegTrenuri[2 * k + 1] + " "), std::string::npos)
                    << titluri[k];
            EXPECT_EQ(panou.NrPaginiDreapta, numarPaginiDreapta(l.size()));
        }
    }

    // Page 1: header count, one number box per connection, every fare as the
    // fare routine computed it, and the footer.
    ContextPagina pagina;
    pagina.retea = &date->retea;
    pagina.preturi = &date->Preturi;
    pagina.GaraSosire = drum->GaraSosire;
    pagina.dataCalatoriei = textDataScurta(kZiDeLucru);
    pagina.latimeInFontRand = test::latimeFixa;
    const PaginaLegaturi p = alcatuiestePagina(pagina, *tabela, 1);
    Linii texte;
    for (const ElementPagina& e : p.elemente)
        if (const auto* t = std::get_if<TextPagina>(&e)) texte.push_back(utf8(t->text));
    EXPECT_EQ(texte[2], std::to_string(tabela->NrLegaturi) + "  LEGĂTURI");
    EXPECT_EQ(texte[4], "din  15.01.2026");
    EXPECT_EQ(texte[6], "BUCUREȘTI NORD");
    for (std::size_t c = 0; c < tabela->LegPePagina[1]; ++c) {
        EXPECT_EQ(p.ZoneLegaturi[c].legatura, c + 1);
        EXPECT_NE(
            std::find(texte.begin(), texte.end(), utf8(textPretClasa1(tabela->PretCl1[c], false))),
            texte.end());
    }
    EXPECT_EQ(std::count(texte.begin(), texte.end(), "CLUJ NAPOCA"), tabela->LegPePagina[1]);
    EXPECT_EQ(texte.back(),
              tabela->NrPagini > 1 ? "Pagina 1 LISTA  CONTINUĂ !" : "Pagina 1    SFÂRȘIT LISTĂ !");
}

} // namespace
} // namespace kalvinor

namespace kalvinor {
namespace {

// Every train in service that stops in Brașov, counted from the train table
// without the board's rules, is on the board with both times exactly once;
// the departures and arrivals choices list only such trains, and never a run
// where it ends or starts.
TEST_F(BundledData, BoardOfBrasovListsEveryTrainStoppingThereOnce) {
    const Network& retea = date->retea;
    const Timetable& mers = date->mers;
    const std::uint16_t brasov = findBoardStation(retea, u"Brasov");
    ASSERT_NE(brasov, 0);
    EXPECT_EQ(utf8(retea.NumeGariW[brasov]), "Brașov");
    std::multiset<std::uint16_t> expected;
    for (int i = 1; i <= mers.NrTrenuri; ++i) {
        const TTren& t = mers.Trenuri[static_cast<std::size_t>(i)];
        if (t.Stare == 0 || t.Nume.empty() || t.Nume.view()[0] == 'T') continue;
        if (std::find(t.Gari.begin(), t.Gari.end(), brasov) != t.Gari.end())
            expected.insert(static_cast<std::uint16_t>(i));
    }
    ASSERT_GT(expected.size(), 50u);
    const StationBoard both = buildStationBoard(mers, retea, brasov, BoardChoice::Both);
    std::multiset<std::uint16_t> listed;
    for (const BoardItem& item : both.items)
        listed.insert(item.train);
    EXPECT_EQ(listed, expected);
    EXPECT_GT(both.XGaraPanou, 0);
    EXPECT_GT(both.YGaraPanou, 0);
    for (std::size_t k = 1; k < both.items.size(); ++k)
        EXPECT_FALSE(listBoxLess(both.items[k].text, both.items[k - 1].text));

    for (const BoardChoice choice : {BoardChoice::Departures, BoardChoice::Arrivals}) {
        const StationBoard board = buildStationBoard(mers, retea, brasov, choice);
        EXPECT_GT(board.items.size(), expected.size() / 3);
        for (const BoardItem& item : board.items) {
            EXPECT_EQ(expected.count(item.train), 1u) << item.name;
            // A run does not depart from where it ends, nor arrive where it starts.
            const TTren& t = mers.Trenuri[item.train];
            const std::size_t stops = opriri(t);
            if (choice == BoardChoice::Departures && t.Gari[0] != brasov)
                EXPECT_NE(t.Gari[stops - 1], brasov) << item.name;
            if (choice == BoardChoice::Arrivals) EXPECT_NE(t.Gari[0], brasov) << item.name;
        }
    }
}

} // namespace
} // namespace kalvinor
