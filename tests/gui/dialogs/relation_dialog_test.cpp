// The relation dialog on the offscreen platform: the station lists and their
// narrowing, the refusal, the route and zones of a valid relation, the hand-over
// to the connections window and the reset on closing.

#include "gui/dialogs/relation_dialog.h"

#include "core/data/calendar.h"
#include "core/data/startup.h"
#include "core/routing/station_lookup.h"

#include "gui/dialogs/panel_button.h"
#include "gui/dialogs/station_combo_box.h"

#include "dialog_test_support.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace kalvinor;
using kalvinor::test::TestNetwork;

class RelationDialogTest : public QObject {
    Q_OBJECT

    Screen ecran = screenFromMetrics(1024, 768);
    bool Engleza = false;
    bool DialogRelatie = false;
    TestNetwork retea = test::reteaDialog();
    RouteState drum;
    CandidateList candidate;

    std::unique_ptr<TForm3> dialog() {
        return std::make_unique<TForm3>(*retea, drum, candidate, DialogRelatie, ecran, Engleza);
    }
    void deschide(TForm3& dlg) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }
    static void scrie(StationComboBox* caseta, const QString& text) {
        caseta->lineEdit()->clear();
        caseta->setFocus();
        // Key by key, as typed; letters with diacritics arrive as text only.
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(caseta->lineEdit(), c.toLatin1());
                continue;
            }
            QKeyEvent apasare(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent eliberare(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(caseta->lineEdit(), &apasare);
            QApplication::sendEvent(caseta->lineEdit(), &eliberare);
        }
    }

    // Screenshots of the dialog, plain and with a narrowed list, on request.
    void capturi(TForm3& dlg, bool engleza) {
        if (test::dosarCapturi().isEmpty()) return;
        const QString limba = engleza ? QStringLiteral("en") : QStringLiteral("ro");
        dlg.ComboBox3->setEditText(QStringLiteral("Cluj Napoca"));
        test::salveazaCaptura(test::cuBaraDeTitlu(dlg.grab(), dlg.windowTitle()),
                              QStringLiteral("relation_dialog_%1.png").arg(limba));
        scrie(dlg.ComboBox3, QStringLiteral("nord"));
        QAbstractItemView* lista = dlg.ComboBox3->narrowingCompleter()->popup();
        QVERIFY(lista->isVisible());
        const QPixmap fereastra = dlg.grab();
        const QPixmap popup = lista->grab();
        const QPoint unde = dlg.mapFromGlobal(lista->mapToGlobal(QPoint(0, 0)));
        QPixmap imagine(fereastra.width(),
                        std::max(fereastra.height(), unde.y() + popup.height() + 4));
        imagine.fill(Qt::transparent);
        QPainter p(&imagine);
        p.drawPixmap(0, 0, fereastra);
        p.drawPixmap(unde, popup);
        p.end();
        test::salveazaCaptura(test::cuBaraDeTitlu(imagine, dlg.windowTitle(), fereastra.height()),
                              QStringLiteral("relation_dialog_typing_%1.png").arg(limba));
    }

  private slots:
    void init() {
        Engleza = false;
        DialogRelatie = false;
        drum = RouteState{};
    }

    void listsAreSortedAndTypingNarrowsThem() {
        auto dlg = dialog();
        deschide(*dlg);
        QCOMPARE(dlg->ComboBox1->count(), 17);
        QCOMPARE(dlg->ComboBox1->itemText(0), QStringLiteral("Arad"));
        QCOMPARE(dlg->ComboBox1->itemText(1), QStringLiteral("Brasov"));
        QCOMPARE(dlg->ComboBox1->itemText(16), QStringLiteral("Tulcea Oras"));
        QCOMPARE(dlg->ComboBox3->maxVisibleItems(), 10);

        scrie(dlg->ComboBox1, QStringLiteral("nord"));
        QCOMPARE(dlg->ComboBox1->narrowedNames(),
                 (QStringList{"Bucuresti Nord", "Suceava Nord", "Timisoara Nord"}));
        QVERIFY(dlg->ComboBox1->narrowingCompleter()->popup()->isVisible());

        // Names starting with the text come first.
        scrie(dlg->ComboBox3, QStringLiteral("BUC"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(),
                 (QStringList{"Bucuresti Basarab", "Bucuresti Nord"}));
        // Then names with a word starting with it, then any other name holding it.
        scrie(dlg->ComboBox3, QStringLiteral("su"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(), (QStringList{"Suceava Nord", "Ploiesti Sud"}));
        scrie(dlg->ComboBox3, QStringLiteral("ara"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(),
                 (QStringList{"Arad", "Bucuresti Basarab", "Sighisoara", "Timisoara Nord"}));
    }

    void typingWithDiacriticsNarrowsAndFinds() {
        auto dlg = dialog();
        deschide(*dlg);
        scrie(dlg->ComboBox1, QStringLiteral("Brașov"));
        QCOMPARE(dlg->ComboBox1->narrowedNames(), QStringList{"Brasov"});
        scrie(dlg->ComboBox2, QStringLiteral("ploieşti"));
        QCOMPARE(dlg->ComboBox2->narrowedNames(), (QStringList{"Ploiesti Sud", "Ploiesti Vest"}));
        scrie(dlg->ComboBox3, QStringLiteral("Constanța"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(), QStringList{"Constanta"});
        dlg->ComboBox2->setEditText(QString());
        QSignalSpy gata(dlg.get(), &TForm3::relatieGata);
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        QCOMPARE(gata.count(), 1);
        QCOMPARE(drum.GaraPlecare, 5);
        QCOMPARE(drum.GaraSosire, 7);
    }

    // Choosing from the narrowed list puts the whole name in the box.
    void pickingFromTheNarrowedList() {
        auto dlg = dialog();
        deschide(*dlg);
        scrie(dlg->ComboBox3, QStringLiteral("cluj"));
        QAbstractItemView* lista = dlg->ComboBox3->narrowingCompleter()->popup();
        QVERIFY(lista->isVisible());
        QTest::keyClick(lista, Qt::Key_Down);
        QTest::keyClick(lista, Qt::Key_Return);
        QCOMPARE(dlg->ComboBox3->currentText(), QStringLiteral("Cluj Napoca"));
    }

    void invalidRelationShowsTheWarningAndStays_data() {
        QTest::addColumn<QString>("origine");
        QTest::addColumn<QString>("destinatie");
        QTest::newRow("aceeasi gara") << "Arad"
                                      << "arad";
        QTest::newRow("fara destinatie") << "Arad"
                                         << "";
        QTest::newRow("nume necunoscut") << "Arad"
                                         << "Bucuresti";
        QTest::newRow("in afara grafului") << "Craiova"
                                           << "Arad";
    }

    void invalidRelationShowsTheWarningAndStays() {
        QFETCH(QString, origine);
        QFETCH(QString, destinatie);
        auto dlg = dialog();
        QSignalSpy gata(dlg.get(), &TForm3::relatieGata);
        deschide(*dlg);
        dlg->ComboBox1->setEditText(origine);
        dlg->ComboBox3->setEditText(destinatie);
        test::CaptorMesaj mesaj;
        mesaj.asteapta();
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        QVERIFY(mesaj.vazut);
        QCOMPARE(mesaj.text, QStringLiteral("Nu ati selectat corect garile !"));
        QCOMPARE(mesaj.titlu, QStringLiteral("Mesaj de atentionare !"));
        QCOMPARE(mesaj.icon, QMessageBox::Warning);
        QVERIFY(dlg->isVisible());
        QCOMPARE(gata.count(), 0);
        QVERIFY(DialogRelatie);
    }

    // A valid relation: route and zones computed, the dialog hidden, the query
    // handed over; the connections window shows the dialog again when it closes,
    // and closing the dialog then resets the query.
    void validRelationHandsOverAndClosingResets() {
        auto dlg = dialog();
        QSignalSpy inchisa(dlg.get(), &TForm3::relatieInchisa);
        int predari = 0;
        bool vizibilLaPredare = true;
        RouteState laPredare;
        connect(dlg.get(), &TForm3::relatieGata, this, [&] {
            ++predari;
            vizibilLaPredare = dlg->isVisible();
            laPredare = drum;
            dlg->show(); // what the connections window does when it closes
        });
        deschide(*dlg);
        QVERIFY(DialogRelatie);
        dlg->ComboBox1->setEditText(QStringLiteral("arad"));
        dlg->ComboBox2->setEditText(QStringLiteral("Cluj Napoca"));
        dlg->ComboBox3->setEditText(QStringLiteral("Constanta"));
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);

        QCOMPARE(predari, 1);
        QVERIFY(!vizibilLaPredare);
        QCOMPARE(laPredare.GaraPlecare, 1);
        QCOMPARE(laPredare.GaraSosire, 7);
        QVERIFY(laPredare.TraseuManual);
        QCOMPARE(laPredare.ViiManuale[1], 8);
        // Arad → Timisoara Nord → Deva → Cluj Napoca, then Targu Mures → Sighisoara →
        // Brasov → Bucuresti Nord → Constanta.
        QCOMPARE(laPredare.DistantaTotala, 57 + 150 + 180 + 100 + 55 + 123 + 166 + 225);
        // Arad: first of 5 stations on segment 1, (160, 300) → zone 1 + 1 + 30 = 32;
        // Constanta: last of 3 on segment 2, (700, 550) → zone 1 + 6 + 70 = 77.
        QCOMPARE(laPredare.ZonaPlecare, 32);
        QCOMPARE(laPredare.ZonaSosire, 77);
        QCOMPARE(dlg->ultimaRelatie().XSosire, 700);
        QVERIFY(DialogRelatie);

        // Shown again: the origin stays in its box, the other two are empty.
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->ComboBox1->currentText(), QStringLiteral("Arad"));
        QVERIFY(dlg->ComboBox3->currentText().isEmpty());
        QCOMPARE(inchisa.count(), 0);

        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(inchisa.count(), 1);
        QVERIFY(!DialogRelatie);
        QCOMPARE(drum.GaraSosire, 0);
        QCOMPARE(drum.DrumGari[1], 0);
        QCOMPARE(drum.DistantaTotala, laPredare.DistantaTotala); // only the route tables go
    }

    void cancelButtonAndCloseBoxReset() {
        auto dlg = dialog();
        deschide(*dlg);
        drum.GaraSosire = 6;
        QTest::mouseClick(dlg->Button2, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(drum.GaraSosire, 0);
        QVERIFY(!DialogRelatie);
        deschide(*dlg);
        drum.GaraSosire = 6;
        dlg->close();
        QCOMPARE(drum.GaraSosire, 0);
        QVERIFY(!DialogRelatie);
    }

    void openingTakesTheOriginFromTheMap() {
        drum.GaraPlecare = 6; // clicked on the map
        drum.Vii[1] = 3;
        drum.NrViiManuale = 1;
        auto dlg = dialog();
        dlg->ComboBox3->setEditText(QStringLiteral("Arad"));
        deschide(*dlg);
        QCOMPARE(dlg->ComboBox1->currentText(), QStringLiteral("Bucuresti Nord"));
        QVERIFY(dlg->ComboBox2->currentText().isEmpty());
        QVERIFY(dlg->ComboBox3->currentText().isEmpty());
        QCOMPARE(drum.Vii[1], 0);
        QCOMPARE(drum.NrViiManuale, 0);
    }

    void captions_data() {
        QTest::addColumn<bool>("engleza");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("romana") << false
                                << QStringList{
                                       "Selectie relatie", "ORIGINE :", "VIA :",
                                       "DESTINATIE :",     "RENUNTARE", "CALCULEAZA LEGATURI"};
        QTest::newRow("english") << true
                                 << QStringList{"Select Relation", "DEPARTURE :", "WAY :",
                                                "ARRIVAL :",       "CANCEL",      "CALCULATE"};
    }

    void captions() {
        QFETCH(bool, engleza);
        QFETCH(QStringList, texte);
        auto dlg = dialog();
        Engleza = engleza;
        drum.GaraPlecare = 6;
        deschide(*dlg);
        QCOMPARE(
            (QStringList{dlg->windowTitle(), dlg->Label1->text(), dlg->Label2->text(),
                         dlg->Label3->text(), dlg->Button2->caption(), dlg->Button1->caption()}),
            texte);
        QCOMPARE(dlg->Button1->colour(), QColor(133, 200, 250));
        QCOMPARE(dlg->Button2->colour(), QColor(255, 21, 138));
        QCOMPARE(dlg->Button1->font().pointSize(), 11);

        capturi(*dlg, engleza);
    }
    // The bundled timetable: every station listed, a real relation computed.
    // KALVINOR_DIALOG_DATA_DIR may name another data directory.
    void bundledData_data() {
        QTest::addColumn<bool>("engleza");
        QTest::newRow("romana") << false;
        QTest::newRow("english") << true;
    }

    void bundledData() {
        QFETCH(bool, engleza);
        const QString dosar = qEnvironmentVariable("KALVINOR_DIALOG_DATA_DIR",
                                                   QStringLiteral(KALVINOR_BUNDLED_DATA_DIR));
        if (!QFile::exists(dosar + QStringLiteral("/NUMGSIRUESN.DAT")))
            QSKIP("no timetable data in the data directory");
        // Start-up may swap the current and next timetable files by renaming them:
        // it runs on a copy, never on the data directory itself.
        QTemporaryDir copie;
        QVERIFY(copie.isValid());
        for (const QString& fisier : QDir(dosar).entryList({QStringLiteral("*.DAT")}, QDir::Files))
            QVERIFY(QFile::copy(dosar + QLatin1Char('/') + fisier, copie.filePath(fisier)));
        auto date = std::make_unique<LoadedData>();
        StartupOptions pornire;
        pornire.CaleDate = copie.path().toStdString();
        pornire.today = [] { return dateFromYmd(2027, 3, 10); };
        const StartupReport raport = runStartup(*date, pornire);
        QVERIFY2(!raport.error, raport.error ? raport.error->text().c_str() : "");

        Engleza = engleza;
        drum.GaraPlecare = cautaGara(date->retea, "Bucuresti Nord");
        TForm3 dlg(date->retea, drum, candidate, DialogRelatie, date->ecran, Engleza);
        QSignalSpy gata(&dlg, &TForm3::relatieGata);
        deschide(dlg);
        QVERIFY(dlg.ComboBox1->count() > 1000);
        QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("Bucuresti Nord"));
        scrie(dlg.ComboBox3, QStringLiteral("cluj-napoca"));
        QCOMPARE(dlg.ComboBox3->narrowedNames().value(0), QStringLiteral("Cluj Napoca"));
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QCOMPARE(gata.count(), 1);
        // About 500 km by way of Brasov; both ends on the map, in different zones.
        QVERIFY2(drum.DistantaTotala > 400 && drum.DistantaTotala < 650,
                 QByteArray::number(drum.DistantaTotala));
        QVERIFY(drum.ZonaPlecare >= 1 && drum.ZonaPlecare <= 100);
        QVERIFY(drum.ZonaSosire >= 1 && drum.ZonaSosire <= 100);
        QVERIFY(drum.ZonaPlecare != drum.ZonaSosire);
        // Bucharest lies south-east of Cluj: a zone further right and lower down.
        QVERIFY((drum.ZonaPlecare - 1) % 10 > (drum.ZonaSosire - 1) % 10);
        QVERIFY((drum.ZonaPlecare - 1) / 10 > (drum.ZonaSosire - 1) / 10);
        deschide(dlg);
        capturi(dlg, engleza);
        dlg.reject();
        QVERIFY(!DialogRelatie);
    }
};

QTEST_MAIN(RelationDialogTest)
#include "relation_dialog_test.moc"
