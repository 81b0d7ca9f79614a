/*
 * Shows the map in a widget and passes pointer and wheel input to a MapController; each input
 * returns a Reaction that handle turns into repaints and signals. Painting builds a MapScene from
 * the loaded tables, the resolved labels and the controller's view, selection and aids. A timer,
 * restarted after every step, drives edge scrolling through panTick, and a floating label follows
 * the cursor with the name of the station under it.
 */
#include "gui/map/map_widget.h"

#include "core/app/startup.h"
#include "core/map/map_style.h"
#include "gui/map/gdi_canvas.h"
#include "gui/map/map_cursors.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kalvinor {

namespace {
constexpr int kPanInterval = 50; // ms between edge-scrolling steps
// 120 eighths of a degree is 15 degrees, one notch of a common wheel.
constexpr int kNotchAngle = 120; // wheel angle of one notch, 1/8 degree

PointerButton button(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return PointerButton::Left;
    if (b == Qt::RightButton) return PointerButton::Right;
    return PointerButton::Other;
}
} // namespace

MapWidget::MapWidget(LoadedData& data, QWidget* parent)
    : QWidget(parent), data_(data),
      controller_(std::make_unique<MapController>(data.network, data.map, MapFrame{data.screen})) {
    // Tracking delivers move events with no button pressed, which the edge cursors and the station
    // name need.
    setMouseTracking(true);
    // drawMap fills the whole client rectangle, so Qt need not erase the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    panTimer_.setInterval(kPanInterval);
    connect(&panTimer_, &QTimer::timeout, this, [this] {
        // Stopped before the step and restarted by syncTimer only if the controller still asks, so
        // ticks never pile up and scrolling ends once the controller stops asking.
        panTimer_.stop();
        handle(controller_->panTick());
        syncTimer();
    });
    name_ = new QLabel(this);
    name_->setAutoFillBackground(true);
    // The label lets mouse events through, so the map still gets them while the cursor is over the
    // name.
    name_->setAttribute(Qt::WA_TransparentForMouseEvents);
    name_->setContentsMargins(2, 2, 0, 0);
    name_->hide();
    dataChanged_ = data_.changeListeners.subscribe([this](ChangedData) { tablesChanged(); });
    // Called once here so the labels and the controller's screen are set before the first paint.
    tablesChanged();
}

MapWidget::~MapWidget() = default;

void MapWidget::tablesChanged() {
    labels_ = resolveLabels(data_.network, data_.map);
    MapFrame f = controller_->frame();
    f.screen = data_.screen;
    controller_->setFrame(f);
    update();
}

void MapWidget::setZoneGrid(bool shown, int origin, int destination) {
    MapAids& aids = controller_->aids;
    aids.ArataCaroiaj = shown;
    aids.ViaOrigine = origin;
    aids.ViaDestinatie = destination;
    update();
}

MapScene MapWidget::scene() const {
    MapScene s;
    s.network = &data_.network;
    s.map = &data_.map;
    s.screen = &data_.screen;
    s.labels = &labels_;
    s.selection = &controller_->selection();
    const MapView& v = controller_->view();
    s.FactorMarire = v.FactorMarire;
    s.DeplasareX = v.DeplasareX;
    s.DeplasareY = v.DeplasareY;
    s.ModelGrafic = controller_->ModelGrafic;
    s.ModHarta = controller_->ModHarta;
    const MapAids& aids = controller_->aids;
    s.ArataCaroiaj = aids.ArataCaroiaj;
    s.ViaOrigine = aids.ViaOrigine;
    s.ViaDestinatie = aids.ViaDestinatie;
    s.ArataNrSegmente = aids.ArataNrSegmente;
    s.highlightedSegment = aids.highlightedSegment;
    // The widget's own rectangle, so the background fills exactly the widget.
    s.client = rect();
    return s;
}

void MapWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawMap(p, scene(), controller_->view().FactorMarire);
}

void MapWidget::resizeEvent(QResizeEvent*) {
    MapFrame f = controller_->frame();
    f.screen = data_.screen;
    // The controller gets the widget's width and height as its client right and bottom edges.
    f.clientRight = width();
    f.clientBottom = height();
    controller_->setFrame(f);
}

void MapWidget::handle(const Reaction& r) {
    if (r.redraw) update();
    if (r.hideHelp) emit clickOnMap();
    if (r.resetQuery) emit queryReset();
    if (r.warning) emit warning(QString::fromStdString(*r.warning));
    if (r.search) {
        emit chosenDestination();
        // afterSearch runs after the signal, so its receivers see the controller as the search
        // left it.
        controller_->afterSearch();
    }
    if (r.showCorrections) emit correctionsRequested();
    if (r.pick) emit maintenancePick(*r.pick);
    // Emitted for every reaction, even one that asks for nothing.
    emit changedState();
}

void MapWidget::syncTimer() {
    if (controller_->activePanTimer()) {
        // Started only when inactive, so a running interval is not restarted.
        if (!panTimer_.isActive()) panTimer_.start();
    } else {
        panTimer_.stop();
    }
}

void MapWidget::activateCursors(bool da) {
    cursors_ = da;
    // The up arrow is shown until the next mouse move picks the cursor for the cursor's position.
    setCursor(da ? mapCursor(MapCursor::Top) : QCursor(Qt::ArrowCursor));
}

void MapWidget::applyCursor() {
    setCursor(cursors_ ? mapCursor(controller_->cursor()) : QCursor(Qt::ArrowCursor));
}

void MapWidget::updateName() {
    const MapController& c = *controller_;
    if (!c.visibleName()) {
        name_->hide();
        return;
    }
    const Screen& e = data_.screen;
    const int station = c.mouseState().GaraSubMouse;
    const QString text = station >= 1 && station < static_cast<int>(data_.network.NumeGariW.size())
                             ? QString::fromStdU16String(data_.network.NumeGariW[station]).toUpper()
                             : QString();
    QFont f(fontName(e));
    // A size below 1 is raised to 1, the smallest point size Qt accepts.
    f.setPointSize(std::max(1, nameFontSize(e)));
    f.setBold(true);
    name_->setFont(f);
    QPalette pale = name_->palette();
    pale.setColor(QPalette::Window, Qt::white);
    pale.setColor(QPalette::WindowText, c.mainStation(station) ? tableColour(kRed) : Qt::black);
    name_->setPalette(pale);
    name_->setText(text);
    // The label's size comes from the text's extent in the same font, and namePosition places it
    // near the cursor.
    const QSize m = WideDCTextExtent(f, text);
    const Rect d = namePosition(c.frame(), c.mouseState().CursorX, c.mouseState().CursorY,
                                m.width(), m.height());
    name_->setGeometry(d.x, d.y, d.width, d.height);
    name_->show();
    name_->raise();
}

void MapWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Reaction r = controller_->mouseMove(p.x(), p.y());
    applyCursor();
    // During a drag the name label keeps its last text and place.
    if (!controller_->drag().active) updateName();
    handle(r);
}

void MapWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Reaction r = controller_->mouseDown(button(e->button()), p.x(), p.y());
    // The timer is synced before the reaction's signals, so a press at an edge starts scrolling at
    // once.
    syncTimer();
    handle(r);
}

void MapWidget::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    handle(controller_->mouseUp(button(e->button()), p.x(), p.y()));
    syncTimer();
    // A click is reported only for the left button released inside the widget, after the release
    // itself has been handled.
    if (e->button() == Qt::LeftButton && rect().contains(p)) handle(controller_->click());
}

void MapWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // A double click also counts as the second press of a click.
    if (e->button() == Qt::LeftButton) handle(controller_->doubleClick());
    // Qt sends press, release, double click, release for a double click, so forwarding the double
    // click as a press gives the controller its second press.
    mousePressEvent(e);
}

void MapWidget::wheelEvent(QWheelEvent* e) {
    // Only every second wheel event acts (RoataPar), so one notch of the
    // wheel is given to the map as two events.
    accumulatedWheel_ += e->angleDelta().y();
    const QPoint p = e->position().toPoint();
    // Only whole notches act and the remainder is kept: a wheel sending 40 per event acts on every
    // third event, and 240 at once gives two notches and four calls.
    while (std::abs(accumulatedWheel_) >= kNotchAngle) {
        const bool top = accumulatedWheel_ > 0;
        accumulatedWheel_ += top ? -kNotchAngle : kNotchAngle;
        for (int k = 0; k < 2; ++k)
            handle(controller_->wheel(top, p.x(), p.y()));
    }
    // The name label is hidden after every wheel event, whether or not a notch was completed.
    name_->hide();
    e->accept();
}

} // namespace kalvinor
