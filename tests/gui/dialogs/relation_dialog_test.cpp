// The relation dialog on the offscreen platform: the station lists and their
// narrowing, the refusal, the route and zones of a valid relation, the hand-over
// to the connections window and the reset on closing.

#include "gui/dialogs/relation_dialog.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/routing/station_lookup.h"

#include "gui/dialogs/station_combo_box.h"
#include "gui/widgets/bevel_button.h"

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

// The dialog gets references to the test network, route, DialogRelatie flag, screen and Engleza.
// Every one is a member here, so each outlives the dialog. Tests read route and DialogRelatie to
// see what the dialog did.
class RelationDialogTest : public QObject {
    Q_OBJECT

    Screen screen = screenFromMetrics(1024, 768);
    bool Engleza = false;
    // The dialog sets this flag while open and clears it on Cancel, Escape, the close box or
    // reject.
    bool DialogRelatie = false;
    // The 17-station map network; it is not touched by init, and no test changes it.
    TestNetwork network = test::dialogNetwork();
    // The dialog takes the origin from here when opening and writes the computed relation and
    // zones back into it.
    RouteState route;

    // Built on the heap so slots can connect to it and hold it before opening.
    std::unique_ptr<TForm3> dialog() {
        return std::make_unique<TForm3>(*network, route, DialogRelatie, screen, Engleza);
    }
    void open(TForm3& dlg) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }
    // Goes through key events as a user would, so narrowing tests use it while plain setEditText
    // is used elsewhere. sendEvent delivers synchronously, so each character is handled before the
    // next.
    static void write(StationComboBox* box, const QString& text) {
        box->lineEdit()->clear();
        box->setFocus();
        // Key by key, as typed; letters with diacritics arrive as text only.
        for (const QChar c : text) {
            // Below 0x80, toLatin1 gives the character itself, which keyClick can type. Any other
            // letter is sent as a key event carrying only its text.
            if (c.unicode() < 0x80) {
                QTest::keyClick(box->lineEdit(), c.toLatin1());
                continue;
            }
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box->lineEdit(), &press);
            QApplication::sendEvent(box->lineEdit(), &release);
        }
    }

    // Screenshots of the dialog, plain and with a narrowed list, on request.
    void screenshots(TForm3& dlg, bool english) {
        // Returns before changing any box when screenshots are not requested.
        if (test::screenshotsFolder().isEmpty()) return;
        const QString language = english ? QStringLiteral("en") : QStringLiteral("ro");
        dlg.ComboBox3->setEditText(QStringLiteral("Cluj Napoca"));
        test::saveScreenshot(test::withTitleBar(dlg.grab(), dlg.windowTitle()),
                             QStringLiteral("relation_dialog_%1.png").arg(language));
        write(dlg.ComboBox3, QStringLiteral("nord"));
        // The completer popup is its own window and not part of dlg.grab(), so it is grabbed
        // separately. It is placed at its position mapped into dialog coordinates.
        QAbstractItemView* list = dlg.ComboBox3->narrowingCompleter()->popup();
        QVERIFY(list->isVisible());
        const QPixmap window = dlg.grab();
        const QPixmap popup = list->grab();
        const QPoint where = dlg.mapFromGlobal(list->mapToGlobal(QPoint(0, 0)));
        // The image grows downward to hold the popup plus 4 pixels when the list reaches below the
        // dialog.
        QPixmap image(window.width(), std::max(window.height(), where.y() + popup.height() + 4));
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.drawPixmap(0, 0, window);
        p.drawPixmap(where, popup);
        p.end();
        // Passing the dialog's own height keeps the painted frame round the window and leaves the
        // popup outside it.
        test::saveScreenshot(test::withTitleBar(image, dlg.windowTitle(), window.height()),
                             QStringLiteral("relation_dialog_typing_%1.png").arg(language));
    }

  private slots:
    // Clears the route and both flags, so one test's relation or language does not leak into the
    // next.
    void init() {
        Engleza = false;
        DialogRelatie = false;
        route = RouteState{};
    }

    void listsAreSortedAndTypingNarrowsThem() {
        auto dlg = dialog();
        open(*dlg);
        // All 17 named stations are listed in alphabetical order, including those linked to
        // nothing, such as Craiova and Tulcea Oras.
        QCOMPARE(dlg->ComboBox1->count(), 17);
        QCOMPARE(dlg->ComboBox1->itemText(0), QStringLiteral("Arad"));
        QCOMPARE(dlg->ComboBox1->itemText(1), QStringLiteral("Brasov"));
        QCOMPARE(dlg->ComboBox1->itemText(16), QStringLiteral("Tulcea Oras"));
        QCOMPARE(dlg->ComboBox3->maxVisibleItems(), 10);

        // Matching ignores case. The three names share one tier, a word starting with "nord", so
        // they keep alphabetical order.
        write(dlg->ComboBox1, QStringLiteral("nord"));
        QCOMPARE(dlg->ComboBox1->narrowedNames(),
                 (QStringList{"Bucuresti Nord", "Suceava Nord", "Timisoara Nord"}));
        QVERIFY(dlg->ComboBox1->narrowingCompleter()->popup()->isVisible());

        // Names starting with the text come first.
        write(dlg->ComboBox3, QStringLiteral("BUC"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(),
                 (QStringList{"Bucuresti Basarab", "Bucuresti Nord"}));
        // Then names with a word starting with it, then any other name holding it.
        write(dlg->ComboBox3, QStringLiteral("su"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(), (QStringList{"Suceava Nord", "Ploiesti Sud"}));
        write(dlg->ComboBox3, QStringLiteral("ara"));
        // Arad starts with the text. The other three only contain it inside a word and follow in
        // alphabetical order.
        QCOMPARE(dlg->ComboBox3->narrowedNames(),
                 (QStringList{"Arad", "Bucuresti Basarab", "Sighisoara", "Timisoara Nord"}));
    }

    void typingWithDiacriticsNarrowsAndFinds() {
        auto dlg = dialog();
        open(*dlg);
        // "ș" (comma below), "ş" (cedilla) and "ț" each match the plain letter in the listed
        // names.
        write(dlg->ComboBox1, QStringLiteral("Brașov"));
        QCOMPARE(dlg->ComboBox1->narrowedNames(), QStringList{"Brasov"});
        write(dlg->ComboBox2, QStringLiteral("ploieşti"));
        QCOMPARE(dlg->ComboBox2->narrowedNames(), (QStringList{"Ploiesti Sud", "Ploiesti Vest"}));
        write(dlg->ComboBox3, QStringLiteral("Constanța"));
        QCOMPARE(dlg->ComboBox3->narrowedNames(), QStringList{"Constanta"});
        // The via box is emptied, so the relation is just Brasov (5) to Constanta (7).
        dlg->ComboBox2->setEditText(QString());
        QSignalSpy ready(dlg.get(), &TForm3::relationReady);
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        QCOMPARE(ready.count(), 1);
        QCOMPARE(route.GaraPlecare, 5);
        QCOMPARE(route.GaraSosire, 7);
    }

    // Choosing from the narrowed list puts the whole name in the box.
    void pickingFromTheNarrowedList() {
        auto dlg = dialog();
        open(*dlg);
        write(dlg->ComboBox3, QStringLiteral("cluj"));
        QAbstractItemView* list = dlg->ComboBox3->narrowingCompleter()->popup();
        QVERIFY(list->isVisible());
        // Down selects the first narrowed entry, and Return puts its whole name into the box.
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(dlg->ComboBox3->currentText(), QStringLiteral("Cluj Napoca"));
    }

    void invalidRelationShowsTheWarningAndStays_data() {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("destination");
        // Rows: the same station in another case, no destination, "Bucuresti" (matched by two
        // names but naming none), and Craiova, which is named but has no links.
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
        QFETCH(QString, origin);
        QFETCH(QString, destination);
        auto dlg = dialog();
        QSignalSpy ready(dlg.get(), &TForm3::relationReady);
        open(*dlg);
        dlg->ComboBox1->setEditText(origin);
        dlg->ComboBox3->setEditText(destination);
        test::MessageCatcher message;
        message.wait();
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);
        QVERIFY(message.seen);
        QCOMPARE(message.text, QStringLiteral("Nu ati selectat corect garile !"));
        QCOMPARE(message.title, QStringLiteral("Mesaj de atentionare !"));
        QCOMPARE(message.icon, QMessageBox::Warning);
        QVERIFY(dlg->isVisible());
        QCOMPARE(ready.count(), 0);
        // The flag stays set because the refused dialog is still open.
        QVERIFY(DialogRelatie);
    }

    // A valid relation: route and zones computed, the dialog hidden, the query
    // handed over; the connections window shows the dialog again when it closes,
    // and closing the dialog then resets the query.
    void validRelationHandsOverAndClosingResets() {
        auto dlg = dialog();
        QSignalSpy closed(dlg.get(), &TForm3::relationClosed);
        int handovers = 0;
        // Starts as true, so a false reading proves the dialog was hidden before relationReady was
        // emitted.
        bool visibleAtHandover = true;
        RouteState atHandover;
        // The handler records the route at the moment of hand-over and shows the dialog again, as
        // the connections window does.
        connect(dlg.get(), &TForm3::relationReady, this, [&] {
            ++handovers;
            visibleAtHandover = dlg->isVisible();
            atHandover = route;
            dlg->show(); // what the connections window does when it closes
        });
        open(*dlg);
        QVERIFY(DialogRelatie);
        dlg->ComboBox1->setEditText(QStringLiteral("arad"));
        dlg->ComboBox2->setEditText(QStringLiteral("Cluj Napoca"));
        dlg->ComboBox3->setEditText(QStringLiteral("Constanta"));
        QTest::mouseClick(dlg->Button1, Qt::LeftButton);

        QCOMPARE(handovers, 1);
        QVERIFY(!visibleAtHandover);
        QCOMPARE(atHandover.GaraPlecare, 1);
        QCOMPARE(atHandover.GaraSosire, 7);
        QVERIFY(atHandover.TraseuManual);
        // The via box's Cluj Napoca (8) becomes the first manual via and turns the manual route
        // on.
        QCOMPARE(atHandover.ViiManuale[1], 8);
        // Arad → Timisoara Nord → Deva → Cluj Napoca, then Targu Mures → Sighisoara →
        // Brasov → Bucuresti Nord → Constanta.
        QCOMPARE(atHandover.DistantaTotala, 57 + 150 + 180 + 100 + 55 + 123 + 166 + 225);
        // Arad: first of 5 stations on segment 1, (160, 300) → zone 1 + 1 + 30 = 32;
        // Constanta: last of 3 on segment 2, (700, 550) → zone 1 + 6 + 70 = 77.
        QCOMPARE(atHandover.ZonaPlecare, 32);
        // Read as rows of ten, as in bundledData, 32 is column 1 of row 3 and 77 is column 6 of
        // row 7, counting from 0.
        QCOMPARE(atHandover.ZonaSosire, 77);
        // 700 is the x of segment 2, on which Constanta lies.
        QCOMPARE(dlg->lastRelation().XSosire, 700);
        QVERIFY(DialogRelatie);

        // Shown again: the origin stays in its box, the other two are empty.
        QVERIFY(dlg->isVisible());
        // The typed "arad" is shown in the listed spelling.
        QCOMPARE(dlg->ComboBox1->currentText(), QStringLiteral("Arad"));
        QVERIFY(dlg->ComboBox3->currentText().isEmpty());
        QCOMPARE(closed.count(), 0);

        // Escape on the shown dialog is the closing that emits relationClosed and clears the
        // query.
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!DialogRelatie);
        QCOMPARE(route.GaraSosire, 0);
        QCOMPARE(route.DrumGari[1], 0);
        QCOMPARE(route.DistantaTotala, atHandover.DistantaTotala); // only the route tables go
    }

    // GaraSosire is set by hand after each opening, so its reset to 0 can only come from the
    // Cancel button or from close.
    void cancelButtonAndCloseBoxReset() {
        auto dlg = dialog();
        open(*dlg);
        route.GaraSosire = 6;
        QTest::mouseClick(dlg->Button2, Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(route.GaraSosire, 0);
        QVERIFY(!DialogRelatie);
        open(*dlg);
        route.GaraSosire = 6;
        dlg->close();
        QCOMPARE(route.GaraSosire, 0);
        QVERIFY(!DialogRelatie);
    }

    // The origin station and a via entry are set before the dialog exists, and destination text is
    // typed before opening. The test checks what opening clears and fills.
    void openingTakesTheOriginFromTheMap() {
        route.GaraPlecare = 6; // clicked on the map
        route.Vii[1] = 3;
        route.NrViiManuale = 1;
        auto dlg = dialog();
        dlg->ComboBox3->setEditText(QStringLiteral("Arad"));
        open(*dlg);
        // GaraPlecare 6 is shown by its name in the origin box.
        QCOMPARE(dlg->ComboBox1->currentText(), QStringLiteral("Bucuresti Nord"));
        QVERIFY(dlg->ComboBox2->currentText().isEmpty());
        QVERIFY(dlg->ComboBox3->currentText().isEmpty());
        QCOMPARE(route.Vii[1], 0);
        QCOMPARE(route.NrViiManuale, 0);
    }

    // One row per language: window title, the three box labels, then the Cancel and OK captions.
    void captions_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("romana") << false
                                << QStringList{
                                       "Selectie relatie", "ORIGINE :", "VIA :",
                                       "DESTINATIE :",     "RENUNTARE", "CALCULEAZA LEGATURI"};
        QTest::newRow("english") << true
                                 << QStringList{"Select Relation", "DEPARTURE :", "WAY :",
                                                "ARRIVAL :",       "CANCEL",      "CALCULATE"};
    }

    void captions() {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);
        auto dlg = dialog();
        dlg->setEnglish(english);
        // A map origin fills the origin box for the screenshot.
        route.GaraPlecare = 6;
        open(*dlg);
        QCOMPARE(
            (QStringList{dlg->windowTitle(), dlg->Label1->text(), dlg->Label2->text(),
                         dlg->Label3->text(), dlg->Button2->caption(), dlg->Button1->caption()}),
            texts);
        QCOMPARE(dlg->Button1->colour(), QColor(133, 200, 250));
        QCOMPARE(dlg->Button2->colour(), QColor(255, 21, 138));
        // This dialog's buttons use 11 points, where the options dialog's use 9.
        QCOMPARE(dlg->Button1->font().pointSize(), 11);

        // Done last, because screenshots types into the destination box.
        screenshots(*dlg, english);
    }
    // The bundled timetable: every station listed, a real relation computed.
    // KALVINOR_DIALOG_DATA_DIR may name another data directory.
    void bundledData_data() {
        QTest::addColumn<bool>("english");
        QTest::newRow("romana") << false;
        QTest::newRow("english") << true;
    }

    // Skipped when the directory has no NUMGSIRUESN.DAT. The directory comes from
    // KALVINOR_DIALOG_DATA_DIR or the bundled path fixed at build time.
    void bundledData() {
        QFETCH(bool, english);
        const QString folder = qEnvironmentVariable("KALVINOR_DIALOG_DATA_DIR",
                                                    QStringLiteral(KALVINOR_BUNDLED_DATA_DIR));
        if (!QFile::exists(folder + QStringLiteral("/NUMGSIRUESN.DAT")))
            QSKIP("no timetable data in the data directory");
        // Start-up may swap the current and next timetable files by renaming them:
        // it runs on a copy, never on the data directory itself.
        QTemporaryDir copy;
        QVERIFY(copy.isValid());
        for (const QString& file : QDir(folder).entryList({QStringLiteral("*.DAT")}, QDir::Files))
            QVERIFY(QFile::copy(folder + QLatin1Char('/') + file, copy.filePath(file)));
        auto data = std::make_unique<LoadedData>();
        StartupOptions startup;
        startup.CaleDate = copy.path().toStdString();
        // A fixed "today" makes start-up's outcome the same on every run date.
        startup.today = [] { return dateFromYmd(2027, 3, 10); };
        const StartupReport report = runStartup(*data, startup);
        // On failure the start-up error text is printed.
        QVERIFY2(!report.error, report.error ? report.error->text().c_str() : "");

        Engleza = english;
        route.GaraPlecare = findStation(data->network, "Bucuresti Nord");
        TForm3 dlg(data->network, route, DialogRelatie, data->screen, Engleza);
        QSignalSpy ready(&dlg, &TForm3::relationReady);
        open(dlg);
        QVERIFY(dlg.ComboBox1->count() > 1000);
        QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("Bucuresti Nord"));
        // The hyphen in "cluj-napoca" still narrows to the name written with a space, as the first
        // entry.
        write(dlg.ComboBox3, QStringLiteral("cluj-napoca"));
        QCOMPARE(dlg.ComboBox3->narrowedNames().value(0), QStringLiteral("Cluj Napoca"));
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QCOMPARE(ready.count(), 1);
        // About 500 km by way of Brasov; both ends on the map, in different zones.
        QVERIFY2(route.DistantaTotala > 400 && route.DistantaTotala < 650,
                 QByteArray::number(route.DistantaTotala));
        QVERIFY(route.ZonaPlecare >= 1 && route.ZonaPlecare <= 100);
        QVERIFY(route.ZonaSosire >= 1 && route.ZonaSosire <= 100);
        QVERIFY(route.ZonaPlecare != route.ZonaSosire);
        // Bucharest lies south-east of Cluj: a zone further right and lower down.
        QVERIFY((route.ZonaPlecare - 1) % 10 > (route.ZonaSosire - 1) % 10);
        QVERIFY((route.ZonaPlecare - 1) / 10 > (route.ZonaSosire - 1) / 10);
        // Opened again because the valid relation hid the dialog.
        open(dlg);
        screenshots(dlg, english);
        // reject closes the dialog like Cancel and clears the flag.
        dlg.reject();
        QVERIFY(!DialogRelatie);
    }
};

// Creates the QApplication and runs the private slots, with init before each.
QTEST_MAIN(RelationDialogTest)
#include "relation_dialog_test.moc"
