// The right half on the bundled data: a real connection with a change, its
// coloured route on the miniature map, and a train chosen from the train list,
// in both languages. KALVINOR_PANEL_RENDER_DIR=DIR saves each picture as a PNG.

#include "core/data/calendar.h"
#include "core/data/startup.h"
#include "core/dialogs/relation_query.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/train_list_mode.h"

#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <unistd.h>

#include <filesystem>
#include <memory>

using namespace kalvinor;
namespace fs = std::filesystem;

class RightPanelBundledTest : public QObject {
    Q_OBJECT

    fs::path copie;
    std::unique_ptr<LoadedData> date;
    std::unique_ptr<RouteState> drum = std::make_unique<RouteState>();
    std::unique_ptr<CandidateList> candidate = std::make_unique<CandidateList>();
    std::unique_ptr<ConnectionTable> tabela = std::make_unique<ConnectionTable>();
    StareCautare stare;
    TOptiuni optiuni;
    CautareLegaturi cautare;

    void salveaza(QWidget& w, const QString& nume) {
        const QString dir = qEnvironmentVariable("KALVINOR_PANEL_RENDER_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        w.grab().save(dir + QLatin1Char('/') + nume + QStringLiteral(".png"));
    }

    void cauta(const char* de, const char* la) {
        *drum = RouteState{};
        stare = StareCautare{};
        optiuni = optiuniLaPornire(dateFromYmd(2026, 1, 15));
        deschideRelatia(*drum, stare.DialogRelatie);
        QVERIFY(calculeazaRelatia(date->retea, *drum, *candidate,
                                  {dinOctetiLatin1(de), u"", dinOctetiLatin1(la)},
                                  date->ecran.LatimeEcran, date->ecran.InaltimeEcran)
                    .valida);
        const InterogareLegaturi q{date->retea, date->mers, optiuni, *drum,
                                   *candidate,  *tabela,    stare};
        QVERIFY(cautare.CalculLegaturi(q) > 0);
    }

  private slots:
    void initTestCase() {
        const fs::path sursa = KALVINOR_BUNDLED_DATA_DIR;
        if (!fs::exists(sursa / "TREN1.DAT")) QSKIP("no bundled data directory yet");
        copie = fs::temp_directory_path() / ("kalvinor_panel_" + std::to_string(::getpid()));
        fs::remove_all(copie);
        fs::copy(sursa, copie, fs::copy_options::recursive);
        date = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copie;
        o.today = [] { return dateFromYmd(2026, 1, 15); };
        const StartupReport raport = runStartup(*date, o);
        QVERIFY2(!raport.error, raport.error ? raport.error->text().c_str() : "");
    }
    void cleanupTestCase() {
        if (!copie.empty()) fs::remove_all(copie);
    }

    void connectionWithAChangeOnTheMiniature_data() {
        QTest::addColumn<bool>("engleza");
        QTest::newRow("ro") << false;
        QTest::newRow("en") << true;
    }
    void connectionWithAChangeOnTheMiniature() {
        QFETCH(bool, engleza);
        cauta("Constanta", "Timisoara Nord");
        int cuSchimbare = 0;
        for (int n = 1; n <= tabela->NrLegaturi && cuSchimbare == 0; ++n)
            if (!tabela->Legaturi[static_cast<std::size_t>(n - 1)].LegDirecta) cuSchimbare = n;
        QVERIFY(cuSchimbare > 0);

        QWidget fereastra;
        fereastra.resize(date->ecran.LatimeEcran, date->ecran.InaltimeEcran);
        fereastra.setStyleSheet(QStringLiteral("background: silver"));
        PanouDreapta panou(&fereastra, *date, *tabela, *drum);
        panou.opresteAnimatia();
        panou.setEngleza(engleza);
        panou.afiseazaLegatura(cuSchimbare);
        QVERIFY(panou.schita().NrSegmenteDrum > 1);
        // The route changes colour where the change is.
        const auto& culori = panou.schita().culori.CuloriDrum;
        bool schimba = false;
        for (int i = 2; i <= panou.schita().NrSegmenteDrum; ++i)
            schimba |= culori[i] != culori[1];
        QVERIFY(
            schimba ||
            tabela->Legaturi[static_cast<std::size_t>(cuSchimbare - 1)].LegTrenuri[1].substr(0,
                                                                                             1) ==
                tabela->Legaturi[static_cast<std::size_t>(cuSchimbare - 1)].LegTrenuri[3].substr(
                    0, 1));
        salveaza(fereastra,
                 engleza ? QStringLiteral("connection_en") : QStringLiteral("connection_ro"));
        for (int k = 0; k < panou.schita().NrSegmenteDrum / 2; ++k)
            panou.Timer1Timer();
        salveaza(fereastra, engleza ? QStringLiteral("connection_anim_en")
                                    : QStringLiteral("connection_anim_ro"));
    }

    void trainFromTheList() {
        QWidget fereastra;
        fereastra.resize(date->ecran.LatimeEcran, date->ecran.InaltimeEcran);
        PanouDreapta panou(&fereastra, *date, *tabela, *drum);
        panou.opresteAnimatia();
        panou.setModInformatii(true);
        ModListaTrenuri lista(&fereastra, *date);
        QObject::connect(&lista, &ModListaTrenuri::trenAles, &panou,
                         [&panou](const std::string& nume) { panou.afiseazaTren(nume); });
        lista.arata(false, dateFromYmd(2026, 1, 15));
        lista.salt(1);
        QVERIFY(lista.TntListBox3()->currentRow() >= 0);
        QTest::keyClick(lista.TntListBox3(), Qt::Key_Return);
        QVERIFY(panou.schita().tren);
        QVERIFY(panou.schita().NrSegmenteDrum > 0);
        salveaza(fereastra, QStringLiteral("trains_ro"));
    }
};

QTEST_MAIN(RightPanelBundledTest)
#include "right_panel_bundled_test.moc"
