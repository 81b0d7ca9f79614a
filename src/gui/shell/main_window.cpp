/*
 * Builds the main window and runs start-up: the map widget fills the window, while the toolbar,
 * the help panel and the clock are children of the map laid over it, and the menu bar sits above.
 * The constructor loads the tables through the injected Loading function. On success it starts the
 * clock, the map's cursors and the idle timer; on failure it shows the error once the event loop
 * runs. A language change goes through setEnglish and then Forma, which rewrites the title, menu
 * texts and tool-tips, and reloads the help if it is shown. placeWindow keeps the framed window at
 * the screen's size; it runs again on show, on a state change and in applyScreen.
 */
#include "gui/shell/main_window.h"

#include "core/data/calendar.h"
#include "core/map/map_selection.h"
#include "core/results/connections_window_rules.h"
#include "core/text/title_text.h"
#include "gui/map/map_widget.h"
#include "gui/shell/about_box.h"
#include "gui/shell/clock_panel.h"
#include "gui/shell/help_panel.h"
#include "gui/shell/shell_texts.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>
#include <QTextCursor>
#include <QToolBar>

namespace kalvinor {

namespace {

// Each tick lowers ContorInactivitate by one, so the connections window closes after about
// kContorInactivitate × 1.5 s without a call to rearmIdleCount.
constexpr int kIdleInterval = 1500; // ms per tick of the connections window's idle count

// Resolves a help file name against the data directory in data.CaleDate.
QString filePath(const LoadedData& data, const QString& file) {
    return QDir(QString::fromStdString(data.CaleDate.string())).filePath(file);
}

} // namespace

Messenger Messenger::standard() {
    Messenger m;
    // The box is built by hand because the static QMessageBox helpers take no window flags, and
    // the warning must stay above the map. kWarningTitle is converted with its explicit length.
    m.warning = [](QWidget* parent, const QString& text) {
        QMessageBox box(
            QMessageBox::Warning,
            QString::fromUtf8(kWarningTitle.data(), static_cast<int>(kWarningTitle.size())), text,
            QMessageBox::Ok, parent);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    };
    m.error = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, QStringLiteral("Kalvinor"), text);
    };
    m.info = [](QWidget* parent, const QString& text) {
        QMessageBox::information(parent, QStringLiteral("Kalvinor"), text);
    };
    return m;
}

// The order of steps matters. The screen metrics must exist before the map is built. placeWindow
// needs bar_ from buildBar. Forma, called last, needs every menu action, every toolbar button and
// help_.
MainWindow::MainWindow(LoadedData& data, const StartupOptions& startup, Loading load,
                       Messenger messages, QWidget* parent)
    : QMainWindow(parent), data_(data), startup_(startup), load_(std::move(load)),
      messages_(std::move(messages)) {
    // The screen's scale and toolbar height; a silver window
    // filling the screen, fixed in size.
    data_.screen = screenFromMetrics(startup_.screenWidth, startup_.screenHeight, startup_.dpiX);
    map_ = new MapWidget(data_, this); // the map paints the whole client area silver first
    setCentralWidget(map_);
    buildMenu();
    buildBar();
    // The help panel and the clock are children of the map, so they paint over it and move with
    // it.
    help_ = new HelpPanel(map_);
    connect(help_, &HelpPanel::pressed, help_, &QWidget::hide);
    // The clock's face and the time.
    clock_ =
        new ClockPanel(map_, data_.screen, [this] { return map_->controller().visibleClock(); });
    placeWindow();

    // The data files.
    report_ = load_(data_, startup_);
    map_->tablesChanged();
    if (report_.error) {
        const QString text = QString::fromStdString(report_.error->text());
        // The error box is deferred to the event loop, so it appears after construction, over the
        // shown window. The idle timer, clock placement and cursors are then never started.
        QTimer::singleShot(0, this, [this, text] { messages_.error(this, text); });
    } else {
        startAfterLoading();
    }

    connect(map_, &MapWidget::warning, this,
            [this](const QString& text) { messages_.warning(this, text); });
    connect(map_, &MapWidget::queryReset, this, [this] {
        // A today function supplied by startup replaces the system clock, so the reset date can be
        // fixed from outside.
        data_.DataCalatoriei = wholeDay(startup_.today ? startup_.today() : todayFromSystemClock());
    });
    connect(map_, &MapWidget::clickOnMap, help_, &QWidget::hide);
    connect(map_, &MapWidget::changedState, this, &MainWindow::syncButtons);
    // An edited timetable may bring another validity into the title.
    dataChanged_ = data_.changeListeners.subscribe([this](ChangedData what) {
        // Only train data changes the title, since it reads the timetable's validity dates.
        if (what == ChangedData::Trains) Forma();
    });

    // Keys of the main window, whatever child has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape first dismisses the help panel and closes the window only when no help is shown.
    connect(esc, &QShortcut::activated, this, [this] {
        if (help_->isVisible())
            help_->hide();
        else
            close();
    });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] {
        // The controller only changes state, so the map is repainted explicitly.
        map_->controller().keyF3();
        map_->update();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 only emits the signal; whoever connects to adminKeyPressed shows the dialog.
    connect(f1, &QShortcut::activated, this, &MainWindow::adminKeyPressed);

    Forma();
}

MainWindow::~MainWindow() = default;

void MainWindow::placeWindow() {
    const Screen& e = data_.screen;
    // The whole window, frame included, is the screen width by its height − 1.
    int wFrame = 0, hFrame = 0;
    // A simulated title replaces only the frame's height. Otherwise the frame is measured only
    // once the window is visible, because before that frameGeometry equals the client size.
    // Example: a 1024-wide screen with a 4 px border on each side gives a fixed width of 1016.
    if (simulatedTitle_ >= 0) {
        hFrame = simulatedTitle_;
    } else if (isVisible()) {
        wFrame = frameGeometry().width() - width();
        hFrame = frameGeometry().height() - height();
    }
    move(0, 0);
    setFixedSize(e.LatimeEcran - wFrame, e.InaltimeEcran - hFrame);
    // The toolbar is not in a QMainWindow toolbar area, so it is positioned by hand across the top
    // BarHeight pixels of the map. Its icons are 5 px smaller, e.g. 25×25 for a 30 px bar.
    bar_->setGeometry(0, 0, e.LatimeEcran, e.BarHeight);
    bar_->setIconSize(QSize(e.BarHeight - 5, e.BarHeight - 5));
}

// Only once every file loaded: the clock, the map's cursors and the idle timer.
void MainWindow::startAfterLoading() {
    clock_->place(data_.screen);
    map_->activateCursors(true);
    idleTimer_.setInterval(kIdleInterval);
    // UniqueConnection keeps a repeated call from connecting idleTick twice, which would tick it
    // twice per timeout.
    connect(&idleTimer_, &QTimer::timeout, this, &MainWindow::idleTick, Qt::UniqueConnection);
    idleTimer_.start();
}

void MainWindow::buildMenu() {
    QMenuBar* m = menuBar();
    // Entries whose windows come with later versions are present and disabled.
    selection_ = m->addAction(QString());
    selection_->setEnabled(false);
    options_ = m->addAction(QString());
    options_->setEnabled(false);
    informationMenu_ = m->addMenu(QString());
    generale_ = informationMenu_->addAction(QString(), this, [this] { Help(true); });
    aboutTrains_ = informationMenu_->addAction(QString());
    aboutTrains_->setEnabled(false);
    aboutStations_ = informationMenu_->addAction(QString());
    aboutStations_->setEnabled(false);
    aboutAuthor_ = informationMenu_->addAction(QString(), this, &MainWindow::aboutAuthor);
    trainsCorrections_ = m->addAction(QString());
    trainsCorrections_->setEnabled(false);
    // Shown once the administrator's password has been given.
    corrections_ = m->addMenu(QStringLiteral("Corectii"));
    for (const char* title :
         {"&Trenuri", "&Preturi", "&Via", "&Segmente", "&Grafica Retea", "Refacere Coduri Trenuri"})
        corrections_->addAction(QString::fromLatin1(title))->setEnabled(false);
    corrections_->menuAction()->setVisible(false);
    helpMenu_ = m->addAction(QString(), this, [this] { Help(false); });
}

void MainWindow::buildBar() {
    // Parented to the map, not added with addToolBar, so it floats over the map's top edge.
    bar_ = new QToolBar(map_);
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setCursor(Qt::ArrowCursor);
    bar_->setAutoFillBackground(true);
    bar_->setContentsMargins(0, 0, 0, 0);
    bar_->layout()->setContentsMargins(2, 0, 2, 0);
    bar_->layout()->setSpacing(1);
    // Every glyph added here is looked up by Forma's hint table and action() through buttons_.at,
    // which throws std::out_of_range for a glyph never added.
    auto add = [this](BarGlyph g) {
        QAction* a = bar_->addAction(barIcon(g), QString());
        buttons_[g] = a;
        return a;
    };
    add(BarGlyph::Relatie)->setEnabled(false);
    add(BarGlyph::Options)->setEnabled(false);
    bar_->addSeparator();
    QAction* zoom = add(BarGlyph::Zoom);
    QAction* zoomout = add(BarGlyph::ZoomOut);
    zoom->setCheckable(true);
    zoomout->setCheckable(true);
    zoomGroup_ = new QActionGroup(this);
    // ExclusiveOptional allows at most one of Zoom and ZoomOut to be checked. Clicking the checked
    // one unchecks it, which the lambda maps to ZoomButton::None.
    zoomGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    zoomGroup_->addAction(zoom);
    zoomGroup_->addAction(zoomout);
    connect(zoomGroup_, &QActionGroup::triggered, this, [this, zoom, zoomout](QAction*) {
        map_->controller().setZoomButton(zoom->isChecked()      ? ZoomButton::Zoom
                                         : zoomout->isChecked() ? ZoomButton::ZoomOut
                                                                : ZoomButton::None);
    });
    bar_->addSeparator();
    add(BarGlyph::Trenuri)->setEnabled(false);
    connect(add(BarGlyph::Help), &QAction::triggered, this, [this] { Help(false); });
    bar_->addSeparator();
    connect(add(BarGlyph::Engleza), &QAction::triggered, this, [this] { setEnglish(true); });
    connect(add(BarGlyph::Romanian), &QAction::triggered, this, [this] { setEnglish(false); });
    bar_->addSeparator();
    connect(add(BarGlyph::Exit), &QAction::triggered, this, &QWidget::close);
}

void MainWindow::syncButtons() {
    const MapController& c = map_->controller();
    // The group is silenced while the buttons mirror the controller, so the mirroring does not
    // write back through setZoomButton.
    const QSignalBlocker block(zoomGroup_);
    action(BarGlyph::Zoom)->setChecked(c.zoomButton() == ZoomButton::Zoom);
    action(BarGlyph::ZoomOut)->setChecked(c.zoomButton() == ZoomButton::ZoomOut);
    clock_->setActiveDisplay(c.clockDisplayTimerActive());
}

void MainWindow::setSimulatedTitle(int height) {
    simulatedTitle_ = height;
    placeWindow();
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Deferred so the window manager has added its frame before placeWindow measures it.
    if (simulatedTitle_ < 0) QTimer::singleShot(0, this, &MainWindow::placeWindow);
}

// Maximised or restored: back to the screen's width and height − 1.
void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &MainWindow::placeWindow);
}

void MainWindow::setEnglish(bool english) {
    english_ = english;
    Forma();
    emit languageChanged(english_);
}

void MainWindow::Forma() {
    // The help is reloaded first, so a shown panel switches to the help file of the new language.
    if (help_->isVisible()) Ajutorul();
    const WindowTexts& t = windowTexts(english_);
    // Three title cases: an invalid timetable gets the warning title, with the expired flag; a
    // valid one with any nonzero date shows its dates; with both dates zero the title has no
    // dates.
    if (report_.validity != TimetableValidity::Valid) {
        setWindowTitle(QString::fromStdString(warningTitleText(
            report_.validity == TimetableValidity::Expired, data_.timetable.ValabilDeLa,
            data_.timetable.ValabilPanaLa, english_)));
    } else if (data_.timetable.ValabilDeLa != 0 || data_.timetable.ValabilPanaLa != 0) {
        setWindowTitle(QString::fromStdString(
            windowTitleText(data_.timetable.ValabilDeLa, data_.timetable.ValabilPanaLa, english_)));
    } else {
        // No timetable loaded: there are no dates to show.
        setWindowTitle(english_ ? QStringLiteral("RAILWAY TIMETABLE")
                                : QStringLiteral("KALVINOR DE CALATORI"));
    }
    selection_->setText(t.selection);
    options_->setText(t.options);
    informationMenu_->setTitle(t.information);
    helpMenu_->setText(t.help);
    generale_->setText(t.generale);
    trainsCorrections_->setText(t.trainsCorrections);
    aboutTrains_->setText(t.aboutTrains);
    aboutStations_->setText(t.aboutStations);
    aboutAuthor_->setText(t.aboutAuthor);
    const std::pair<BarGlyph, QString> hints[] = {
        {BarGlyph::Relatie, t.relationHint}, {BarGlyph::Options, t.optionsHint},
        {BarGlyph::Zoom, t.zoomHint},        {BarGlyph::ZoomOut, t.zoomoutHint},
        {BarGlyph::Trenuri, t.trainsHint},   {BarGlyph::Help, t.helpHint},
        {BarGlyph::Engleza, t.englishHint},  {BarGlyph::Romanian, t.romanianHint},
        {BarGlyph::Exit, t.exitHint}};
    for (const auto& [glyph, hint] : hints) {
        buttons_.at(glyph)->setText(hint);
        buttons_.at(glyph)->setToolTip(hint);
    }
}

void MainWindow::Help(bool generale) {
    const Screen& e = data_.screen;
    // Design coordinates are scaled by the screen's scale and rounded half-to-even. Example: with
    // ScaraX 1.28, x = 192 and the width is 960 for the general help and 972.8 → 973 otherwise.
    help_->setGeometry(roundHalfEven(150.0 * e.ScaraX), roundHalfEven(80.0 * e.ScaraY),
                       roundHalfEven((generale ? 750.0 : 760.0) * e.ScaraX),
                       roundHalfEven(600.0 * e.ScaraY));
    // The general help uses the same file in both languages; only the other help has an English
    // file.
    const QString file = generale   ? QStringLiteral("Help2.rtf")
                         : english_ ? QStringLiteral("Helpeng1.rtf")
                                    : QStringLiteral("Help1.rtf");
    // load returns an error text on failure, so a value here means the file could not be read.
    if (const auto error = help_->load(filePath(data_, file))) {
        help_->hide();
        messages_.error(this, file + QStringLiteral(": ") + *error);
        return;
    }
    help_->show();
    help_->raise();
    help_->setFocus();
    help_->moveCursor(QTextCursor::Start);
}

void MainWindow::Ajutorul() {
    help_->clear();
    const QString path =
        filePath(data_, english_ ? QStringLiteral("Helpeng1.rtf") : QStringLiteral("Help1.rtf"));
    // A missing file simply hides the panel without a message. load's empty result means success.
    if (QFile::exists(path) && !help_->load(path)) {
        help_->show();
        help_->moveCursor(QTextCursor::Start);
    } else {
        help_->hide();
    }
}

void MainWindow::aboutAuthor() {
    AboutBox box(english_, this);
    box.exec();
}

void MainWindow::idleTimer(bool started) {
    if (started)
        idleTimer_.start();
    else
        idleTimer_.stop();
}

void MainWindow::rearmIdleCount() {
    ContorInactivitate = kContorInactivitate;
}

void MainWindow::idleTick() {
    idleTimer_.stop();
    // The counter runs down to zero. The next tick closes the connections window if it is shown
    // and sets the count to 1, so a window shown again is closed after two more ticks. Example:
    // count 2 → 1 → 0 → close, count 1. connections_ is a QPointer and reads null once that window
    // is destroyed.
    if (ContorInactivitate != 0) {
        --ContorInactivitate;
    } else if (connections_ && connections_->isVisible()) {
        connections_->close();
        ContorInactivitate = 1;
    }
    idleTimer_.start();
}

void MainWindow::applyScreen(int width, int height, int dpiX) {
    startup_.screenWidth = width;
    startup_.screenHeight = height;
    startup_.dpiX = dpiX;
    data_.screen = screenFromMetrics(width, height, dpiX);
    MapController& c = map_->controller();
    // The view and selection are cleared because they were computed at the old scale.
    c.view() = MapView{};
    c.selection() = MapSelection{};
    placeWindow();
    report_ = load_(data_, startup_);
    map_->tablesChanged();
    // Unlike the constructor, the error is shown at once and the clock is not placed. The idle
    // timer and cursors keep their earlier state.
    if (report_.error)
        messages_.error(this, QString::fromStdString(report_.error->text()));
    else
        clock_->place(data_.screen);
    // Retitles from the new report, whose validity may differ.
    Forma();
}

} // namespace kalvinor
