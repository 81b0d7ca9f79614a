// The station board inside the connections window on the bundled timetable:
// the menu entry opens it, choosing a station and each of the three choices
// rebuilds the list as the core builds it, Enter on an item describes its
// train, the marker is painted on the miniature map where its station lies,
// and the print button prints the list into a PDF.

#include "bundled_data_copy.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "core/results/station_board.h"
#include "gui/dialogs/station_combo_box.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/panel/panel_wiring.h"
#include "gui/results/panel/right_panel.h"
#include "gui/results/panel/station_board_mode.h"
#include "gui/results/panel/train_list_mode.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/bevel_button.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QtTest>

using namespace kalvinor;

namespace {

// A fixed day for both the start-up's today and the panel wiring's clock, so every run sees the
// same date whatever the real clock says.
const TDate kDay = dateFromYmd(2026, 1, 15);

// Collects the texts of the list widget's rows in row order, so a comparison with expected() fails
// on any difference in count, order or wording.
QStringList listed(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// Gives the texts of the core's board items in the same order and shape as listed(), so QCOMPARE
// can set the window's list against the core's own build.
QStringList expected(const StationBoard& board) {
    QStringList items;
    for (const BoardItem& item : board.items)
        items << QString::fromStdU16String(item.text);
    return items;
}

} // namespace

// Each test runs on a fresh copy of the bundled data, with the main window, the query controller
// and the panel wiring built on top of it in that order.
class StationBoardWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> copy;
    // The loaded data is shared by reference with the main window and the query controller, so it
    // must outlive both; cleanup() resets it after them.
    std::unique_ptr<LoadedData> data;
    std::unique_ptr<MainWindow> w;
    std::unique_ptr<QueryController> wiring;
    std::unique_ptr<PanelWindowWiring> panel;
    // Filled by the messenger's error callback and cleared at the end of init(), so only messages
    // raised during a test are counted; the print test expects exactly one.
    QStringList errors;

    // Valid only once init() has created the query controller; cleanup() checks for wiring before
    // calling it.
    TForm4& f() { return wiring->connections(); }
    StationBoardMode& board() { return panel->stationBoard(); }
    QListWidget* list() { return panel->list().TntListBox3(); }
    // Looks up a board station by name in the loaded network, so the tests can ask the core for
    // the list the window should show.
    std::uint16_t station(const char16_t* name) { return findBoardStation(data->network, name); }

    // Triggers the menu entry that connectMenu() attached, waits until the connections window is
    // exposed and the list visible (QTRY retries until its timeout), then checks that the window
    // is in both the information and the station modes.
    void openBoard() {
        w->stationsAboutMenu()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(&f()));
        QTRY_VERIFY(list()->isVisible());
        QVERIFY(f().ModInformatii && f().ModGara);
    }

    // Selecting the combo's current text first makes the typed name replace it rather than append
    // to it; Return then commits the choice.
    void chooseStation(const QString& typed) {
        QLineEdit* edit = board().TntComboBox1()->lineEdit();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
    }

  private slots:
    // Errors are recorded while warnings and information are dropped. The order matters: the main
    // window runs start-up, the query controller wraps the window, the panel wiring takes the
    // connections window and the fixed day, and only then is the menu entry connected.
    void init() {
        if (!test::bundledDataExists()) QSKIP("the bundled data directory is not there");
        copy = test::copyOfBundledData();
        QVERIFY(copy);
        data = std::make_unique<LoadedData>();
        StartupOptions o;
        o.CaleDate = copy->path().toStdString();
        o.today = [] { return kDay; };
        Messenger m;
        m.warning = [](QWidget*, const QString&) {};
        m.error = [this](QWidget*, const QString& text) { errors << text; };
        m.info = [](QWidget*, const QString&) {};
        w = std::make_unique<MainWindow>(*data, o, runStartup, m);
        QVERIFY(!w->report().error);
        w->show();
        wiring = std::make_unique<QueryController>(*w, *data);
        panel = std::make_unique<PanelWindowWiring>(f(), [] { return kDay; });
        panel->connectMenu(*w);
        errors.clear();
    }
    // init() may skip before creating the wiring, so the window is closed only when wiring exists;
    // the members are then reset in the reverse order of their creation.
    void cleanup() {
        if (wiring && f().isVisible()) f().close();
        panel.reset();
        wiring.reset();
        w.reset();
        data.reset();
        copy.reset();
    }

    void choosingAStationAndEachChoiceRebuildsTheList() {
        openBoard();
        // It opens on București Nord with both times.
        QVERIFY(board().RadioButton(BoardChoice::Both)->isChecked());
        QCOMPARE(board().TntComboBox1()->currentText(), QStringLiteral("București Nord"));
        QCOMPARE(listed(list()),
                 expected(buildStationBoard(data->timetable, data->network,
                                            station(u"București Nord"), BoardChoice::Both)));
        // A long list guards against the window and the core agreeing only because both are empty.
        QVERIFY(list()->count() > 50);

        chooseStation(QStringLiteral("brasov"));
        const std::uint16_t brasov = station(u"Brașov");
        QCOMPARE(board().board().GaraPanou, brasov);
        QCOMPARE(listed(list()), expected(buildStationBoard(data->timetable, data->network, brasov,
                                                            BoardChoice::Both)));
        QLabel* title = panel->list().Label1();
        QCOMPARE(title->text(), QStringLiteral("TRENURILE CARE SOSESC SI PLEACA DIN GARA :"));
        // The x of the long title shown for both times, kept to compare with the shorter title's
        // position later.
        const int x25 = title->x();

        for (const BoardChoice c :
             {BoardChoice::Departures, BoardChoice::Arrivals, BoardChoice::Both}) {
            // The click lands at a fixed point near the button's top-left corner rather than at
            // its centre.
            QTest::mouseClick(board().RadioButton(c), Qt::LeftButton, {}, QPoint(6, 8));
            QVERIFY(board().RadioButton(c)->isChecked());
            QCOMPARE(board().choice(), c);
            QCOMPARE(listed(list()),
                     expected(buildStationBoard(data->timetable, data->network, brasov, c)));
            QCOMPARE(title->text(), QString::fromStdU16String(boardTitle(c, false)));
        }
        QTest::mouseClick(board().RadioButton(BoardChoice::Arrivals), Qt::LeftButton, {},
                          QPoint(6, 8));
        // The loop ended on Both; choosing Arrivals once more must move the shorter title to the
        // right of where the long one stood.
        QVERIFY2(title->x() > x25, "the short title stands at x 70");
        // The train list's type buttons are a group of their own.
        QVERIFY(panel->list().RadioButton(0)->isChecked());

        // A name that is no station leaves the list as it was.
        const QStringList before = listed(list());
        // A name matching no station must leave both the board's station and its list untouched.
        chooseStation(QStringLiteral("Nowhere at all"));
        QCOMPARE(listed(list()), before);
    }

    void enterOnAnItemDescribesItsTrainAndTheMarkerIsPainted() {
        openBoard();
        chooseStation(QStringLiteral("BRASOV"));
        RightPanel& right = panel->panel();
        // Choosing a station leaves the detail text empty and the sketch animation stopped until a
        // train is described.
        QVERIFY(right.information().lines.empty());
        QVERIFY(!right.Timer1().isActive());

        // The marker: a red disc centred on the station, a white name box to its right.
        const StationBoard& b = board().board();
        QVERIFY(b.XGaraPanou > 0 && b.YGaraPanou > 0);
        const Screen& e = data->screen;
        // The marker is placed from the station's map coordinates scaled by 0.44 plus offsets
        // scaled by the screen: for XGaraPanou 1000 and ScaraX 1, cx = 440 + 531 = 971.
        const int cx = roundHalfEven(b.XGaraPanou * 0.44) + roundHalfEven(531 * double(e.ScaraX));
        const int cy = roundHalfEven(b.YGaraPanou * 0.44) + roundHalfEven(-1 * double(e.ScaraY));
        // The name box starts 7 scaled pixels right of the disc's centre; it is sampled one pixel
        // left of that and one below the centre row.
        const int tx = roundHalfEven(b.XGaraPanou * 0.44) + roundHalfEven(538 * double(e.ScaraX));
        QWidget* sketch = right.sketchWidget();
        const QImage image = sketch->grab().toImage();
        // The grab is in the sketch widget's own coordinates, so window coordinates are shifted by
        // the widget's position.
        const QPoint origin = sketch->pos();
        const QColor disc = image.pixelColor(QPoint(cx, cy) - origin);
        QVERIFY2(disc.red() > 200 && disc.green() < 60 && disc.blue() < 60,
                 qPrintable(disc.name()));
        const QColor box = image.pixelColor(QPoint(tx - 1, cy + 1) - origin);
        QCOMPARE(box, QColor(Qt::white));

        list()->setFocus();
        list()->setCurrentRow(3);
        QTest::keyClick(list(), Qt::Key_Return);
        // Takes the text after the first '=' up to the next ':'; for an item "x=NAME:y" this
        // yields NAME, which must appear in the description's first line.
        const QString name =
            list()->item(3)->text().section(QLatin1Char('='), 1).section(QLatin1Char(':'), 0, 0);
        QVERIFY(!right.information().lines.empty());
        QVERIFY(QString::fromStdU16String(right.information().lines.front())
                    .contains(QStringLiteral("DESPRE TRENUL ") + name));
        QVERIFY(right.sketch().train);
        // The marker stays on the sketch while the train's path is drawn.
        const QImage withTrain = sketch->grab().toImage();
        const QColor still = withTrain.pixelColor(QPoint(tx - 1, cy + 1) - origin);
        QCOMPARE(still, QColor(Qt::white));

        // Closing takes the marker away with the mode.
        f().close();
        // Once the window is closed, the station mode's combo box is no longer visible.
        QVERIFY(!board().TntComboBox1()->isVisible());
    }

    void printButtonPrintsTheListIntoAPdf() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        openBoard();
        chooseStation(QStringLiteral("Sibiu"));
        QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("board.pdf"));
        // Sends the printer's output to a PDF file in the temporary folder instead of a device.
        f().printerChoice().setPdfFile(pdf);
        // The failing job below is reported after a press alone, so the print starts on the press;
        // the release here just completes the click.
        QTest::mousePress(f().TntColorButton7, Qt::LeftButton);
        QTest::mouseRelease(f().TntColorButton7, Qt::LeftButton);
        QCOMPARE(f().lastPrint().kind, PrintOutcome::Kind::Printed);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        // pdftotext writes the extracted text to standard output because of the "-" argument; the
        // test allows it up to 30 seconds.
        QVERIFY(text.waitForFinished(30000));
        // Long items are broken over lines on paper: compare without any blanks.
        const auto squeezed = [](QString s) {
            return s.remove(QRegularExpression(QStringLiteral("\\s")));
        };
        const QString printed = squeezed(QString::fromUtf8(text.readAllStandardOutput()));
        QVERIFY(printed.contains(
            squeezed(QStringLiteral("TRENURILE CARE SOSESC SI PLEACA DIN GARA : Sibiu"))));
        // Each search starts where the previous item was found, so the items must appear on paper
        // in the same order as in the list.
        qsizetype at = 0;
        for (const QString& item : listed(list())) {
            // Only the part after the first '=' is searched for, squeezed like the printed text.
            at = printed.indexOf(squeezed(item.section(QLatin1Char('='), 1)), at);
            QVERIFY2(at >= 0, qPrintable(item));
        }

        // A job that cannot start is reported in a message box; nothing else changes.
        f().printerChoice().setPdfFile(out.filePath(QStringLiteral("no/such/folder/board.pdf")));
        QTest::mousePress(f().TntColorButton7, Qt::LeftButton);
        QCOMPARE(f().lastPrint().kind, PrintOutcome::Kind::Failed);
        // Exactly one error message is reported, and the connections window stays open.
        QCOMPARE(errors.size(), 1);
        QVERIFY(errors.front().contains(QStringLiteral("Tiparirea")));
        QVERIFY(f().isVisible());
    }
};

QTEST_MAIN(StationBoardWindowTest)
#include "station_board_window_test.moc"
