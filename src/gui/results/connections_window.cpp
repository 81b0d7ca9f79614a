/*
 * Provides the connections window, a full-screen modal dialog. It runs the search on the
 * PlannerSession it shares with the rest of the program and paints the list of connections on the
 * left. The right zone is painted by a DrawDreapta handler or covered by a panel widget. Opening
 * runs openWindow, then showEvent (busy pictures, then planSearch waits for the first paint), then
 * FormShow and CalculLegaturi, while Observer shows the pictures and the wait cursor during the
 * search. Buttons, keys and clicks page the list, swap the ends for the return trip, print through
 * TForm2, show help and re-arm the main window's idle count by signals. done runs FormClose and
 * then emits windowClosed.
 */
#include "gui/results/connections_window.h"

#include "core/results/print_texts.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/busy_pictures.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"
#include "gui/results/page_painter.h"
#include "gui/results/print_dialog.h"
#include "gui/shell/help_panel.h"
#include "gui/widgets/bevel_button.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTimer>

namespace kalvinor {

namespace {

// Yellow for the four page buttons, blue for help, return and print, red for cancel.
const QColor kPagesYellow(226, 249, 72);
const QColor kButtonsBlue(133, 200, 250);
const QColor kCancelRed(255, 21, 138);

} // namespace

// Shows the busy pictures and the hourglass for the length of a search.
class TForm4::Observer : public SearchObserver {
  public:
    explicit Observer(TForm4& f) : f_(f) {}
    // waitCursor_ keeps the override cursor pushed at most once. QApplication stacks override
    // cursors, so each set needs exactly one restore; searchFinished and the destructor pop it
    // only when the flag is set.
    void searchStarted() override {
        f_.showImages(true);
        if (!f_.waitCursor_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            f_.waitCursor_ = true;
        }
    }
    // The count is ignored. The core's message is read as UTF-8 and goes to the main window as a
    // warning.
    void tooManyConnections(std::int32_t, std::string_view message) override {
        emit f_.warningRaised(
            QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    }
    void searchFinished() override {
        f_.showImages(false);
        if (f_.waitCursor_) {
            QApplication::restoreOverrideCursor();
            f_.waitCursor_ = false;
        }
    }

  private:
    TForm4& f_;
};

TForm4::TForm4(LoadedData& data, PlannerSession& query, bool english, QWidget* parent)
    : QDialog(parent), data_(data), query_(query), English_(english),
      observer_(std::make_unique<Observer>(*this)) {
    setWindowTitle(QStringLiteral("LISTA LEGATURILOR CALCULATE"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);

    // FundalStanga is the background behind the left page buttons; eventFilter handles its
    // presses.
    FundalStanga = new QWidget(this);
    FundalStanga->installEventFilter(this);
    auto button = [this](const QColor& c) {
        auto* b = new BevelButton(this);
        b->setColour(c);
        return b;
    };
    TntColorButton3 = button(kPagesYellow);
    TntColorButton4 = button(kPagesYellow);
    TntColorButton1 = button(kPagesYellow);
    TntColorButton2 = button(kPagesYellow);
    ColorButton5 = button(kButtonsBlue);
    ColorButton6 = button(kButtonsBlue);
    TntColorButton7 = button(kButtonsBlue);
    TntColorButton8 = button(kCancelRed);
    // The right panel's page buttons act for the detail panel, which enables
    // them and shows them when its text has more than one page.
    TntColorButton1->setEnabled(false);
    TntColorButton2->setEnabled(false);
    TntColorButton1->hide();
    TntColorButton2->hide();

    // Page buttons act on the press and re-arm the idle count on the release. turnListPage stops
    // the idle timer in between, so holding a button does not count as idle time.
    connect(TntColorButton3, &BevelButton::mousePressed, this, &TForm4::listPreviousPage);
    connect(TntColorButton4, &BevelButton::mousePressed, this, &TForm4::listNextPage);
    for (BevelButton* b : {TntColorButton3, TntColorButton4})
        connect(b, &BevelButton::mouseReleased, this, &TForm4::activity);
    connect(ColorButton5, &BevelButton::mousePressed, this, &TForm4::Help);
    // Return shows the busy pictures on the press and computes on the release.
    connect(ColorButton6, &BevelButton::mousePressed, this, &TForm4::returnPressed);
    connect(ColorButton6, &BevelButton::mouseReleased, this, &TForm4::returnReleased);
    // close() ends in done, which runs FormClose and emits windowClosed.
    connect(TntColorButton8, &BevelButton::mousePressed, this, [this] { close(); });
    connect(TntColorButton7, &BevelButton::mousePressed, this, &TForm4::TntColorButton7MouseDown);

    RichEdit1 = new HelpPanel(this);
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->hide();
    connect(RichEdit1, &HelpPanel::pressed, RichEdit1, &QWidget::hide);

    Image2 = new WaitImage(WaitImage::Kind::Plate, this);
    Image3 = new WaitImage(WaitImage::Kind::RomanianText, this);
    Image5 = new WaitImage(WaitImage::Kind::EnglishText, this);
    // The first place runs before the window is shown, when no frame is known, so the frame is
    // taken as 0 unless simulatedFrame_ is set. FormShow calls place again once the window is
    // visible.
    place();
}

TForm4::~TForm4() {
    if (waitCursor_) QApplication::restoreOverrideCursor();
}

// Converts a rectangle in design units to pixels with the screen's px and py, so position and size
// scale alike.
QRect TForm4::design(int x, int y, int w, int h) const {
    const Screen& e = data_.screen;
    return {px(e, x), py(e, y), px(e, w), py(e, h)};
}

// The right zone starts at design x 512, runs to the screen's right edge and is 698 design rows
// high.
QRect TForm4::rightZone() const {
    const Screen& e = data_.screen;
    const int x = px(e, 512);
    return QRect(x, 0, e.LatimeEcran - x, py(e, 698));
}

// FormCreate's sizing and the component table's layout, in design units.
void TForm4::place() {
    const Screen& e = data_.screen;
    // The whole window, its frame and title bar included, covers the screen's
    // width by its height − 1; the design space leaves 30 rows for the title.
    int frameWidth = 0, frameHeight = 0;
    // simulatedFrame_ ≥ 0 replaces the measured frame height, and the width stays 0. Example: a
    // visible frame 8 wide and 38 high on a 1024×768 screen leaves a fixed client size of
    // 1016×730.
    if (simulatedFrame_ >= 0) {
        frameHeight = simulatedFrame_;
    } else if (isVisible()) {
        frameWidth = frameGeometry().width() - width();
        frameHeight = frameGeometry().height() - height();
    }
    move(0, 0);
    setFixedSize(e.LatimeEcran - frameWidth, e.InaltimeEcran - frameHeight);
    // The busy pictures are centred on the screen's size, not on the client area.
    const QPoint corner = WaitImage::plateCorner(e.LatimeEcran, e.InaltimeEcran);
    Image2->move(corner);
    Image3->move(corner + WaitImage::kTextPan);
    Image5->move(corner + WaitImage::kTextPan);

    QFont f = cellFont(fontName(e), 0);
    // Pixel size is 10 points (large fonts) or 12 points × ScaraY × 4/3, rounded half to even,
    // with 8 as the minimum. At ScaraY 1, 12 points gives 16 pixels and 10 points gives 13.
    f.setPixelSize(
        std::max(8, roundHalfEven((e.FonturiMari ? 10 : 12) * double(e.ScaraY) * 4 / 3)));
    f.setBold(true);
    for (BevelButton* b : {TntColorButton1, TntColorButton2, TntColorButton3, TntColorButton4,
                           ColorButton5, ColorButton6, TntColorButton7, TntColorButton8})
        b->setFont(f);

    FundalStanga->setGeometry(design(77, 684, 360, 72));
    TntColorButton3->setGeometry(design(26, 685, 220, 40));
    TntColorButton4->setGeometry(design(266, 685, 220, 40));
    TntColorButton1->setGeometry(design(555, 645, 200, 35));
    TntColorButton2->setGeometry(design(785, 645, 200, 35));
    ColorButton5->setGeometry(design(525, 700, 122, 35));
    ColorButton6->setGeometry(design(650, 700, 122, 35));
    TntColorButton7->setGeometry(design(775, 700, 122, 35));
    TntColorButton8->setGeometry(design(900, 700, 120, 35));
    if (panel_) panel_->setGeometry(rightZone());
}

void TForm4::captions() {
    const bool en = English_;
    TntColorButton3->setCaption(en ? QStringLiteral("PAGE DOWN")
                                   : QStringLiteral("PAGINA ANTERIOARA"));
    TntColorButton4->setCaption(en ? QStringLiteral("PAGE UP")
                                   : QStringLiteral("PAGINA URMATOARE"));
    // The right page buttons copy the left ones' captions, so those must be set first.
    TntColorButton1->setCaption(TntColorButton3->caption());
    TntColorButton2->setCaption(TntColorButton4->caption());
    ColorButton5->setCaption(en ? QStringLiteral("HELP") : QStringLiteral("AJUTOR"));
    ColorButton6->setCaption(en ? QStringLiteral("RETURN") : QStringLiteral("INTOARCERE"));
    TntColorButton7->setCaption(en ? QStringLiteral("PRINT") : QStringLiteral("TIPARIRE"));
    TntColorButton8->setCaption(en ? QStringLiteral("CANCEL") : QStringLiteral("RENUNTARE"));
    setWindowTitle(QStringLiteral("LISTA LEGATURILOR CALCULATE"));
}

// The panel is reparented to this window and placed on the right zone. The event filter lets its
// presses re-arm the idle count and hide the help. Passing nullptr only clears the pointer. The
// left page buttons and FundalStanga lie left of design x 512, outside the panel, so they need no
// raise.
void TForm4::setRightPanel(QWidget* panel) {
    panel_ = panel;
    if (!panel_) return;
    panel_->setParent(this);
    panel_->setGeometry(rightZone());
    panel_->installEventFilter(this);
    panel_->show();
    // The buttons of the bar stay above the panel.
    for (QWidget* b :
         {static_cast<QWidget*>(TntColorButton1), static_cast<QWidget*>(TntColorButton2),
          static_cast<QWidget*>(ColorButton5), static_cast<QWidget*>(ColorButton6),
          static_cast<QWidget*>(TntColorButton7), static_cast<QWidget*>(TntColorButton8),
          static_cast<QWidget*>(RichEdit1), static_cast<QWidget*>(Image2),
          static_cast<QWidget*>(Image3), static_cast<QWidget*>(Image5)})
        b->raise();
}

// ModGara holds only in information mode. computed_ is reset so showEvent's planned search runs
// again on every opening.
void TForm4::openWindow(bool information, bool station) {
    ModInformatii = information;
    ModGara = information && station;
    setWindowModality(Qt::ApplicationModal);
    computed_ = false;
    show();
    raise();
    activateWindow();
}

void TForm4::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    computed_ = false;
    // painted_ is cleared so planSearch waits for a paint of this opening, not of an earlier one.
    painted_ = false;
    // The idle count starts again now: a tick of the idle timer before the
    // search below runs must not close the window just opened.
    emit idleCountRearmed();
    // The busy pictures are in the first paint; the search runs once that paint
    // has reached the screen (or after a short wait when no paint comes).
    showImages(true);
    planSearch(10);
}

void TForm4::planSearch(int attempts) {
    // Retries every 20 ms while no paint has come, at most 10 times (about 200 ms), then searches
    // anyway. If a paint was already seen, the delay is 0. The timer callback does nothing once
    // the window is hidden or the search has run, for example through runPlannedSearch.
    QTimer::singleShot(painted_ || attempts <= 0 ? 0 : 20, this, [this, attempts] {
        if (!isVisible() || computed_) return;
        if (!painted_ && attempts > 0)
            planSearch(attempts - 1);
        else
            FormShow();
    });
}

// Runs the due search at once; the planned timer call then finds computed_ set and does nothing.
void TForm4::runPlannedSearch() {
    if (isVisible() && !computed_) FormShow();
}

// place runs again now that the window is visible and its frame can be measured. Information mode
// disables only the return button and leaves help as it was.
void TForm4::FormShow() {
    place();
    TiparireDeschisa = false;
    emit idleCountRearmed();
    captions();
    if (ModInformatii) {
        FundalStanga->hide();
        TntColorButton3->hide();
        TntColorButton4->hide();
        ColorButton6->setEnabled(false);
    } else {
        FundalStanga->show();
        TntColorButton3->show();
        TntColorButton4->show();
        ColorButton5->setEnabled(true);
        ColorButton6->setEnabled(true);
    }
    TntColorButton7->setEnabled(true);
    // Each opening starts with the outward trip; returnReleased toggles this later.
    query_.route.Intoarcere = false;
    RichEdit1->hide();
    CalculLegaturi();
    PaginaDreapta = 1;
    setFocus();
    if (ModInformatii) emit informationMode(ModGara);
    update();
}

void TForm4::CalculLegaturi() {
    const SearchArguments q{data_.network, data_.timetable, data_.Preturi, query_.options,
                            query_.route,  query_.table,    query_.state};
    query_.search.CalculLegaturi(q, observer_.get());
    computed_ = true;
    // Overrides the bar's visibility set in FormShow: the bar shows only when the result has a
    // left bar and the window is not in information mode.
    const bool bar = query_.table.BaraStanga && !ModInformatii;
    FundalStanga->setVisible(bar);
    TntColorButton3->setVisible(bar);
    TntColorButton4->setVisible(bar);
    emit connectionsComputed();
}

void TForm4::showImages(bool visible) {
    Image2->setVisible(visible);
    Image3->setVisible(visible && !English_);
    Image5->setVisible(visible && English_);
    // repaint draws at once, so the pictures reach the screen before the synchronous search call
    // that follows keeps the event loop from running.
    if (visible) {
        Image2->raise();
        Image3->raise();
        Image5->raise();
        if (isVisible()) {
            Image2->repaint();
            (English_ ? Image5 : Image3)->repaint();
        }
    }
}

void TForm4::paintEvent(QPaintEvent*) {
    // planSearch reads this flag to know that the busy pictures have reached the screen.
    painted_ = true;
    QPainter p(this);
    p.fillRect(rect(), tableColour(kSilver));
    const Screen& e = data_.screen;
    if (!ModInformatii) {
        if (computed_) {
            const PageContext context = pageContext(data_, query_, English_);
            page_ = DrawStanga(p, e, query_.table.BaraStanga, context, query_.table,
                               query_.state.PaginaCurenta);
        } else {
            // Before the search, page_ is emptied, so clicks and the hand cursor find nothing on
            // the list.
            drawLeftFrame(p, e, false); // the search has not run yet
            page_ = ListPage{};
        }
    }
    // A connected DrawDreapta handler paints the right side with this painter. Otherwise a panel
    // widget covers that side, and only without one are the two empty frames drawn.
    if (isSignalConnected(QMetaMethod::fromSignal(&TForm4::DrawDreapta))) {
        emit DrawDreapta(p);
    } else if (!panel_) {
        // No detail panel: its two frames, empty.
        drawOutline(p, pr(e, 515, 5, 1019, 327), px(e, 6));
        p.fillRect(pr(e, 521, 11, 1013, 322), tableColour(kSilver));
        drawOutline(p, pr(e, 515, 330, 1020, 694), px(e, 12));
        p.fillRect(pr(e, 527, 342, 1006, 680), creamColour());
    }
}

// Only the left interior is repainted, synchronously. The idle timer stays stopped until a release
// calls activity.
void TForm4::turnListPage(int page) {
    RichEdit1->hide();
    raisePrintDialog();
    stopIdle();
    query_.state.PaginaCurenta = static_cast<std::uint16_t>(page);
    repaint(leftInterior(data_.screen, query_.table.BaraStanga));
}

void TForm4::listPreviousPage() {
    const int n = query_.table.NrPagini;
    if (n < 1) return;
    const int p = query_.state.PaginaCurenta;
    // The pages wrap around: with 3 pages, previous from page 1 goes to 3, and next from page 3
    // goes to 1.
    turnListPage(p <= 1 ? n : p - 1);
}

void TForm4::listNextPage() {
    const int n = query_.table.NrPagini;
    if (n < 1) return;
    const int p = query_.state.PaginaCurenta;
    turnListPage(p < n ? p + 1 : 1);
}

void TForm4::activity() {
    emit idleCountRearmed();
    emit idleTimerWanted(true);
}

void TForm4::stopIdle() {
    emit idleTimerWanted(false);
}

void TForm4::Help() {
    activity();
    RichEdit1->setGeometry(design(250, 40, 500, 450));
    QString file;
    // Help3 or Helpeng4 for the list; in information mode, Help4 for a station or Help5 otherwise,
    // with Helpeng41 in English for both. All are read from the data folder. A load error is shown
    // as text in the panel instead.
    if (!ModInformatii)
        file = English_ ? QStringLiteral("Helpeng4.rtf") : QStringLiteral("Help3.rtf");
    else if (ModGara)
        file = English_ ? QStringLiteral("Helpeng41.rtf") : QStringLiteral("Help4.rtf");
    else
        file = English_ ? QStringLiteral("Helpeng41.rtf") : QStringLiteral("Help5.rtf");
    const QString path = QDir(QString::fromStdString(data_.CaleDate.string())).filePath(file);
    if (const auto error = RichEdit1->load(path))
        RichEdit1->setPlainText(file + QStringLiteral(": ") + *error);
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->show();
    RichEdit1->raise();
}

void TForm4::returnPressed() {
    RichEdit1->hide();
    stopIdle();
    showImages(true);
}

void TForm4::returnReleased() {
    // canReturn false leaves the ends and the results untouched.
    if (!canReturn(query_.route)) {
        // Nothing to compute: the pictures shown on the press go again.
        showImages(false);
        activity();
        raisePrintDialog();
        return;
    }
    activity();
    swapEnds(query_.route, query_.ends);
    // Toggling Intoarcere means a second return computes the outward trip again.
    query_.route.Intoarcere = !query_.route.Intoarcere;
    CalculLegaturi();
    PaginaDreapta = 1;
    showImages(false);
    update();
    raisePrintDialog();
}

void TForm4::mousePressEvent(QMouseEvent* e) {
    activity();
    RichEdit1->hide(); // FormClick
    QDialog::mousePressEvent(e);
    raisePrintDialog();
}

void TForm4::mouseReleaseEvent(QMouseEvent* e) {
    activity();
    if (e->button() != Qt::LeftButton || ModInformatii) return;
    const QPoint p = e->position().toPoint();
    // A hit sets LegaturaCurenta before the signals, so their handlers see the choice, and only
    // the right zone is repainted. A click on the list's background does nothing.
    const ListSelection s = selectionAtClick(page_, data_.screen, p.x(), p.y());
    if (s.kind == SelectionKind::Nothing) return;
    unsetCursor();
    query_.table.LegaturaCurenta = s.connection;
    PaginaDreapta = 1;
    if (s.kind == SelectionKind::Connection)
        emit connectionSelected(s.connection);
    else
        emit trainSelected(s.connection, QString::fromStdString(s.train));
    update(rightZone());
}

void TForm4::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (!ModInformatii && handOverZone(page_, data_.screen, p.x(), p.y()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

// These keys are accepted on press, so QDialog's Escape on press cannot close the window;
// keyReleaseEvent acts on them instead.
void TForm4::keyPressEvent(QKeyEvent* e) {
    // Keys act on release; the dialog's own Escape handling is kept out.
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F2:
        e->accept();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TForm4::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat is ignored, so holding a key turns one page only.
    if (e->isAutoRepeat()) return;
    switch (e->key()) {
    case Qt::Key_Escape:
        if (RichEdit1->isVisible())
            RichEdit1->hide();
        else
            close();
        break;
    // Page Up and Up go to the next page, matching the PAGE UP caption on the next-page button.
    // Down and Page Down go back.
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        if (!ModInformatii) listNextPage();
        // A key release also raises the bar buttons again.
        TntColorButton3->popUp();
        TntColorButton4->popUp();
        activity(); // paging stopped the idle timer; the key's release restarts it
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        if (!ModInformatii) listPreviousPage();
        TntColorButton3->popUp();
        TntColorButton4->popUp();
        activity();
        break;
    case Qt::Key_F2:
        unsetCursor();
        break;
    default:
        QDialog::keyReleaseEvent(e);
        return;
    }
    e->accept();
}

// The background's press and release are consumed. A press on the panel is only observed and then
// goes on to the panel.
bool TForm4::eventFilter(QObject* obj, QEvent* e) {
    if (obj == FundalStanga) {
        // A press on the button-bar background holds the idle count, the release re-arms it.
        if (e->type() == QEvent::MouseButtonPress) {
            stopIdle();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            activity();
            return true;
        }
    } else if (obj == panel_ && e->type() == QEvent::MouseButtonPress) {
        activity();
        RichEdit1->hide();
        raisePrintDialog();
    }
    return QDialog::eventFilter(obj, e);
}

void TForm4::FormClose() {
    RichEdit1->hide();
    // The route and ends are reset, an open print dialog is closed, and computed_ is cleared so
    // the next opening searches again.
    resetAtClosing(query_.route, query_.ends);
    ModInformatii = false;
    ModGara = false;
    if (printDialog_ && printDialog_->isVisible()) printDialog_->close();
    TiparireDeschisa = false;
    showImages(false);
    computed_ = false;
}

void TForm4::raisePrintDialog() {
    if (!TiparireDeschisa || !printDialog_) return;
    printDialog_->raise();
    printDialog_->activateWindow();
}

void TForm4::TntColorButton7MouseDown() {
    RichEdit1->hide();
    activity();
    // In information mode, another component prints the list through listPrintRequested. Otherwise
    // the print dialog is created once, reused, and its selection field cleared on each opening.
    if (ModInformatii) {
        emit listPrintRequested();
        return;
    }
    if (!printDialog_) {
        printDialog_ = new TForm2(data_.screen, English_, this);
        connect(printDialog_, &TForm2::printRequested, this, &TForm4::printConnections);
        connect(printDialog_, &TForm2::closed, this, [this] { TiparireDeschisa = false; });
    }
    TiparireDeschisa = true;
    printDialog_->Edit1->clear();
    printDialog_->show();
    printDialog_->raise();
    printDialog_->activateWindow();
}

// Every outcome is kept in lastPrint_; only Failed emits printFailed.
PrintOutcome TForm4::finishPrint(PrintOutcome result) {
    lastPrint_ = result;
    if (result.kind == PrintOutcome::Kind::Failed) emit printFailed(result.error);
    return result;
}

PrintOutcome TForm4::printConnections(const QString& selection) {
    ConnectionTable& table = query_.table;
    const std::u16string text = selection.toStdU16String();
    // The selection text is parsed against NrLegaturi. If nothing is chosen, the user gets a
    // warning and no printer dialog appears.
    const PrintSelection chosen = parsePrintSelection(text, table.NrLegaturi);
    if (!anySelected(chosen)) {
        const std::u16string_view message = printDialogTexts(English_).nothingChosen;
        emit warningRaised(
            QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size())));
        return finishPrint({PrintOutcome::Kind::NothingChosen, {}});
    }
    QPrinter printer(QPrinter::HighResolution);
    // When the print dialog is visible, the printer choice opens over it rather than over this
    // window.
    QWidget* parent =
        printDialog_ && printDialog_->isVisible() ? static_cast<QWidget*>(printDialog_) : this;
    if (!printerChoice_.choose(printer, parent))
        return finishPrint({PrintOutcome::Kind::Cancelled, {}});
    PrintConnectionsContext context;
    context.network = &data_.network;
    context.fares = &data_.Preturi;
    context.GaraSosire = query_.route.GaraSosire;
    context.DataCalatoriei = query_.options.DataCalatoriei;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto error = paintPrintedPages(
        printer, connectionsPrintFont(),
        [&](const PrintMetrics& m) { return Tip_Leg(context, table, chosen, m.factors); },
        English_);
    QApplication::restoreOverrideCursor();
    if (error) return finishPrint({PrintOutcome::Kind::Failed, *error});
    return finishPrint({PrintOutcome::Kind::Printed, {}});
}

PrintOutcome TForm4::printList(const QString& title, const QStringList& items, const QFont& font) {
    QPrinter printer(QPrinter::HighResolution);
    if (!printerChoice_.choose(printer, this))
        return finishPrint({PrintOutcome::Kind::Cancelled, {}});
    std::vector<std::u16string> lines;
    lines.reserve(static_cast<std::size_t>(items.size()));
    for (const QString& e : items)
        lines.push_back(e.toStdU16String());
    const std::u16string title16 = title.toStdU16String();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto error = paintPrintedPages(
        printer, font,
        [&](const PrintMetrics& m) {
            // Each item becomes one line, paged by the printer's line height and scale factors.
            return printedListPages(title16, lines, m.lineHeight, m.factors, m.measure);
        },
        English_);
    QApplication::restoreOverrideCursor();
    if (error) return finishPrint({PrintOutcome::Kind::Failed, *error});
    return finishPrint({PrintOutcome::Kind::Printed, {}});
}

void TForm4::setEnglish(bool english) {
    // The captions change only at the next FormShow, because captions() runs there.
    English_ = english;
    if (printDialog_) printDialog_->setEnglish(english);
}

void TForm4::done(int r) {
    const bool wasVisible = isVisible();
    // FormClose runs only when the window was open. windowClosed goes out after QDialog::done has
    // hidden the window, so handlers that reopen the relation dialog find it gone.
    if (wasVisible) FormClose();
    QDialog::done(r);
    if (wasVisible) emit windowClosed();
}

} // namespace kalvinor
