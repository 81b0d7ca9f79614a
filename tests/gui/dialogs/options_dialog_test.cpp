// The search options dialog on the offscreen platform: filling, "OK" with the
// digit rules, cancel and Escape, captions in both languages, the map's reset.

#include "gui/dialogs/options_dialog.h"

#include "core/data/calendar.h"
#include "gui/dialogs/dialog_support.h"
#include "gui/dialogs/panel_button.h"

#include "dialog_test_support.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

using namespace kalvinor;

class OptionsDialogTest : public QObject {
    Q_OBJECT

    Screen ecran = screenFromMetrics(1024, 768);
    bool Engleza = false;
    TOptiuni optiuni;

    static TOptiuni schimbate() {
        TOptiuni o = optiuniLaPornire(dateFromYmd(2026, 3, 5));
        o.PlecareDupa = 8 * 60 + 15;
        o.SosireInainte = 22 * 60 + 40;
        o.AsteptareMaxima = 45;
        o.NrMaximSchimbari = 4;
        o.NrLegaturiAfisate = 35;
        o.ModelGrafic = 3;
        return o;
    }

    void deschide(TForm5& dlg) {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    }

  private slots:
    void init() {
        Engleza = false;
        optiuni = schimbate();
    }

    void fillsTheControlsFromTheOptions() {
        TForm5 dlg(optiuni, ecran, Engleza);
        deschide(dlg);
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

    // Typed lists keep their digits: "8" changes → 2, "300" listed → 44, model "7" → 1.
    void okAppliesTheControlsWithTheDigitRules() {
        TForm5 dlg(optiuni, ecran, Engleza);
        QSignalSpy aplicate(&dlg, &TForm5::optiuniAplicate);
        deschide(dlg);
        dlg.RadioButton(2)->click();
        dlg.DateTimePicker1->setDate(QDate(2026, 7, 1));
        dlg.DateTimePicker2->setTime(QTime(6, 30, 45));
        dlg.DateTimePicker4->setTime(QTime(0, 0));
        dlg.DateTimePicker3->setTime(QTime(1, 20));
        dlg.ComboBox1->setEditText(QStringLiteral("8"));
        dlg.ComboBox2->setEditText(QStringLiteral("300"));
        dlg.ComboBox3->setEditText(QStringLiteral("7"));
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);

        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(aplicate.count(), 1);
        QCOMPARE(optiuni.DataCalatoriei, dateFromYmd(2026, 7, 1));
        QCOMPARE(optiuni.PlecareDupa, 6 * 60 + 30); // seconds dropped
        QCOMPARE(optiuni.SosireInainte, 0);
        QCOMPARE(optiuni.AsteptareMaxima, 80);
        QCOMPARE(optiuni.NrMaximSchimbari, 2);
        QCOMPARE(optiuni.NrLegaturiAfisate, 44);
        QCOMPARE(optiuni.ModelGrafic, 1);
        QVERIFY(optiuni.OptRegio && optiuni.OptInterregio);
        QVERIFY(!optiuni.OptInterregioNoapte && !optiuni.OptIntercity && !optiuni.OptToate);
        QCOMPARE(dlg.Button1->frameShadow(), QFrame::Plain); // flat after the release
    }

    void emptyListsKeepOrDefault() {
        TForm5 dlg(optiuni, ecran, Engleza);
        deschide(dlg);
        dlg.ComboBox1->setEditText(QString());
        dlg.ComboBox2->setEditText(QString());
        dlg.ComboBox3->setEditText(QStringLiteral("x"));
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QCOMPARE(optiuni.NrMaximSchimbari, 4); // unchanged
        QCOMPARE(optiuni.NrLegaturiAfisate, 25);
        QCOMPARE(optiuni.ModelGrafic, 3); // unchanged
    }

    void cancelAndEscapeChangeNothing() {
        TForm5 dlg(optiuni, ecran, Engleza);
        const TOptiuni inainte = optiuni;
        QSignalSpy aplicate(&dlg, &TForm5::optiuniAplicate);
        for (int incercare = 0; incercare < 2; ++incercare) {
            deschide(dlg);
            dlg.RadioButton(1)->click();
            dlg.DateTimePicker1->setDate(QDate(2027, 1, 1));
            dlg.DateTimePicker2->setTime(QTime(12, 0));
            dlg.ComboBox1->setEditText(QStringLiteral("0"));
            dlg.ComboBox2->setEditText(QStringLiteral("5"));
            if (incercare == 0)
                QTest::mouseClick(dlg.Button2, Qt::LeftButton);
            else
                QTest::keyClick(&dlg, Qt::Key_Escape);
            QVERIFY(!dlg.isVisible());
            QCOMPARE(dlg.result(), int(QDialog::Rejected));
            QCOMPARE(optiuni.DataCalatoriei, inainte.DataCalatoriei);
            QCOMPARE(optiuni.PlecareDupa, inainte.PlecareDupa);
            QCOMPARE(optiuni.NrMaximSchimbari, inainte.NrMaximSchimbari);
            QCOMPARE(optiuni.NrLegaturiAfisate, inainte.NrLegaturiAfisate);
            QCOMPARE(optiuni.OptToate, inainte.OptToate);
        }
        QCOMPARE(aplicate.count(), 0);
        // Reopening shows the options again, not what was typed and cancelled;
        // the radio buttons keep the choice last made (Regio).
        deschide(dlg);
        QCOMPARE(dlg.DateTimePicker1->date(), QDate(2026, 3, 5));
        QCOMPARE(dlg.ComboBox1->currentText(), QStringLiteral("4"));
        QVERIFY(dlg.RadioButton(1)->isChecked());
    }

    void captions_data() {
        QTest::addColumn<bool>("engleza");
        QTest::addColumn<QStringList>("texte");
        QTest::addColumn<QString>("data");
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
        QFETCH(bool, engleza);
        QFETCH(QStringList, texte);
        QFETCH(QString, data);
        TForm5 dlg(optiuni, ecran, Engleza);
        Engleza = engleza;
        deschide(dlg);
        const QList<QGroupBox*> grupuri = dlg.findChildren<QGroupBox*>();
        auto titlu = [&](QWidget* control) {
            for (QGroupBox* g : grupuri)
                if (g->isAncestorOf(control)) return g->title();
            return QString();
        };
        const QStringList vazute{
            dlg.windowTitle(),          titlu(dlg.RadioButton(1)),  dlg.RadioButton(1)->text(),
            dlg.RadioButton(2)->text(), dlg.RadioButton(3)->text(), dlg.RadioButton(4)->text(),
            dlg.RadioButton(5)->text(), titlu(dlg.DateTimePicker1), titlu(dlg.DateTimePicker2),
            titlu(dlg.DateTimePicker4), titlu(dlg.DateTimePicker3), titlu(dlg.ComboBox1),
            titlu(dlg.ComboBox2),       titlu(dlg.ComboBox3),       dlg.Button2->caption(),
            dlg.Button1->caption()};
        QCOMPARE(vazute, texte);
        QCOMPARE(dlg.DateTimePicker1->text(), data);
        test::salveazaCaptura(test::cuBaraDeTitlu(dlg.grab(), dlg.windowTitle()),
                              engleza ? QStringLiteral("options_dialog_en.png")
                                      : QStringLiteral("options_dialog_ro.png"));
    }

    // The map's double click: today and the start-up values, shown at once; the ranks stay.
    void doubleClickResetFromTheMap() {
        TForm5 dlg(optiuni, ecran, Engleza);
        deschide(dlg);
        dlg.RadioButton(4)->click();
        QTest::mouseClick(dlg.Button1, Qt::LeftButton);
        QVERIFY(!optiuni.OptToate && optiuni.OptIntercity);
        const TDate azi = dateFromYmd(2026, 12, 13);
        dlg.ResetareOptiuni(azi);
        QCOMPARE(optiuni.DataCalatoriei, azi);
        QCOMPARE(optiuni.NrMaximSchimbari, 2);
        QCOMPARE(optiuni.AsteptareMaxima, 300);
        QCOMPARE(optiuni.PlecareDupa, 0);
        QCOMPARE(optiuni.SosireInainte, 1439);
        QCOMPARE(optiuni.NrLegaturiAfisate, 20);
        QCOMPARE(optiuni.ModelGrafic, 1);
        QVERIFY(!optiuni.OptToate && optiuni.OptIntercity);
        QCOMPARE(dlg.DateTimePicker1->date(), QDate(2026, 12, 13));
        QCOMPARE(dlg.DateTimePicker4->time(), QTime(23, 59));
        QCOMPARE(dlg.ComboBox2->currentText(), QStringLiteral("20"));
        QVERIFY(dlg.RadioButton(4)->isChecked());
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "options_dialog_test.moc"
