// The search options dialog on the offscreen platform: filling, "OK" with the
// digit rules, cancel and Escape, captions in both languages, the map's reset.

#include "gui/dialogs/options_dialog.h"

#include "core/data/calendar.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/widgets/bevel_button.h"

#include "dialog_test_support.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using namespace kalvinor;

// Each slot builds a TForm5 over the members options and Engleza on the offscreen platform. The
// dialog reads these on opening and writes options back on OK.
class OptionsDialogTest : public QObject {
    Q_OBJECT

    Screen screen = screenFromMetrics(1024, 768);
    // Passed to every dialog as its language; captions overrides it through setEnglish.
    bool Engleza = false;
    // Refilled by init before every slot, so no test sees another's edits. After OK, cancel or
    // reset, tests compare it field by field.
    TOptiuni options;

    // Start-up options for 5 March 2026 with every numeric field moved away from the values the
    // map's reset sets (2 changes, 300, 0, 1439, 20, model 1). Filled controls and "unchanged"
    // checks can then be told apart from defaults. Times are minutes after midnight: 8 * 60 + 15 =
    // 495 shows as 08:15.
    static TOptiuni changed() {
        TOptiuni o = optionsAtStartup(dateFromYmd(2026, 3, 5));
        o.PlecareDupa = 8 * 60 + 15;
        o.SosireInainte = 22 * 60 + 40;
        o.AsteptareMaxima = 45;
        o.NrMaximSchimbari = 4;
        o.NrLegaturiAfisate = 35;
        o.ModelGrafic = 3;
        return o;
    }

    // Waiting for exposure lets the dialog lay out and become visible before clicks and grabs.
    void open(TForm5& dlg) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }

  private slots:
    // Qt Test calls init before every test function.
    void init() {
        Engleza = false;
        options = changed();
    }

    // The 45-minute wait shows in a time edit as 00:45. With Engleza false, the date uses Romanian
    // month names in "dd MMMM yyyy".
    void fillsTheControlsFromTheOptions() {
        TForm5 dlg(options, screen, Engleza);
        open(dlg);
        QCOMPARE(dlg.DateTimePicker1->date(), QDate(2026, 3, 5));
        QCOMPARE(dlg.DateTimePicker1->displayFormat(), QStringLiteral("dd MMMM yyyy"));
        QCOMPARE(dlg.DateTimePicker1->text(), QStringLiteral("05 martie 2026"));
        QCOMPARE(dlg.DateTimePicker2->time(), QTime(8, 15));
        QCOMPARE(dlg.DateTimePicker4->time(), QTime(22, 40));
        QCOMPARE(dlg.DateTimePicker3->time(), QTime(0, 45));
        QCOMPARE(dlg.DateTimePicker2->displayFormat(), QStringLiteral("HH:mm:ss"));
        QCOMPARE(dlg.DateTimePicker2->text(), QStringLiteral("08:15:00"));
        QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("4"));
        QCOMPARE(dlg.ComboBox2->currentText(), QStringLiteral("35"));
        QCOMPARE(dlg.ComboBox3->currentText(), QStringLiteral("3"));
        QCOMPARE(dlg.ComboBox1->count(), 7);
        QCOMPARE(dlg.ComboBox1->maxVisibleItems(), 7);
        QCOMPARE(dlg.ComboBox2->itemText(0), QStringLiteral("5"));
        QCOMPARE(dlg.ComboBox2->itemText(9), QStringLiteral("50"));
        QCOMPARE(dlg.ComboBox3->count(), 5);
        QVERIFY(dlg.RadioButton(5)->isChecked()); // all ranks at first
        QCOMPARE(dlg.Button1->colour(), QColor(133, 200, 250));
        QCOMPARE(dlg.Button2->colour(), QColor(255, 21, 138));
        QCOMPARE(dlg.Button1->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(dlg.Button1->font().pointSize(), 9);
    }

    // Typed lists keep their digits: "8" changes → 2, "1x50" listed → 150, model "7" → 1.
    void okAppliesTheControlsWithTheDigitRules() {
        // The spy counts appliedOptions emissions, so the test can prove OK applies exactly once.
        TForm5 dlg(options, screen, Engleza);
        QSignalSpy applied(&dlg, &TForm5::appliedOptions);
        open(dlg);
        dlg.RadioButton(2)->click();
        dlg.DateTimePicker1->setDate(QDate(2026, 7, 1));
        dlg.DateTimePicker2->setTime(QTime(6, 30, 45));
        dlg.DateTimePicker4->setTime(QTime(0, 0));
        dlg.DateTimePicker3->setTime(QTime(1, 20));
        dlg.ComboBox1->setEditText(QStringLiteral("8"));
        dlg.ComboBox2->setEditText(QStringLiteral("1x50"));
        dlg.ComboBox3->setEditText(QStringLiteral("7"));
        // The bevel button is clicked with the mouse so that its press and release handling runs,
        // not just an accept call.
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);

        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(applied.count(), 1);
        QCOMPARE(options.DataCalatoriei, dateFromYmd(2026, 7, 1));
        // 06:30:45 becomes 390 minutes, and 01:20 for the wait becomes 80.
        QCOMPARE(options.PlecareDupa, 6 * 60 + 30); // seconds dropped
        QCOMPARE(options.SosireInainte, 0);
        QCOMPARE(options.AsteptareMaxima, 80);
        QCOMPARE(options.NrMaximSchimbari, 2);
        QCOMPARE(options.NrLegaturiAfisate, 150);
        QCOMPARE(options.ModelGrafic, 1);
        // Choosing the second rank sets both the Regio and Interregio flags and clears the rest.
        QVERIFY(options.OptRegio && options.OptInterregio);
        QVERIFY(!options.OptInterregioNoapte && !options.OptIntercity && !options.OptToate);
        QVERIFY(dlg.Button1->flat()); // flat after the release
    }

    // A count of connections listed outside 1..255 is refused in the warning
    // box; the dialog stays open and nothing is applied.
    void countOutsideOneTo255IsRefused() {
        // Each refused value is tried in turn on the same open dialog, and "255" is accepted at
        // the end as the upper bound.
        TForm5 dlg(options, screen, Engleza);
        const TOptiuni before = options;
        QSignalSpy applied(&dlg, &TForm5::appliedOptions);
        open(dlg);
        for (const char* text : {"0", "256", "300"}) {
            // The changes list is set to a valid "5" each round, so the refusal can only come from
            // the count.
            dlg.ComboBox1->setEditText(QStringLiteral("5"));
            dlg.ComboBox2->setEditText(QString::fromLatin1(text));
            test::MessageCatcher message;
            // The catcher is armed before the click because the warning box is modal. The click
            // does not return until the catcher's timer, polling inside the modal loop, accepts
            // the box.
            message.wait();
            QTest::mouseClick(dlg.Button1, Qt::LeftButton);
            QVERIFY(message.seen);
            QCOMPARE(message.title, QStringLiteral("Mesaj de atentionare !"));
            QCOMPARE(message.text,
                     QStringLiteral("Numarul de legaturi afisate trebuie sa fie intre 1 si 255 !"));
            QVERIFY(dlg.isVisible());
            QCOMPARE(options.NrLegaturiAfisate, before.NrLegaturiAfisate);
            // The valid changes value is not applied either: a refusal applies no field at all.
            QCOMPARE(options.NrMaximSchimbari, before.NrMaximSchimbari);
        }
        QCOMPARE(applied.count(), 0);
        dlg.ComboBox2->setEditText(QStringLiteral("255"));
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
        QCOMPARE(options.NrLegaturiAfisate, 255);
    }

    // An empty changes list keeps 4, and a non-digit model keeps 3. An empty count becomes 25, not
    // the previous 35.
    void emptyListsKeepOrDefault() {
        TForm5 dlg(options, screen, Engleza);
        open(dlg);
        dlg.ComboBox1->setEditText(QString());
        dlg.ComboBox2->setEditText(QString());
        dlg.ComboBox3->setEditText(QStringLiteral("x"));
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QCOMPARE(options.NrMaximSchimbari, 4); // unchanged
        QCOMPARE(options.NrLegaturiAfisate, 25);
        QCOMPARE(options.ModelGrafic, 3); // unchanged
    }

    // Cancel and Escape are both tried on the same dialog. Its typed values, including the "0"
    // changes that OK would handle, must leave options untouched.
    void cancelAndEscapeChangeNothing() {
        TForm5 dlg(options, screen, Engleza);
        const TOptiuni before = options;
        QSignalSpy applied(&dlg, &TForm5::appliedOptions);
        for (int attempt = 0; attempt < 2; ++attempt) {
            open(dlg);
            dlg.RadioButton(1)->click();
            dlg.DateTimePicker1->setDate(QDate(2027, 1, 1));
            dlg.DateTimePicker2->setTime(QTime(12, 0));
            dlg.ComboBox1->setEditText(QStringLiteral("0"));
            dlg.ComboBox2->setEditText(QStringLiteral("5"));
            if (attempt == 0)
                QTest::mouseClick(dlg.Button2, Qt::LeftButton);
            else
                QTest::keyClick(&dlg, Qt::Key_Escape);
            QVERIFY(!dlg.isVisible());
            // Both ways close the dialog with QDialog::Rejected as its result.
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QCOMPARE(options.DataCalatoriei, before.DataCalatoriei);
            QCOMPARE(options.PlecareDupa, before.PlecareDupa);
            QCOMPARE(options.NrMaximSchimbari, before.NrMaximSchimbari);
            QCOMPARE(options.NrLegaturiAfisate, before.NrLegaturiAfisate);
            QCOMPARE(options.OptToate, before.OptToate);
        }
        QCOMPARE(applied.count(), 0);
        // Reopening shows the options again, not what was typed and cancelled;
        // the radio buttons keep the choice last made (Regio).
        open(dlg);
        QCOMPARE(dlg.DateTimePicker1->date(), QDate(2026, 3, 5));
        QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("4"));
        // The Regio choice from the cancelled rounds is still checked; only the other controls are
        // refilled from options.
        QVERIFY(dlg.RadioButton(1)->isChecked());
    }

    // One row per language: the flag, sixteen texts in the order of the seen list in captions, and
    // the date as displayed.
    void captions_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("date");
        QTest::newRow("romana") << false
                                << QStringList{"Optiuni la Calculul legaturilor",
                                               "RANGUL TRENURILOR DIN LEGATURI",
                                               "Trenuri Regio",
                                               "Trenuri Interregio",
                                               "Trenuri Interregio night",
                                               "Trenuri Intercity",
                                               "Toate Tipurile de Trenuri",
                                               "Selectie Data Calatoriei",
                                               "Cu plecare dupa ora :",
                                               "Cu sosire inainte de ora :",
                                               "Timp maxim de Asteptare",
                                               "Nr.maxim Schimbari",
                                               "Nr.Legaturi Afisate",
                                               "Model Grafic",
                                               "RENUNTARE",
                                               "OK"}
                                << "05 martie 2026";
        QTest::newRow("english") << true << QStringList{"Options",
                                                        "TYPE OF TRAINS",
                                                        "Regio",
                                                        "Interregio",
                                                        "Interregio night",
                                                        "Intercity",
                                                        "All Train Types",
                                                        "Travel Date",
                                                        "Departure after :",
                                                        "Arrival before :",
                                                        "Waiting time",
                                                        "Changes",
                                                        "Connec. displayed",
                                                        "Graphic Pattern",
                                                        "CANCEL",
                                                        "OK"}
                                 << "05 March 2026";
    }

    // The language is read on every opening.
    void captions() {
        QFETCH(bool, english);
        QFETCH(QStringList, texts);
        QFETCH(QString, date);
        TForm5 dlg(options, screen, Engleza);
        // setEnglish overrides the Engleza value the dialog was built with, before it opens.
        dlg.setEnglish(english);
        open(dlg);
        const QList<QGroupBox*> groups = dlg.findChildren<QGroupBox*>();
        // Picker and list captions are the titles of their enclosing group boxes; a control with
        // no group gives an empty string.
        auto title = [&](QWidget* control) {
            for (QGroupBox* g : groups)
                if (g->isAncestorOf(control)) return g->title();
            return QString();
        };
        const QStringList seen{
            dlg.windowTitle(),          title(dlg.RadioButton(1)),  dlg.RadioButton(1)->text(),
            dlg.RadioButton(2)->text(), dlg.RadioButton(3)->text(), dlg.RadioButton(4)->text(),
            dlg.RadioButton(5)->text(), title(dlg.DateTimePicker1), title(dlg.DateTimePicker2),
            title(dlg.DateTimePicker4), title(dlg.DateTimePicker3), title(dlg.ComboBox1),
            title(dlg.ComboBox2),       title(dlg.ComboBox3),       dlg.Button2->caption(),
            dlg.Button1->caption()};
        QCOMPARE(seen, texts);
        QCOMPARE(dlg.DateTimePicker1->text(), date);
        // saveScreenshot does nothing unless KALVINOR_DIALOG_SCREENSHOT_DIR is set, so normal runs
        // write no files.
        test::saveScreenshot(test::withTitleBar(dlg.grab(), dlg.windowTitle()),
                             english ? QStringLiteral("options_dialog_en.png")
                                     : QStringLiteral("options_dialog_ro.png"));
    }

    // The map's double click: today and the start-up values, shown at once; the ranks stay.
    void doubleClickResetFromTheMap() {
        // Intercity is chosen and applied with OK first, so the test can show the reset leaves the
        // rank flags alone.
        TForm5 dlg(options, screen, Engleza);
        open(dlg);
        dlg.RadioButton(4)->click();
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QVERIFY(!options.OptToate && options.OptIntercity);
        const TDate today = dateFromYmd(2026, 12, 13);
        // The reset writes options directly, without OK or a signal spy, and refreshes the shown
        // controls at once.
        dlg.resetToStartValues(today);
        QCOMPARE(options.DataCalatoriei, today);
        QCOMPARE(options.NrMaximSchimbari, 2);
        QCOMPARE(options.AsteptareMaxima, 300);
        QCOMPARE(options.PlecareDupa, 0);
        // 1439 is 23 * 60 + 59, shown as 23:59.
        QCOMPARE(options.SosireInainte, 1439);
        QCOMPARE(options.NrLegaturiAfisate, 20);
        QCOMPARE(options.ModelGrafic, 1);
        QVERIFY(!options.OptToate && options.OptIntercity);
        QCOMPARE(dlg.DateTimePicker1->date(), QDate(2026, 12, 13));
        QCOMPARE(dlg.DateTimePicker4->time(), QTime(23, 59));
        QCOMPARE(dlg.ComboBox2->currentText(), QStringLiteral("20"));
        QVERIFY(dlg.RadioButton(4)->isChecked());
    }
};

// Creates the QApplication and runs the private slots in order, with init before each.
QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
