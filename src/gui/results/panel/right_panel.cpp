/*
 * Drives the connections window's right half: a route sketch over the miniature map and a paged
 * detail text, each painted by its own child widget. showConnection, showTrain and clearText
 * refill the panel's information and reset it to page 1. Each then calls afterText, which rebuilds
 * the sketch data, shows or hides the page buttons, repaints both widgets and restarts the
 * animation timer. The timer's 100 ms ticks advance the sketch animation and repaint only the
 * sketch widget. The page buttons change the page and emit activity so the window can restart its
 * idle count.
 */
#include "gui/results/panel/right_panel.h"

#include "core/map/map_colours.h"
#include "core/results/panel_page.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/design_units.h"
#include "gui/results/panel/detail_panel.h"
#include "gui/widgets/bevel_button.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QWidget>

namespace kalvinor {

// A child widget of the window that paints one part of the panel in window pixels.
class PanelWidget : public QWidget {
  public:
    // `sketch` decides which half this widget paints. WA_OpaquePaintEvent makes Qt skip clearing
    // the background, which is why paintEvent fills the whole rectangle first.
    PanelWidget(QWidget* parent, const RightPanel& panel, bool sketch)
        : QWidget(parent), panel_(panel), sketch_(sketch) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(),
                   tableColour(kSilver)); // the window's own background around the frames
        // The panel's drawing code works in window pixels, so the painter is shifted by the
        // widget's position. With the widget at (350,250), a point drawn at window (400,300) lands
        // at widget (50,50).
        p.translate(-pos());
        if (sketch_)
            panel_.sketchPaint(p);
        else
            panel_.paintText(p);
    }

  private:
    // Held by reference, so every paint reads the panel's state as it is at that moment.
    const RightPanel& panel_;
    bool sketch_;
};

// The timer and both widgets are created before setEnglish and applyScreen, because both of those
// calls use the buttons and widgets.
RightPanel::RightPanel(QWidget* host, LoadedData& data, const ConnectionTable& table,
                       const RouteState& route, BevelButton* previous, BevelButton* next)
    : QObject(host), data_(data), table_(table), route_(route),
      sketchRoute_(std::make_unique<RouteState>()) {
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &RightPanel::Timer1Timer);

    sketchWidget_ = new PanelWidget(host, *this, true);
    widgetText_ = new PanelWidget(host, *this, false);
    // If either button is missing, both are created here. A single button passed on its own is
    // then neither used nor connected.
    const bool ownWidgets = !previous || !next;
    previousButton_ = ownWidgets ? new BevelButton(host) : previous;
    nextButton_ = ownWidgets ? new BevelButton(host) : next;
    for (BevelButton* b : {previousButton_, nextButton_}) {
        b->setColour(QColor(226, 249, 72));
        b->setEnabled(true);
    }
    connect(previousButton_, &BevelButton::mousePressed, this, &RightPanel::previousPage);
    connect(nextButton_, &BevelButton::mousePressed, this, &RightPanel::nextPage);
    // Hidden until afterText finds a text that sets BaraDreapta.
    previousButton_->hide();
    nextButton_->hide();
    setEnglish(false);
    applyScreen();
}

RightPanel::~RightPanel() = default;

void RightPanel::setEnglish(bool english) {
    English_ = english;
    previousButton_->setCaption(english ? QStringLiteral("PAGE DOWN")
                                        : QStringLiteral("PAGINA ANTERIOARA"));
    nextButton_->setCaption(english ? QStringLiteral("PAGE UP")
                                    : QStringLiteral("PAGINA URMATOARE"));
}

void RightPanel::setModelGrafic(int model) {
    ModelGrafic_ = model;
    sketchWidget_->update();
}

void RightPanel::setStationMarker(std::optional<StationMarker> marker) {
    marker_ = std::move(marker);
    sketchWidget_->update();
}

void RightPanel::applyScreen() {
    const Screen& e = data_.screen;
    labels_ = resolveLabels(data_.network, data_.map);
    sketchWidget_->setGeometry(sketchFrame(e));
    const QRect frame = rightFrame(e);
    // The text area runs from the frame's top-left to the last screen column, and down at least to
    // 100 pixels above the screen's bottom. On a 1024x768 screen with a frame bottom of 600, the
    // bottom is max(600, 668) = 668.
    widgetText_->setGeometry(
        QRect(frame.topLeft(),
              QPoint(e.LatimeEcran - 1, std::max<int>(frame.bottom(), e.InaltimeEcran - 100))));
    QFont f(fontName(e));
    // Point size scaled by ScaraY and rounded, then converted to pixels at 96/72. For example, 12
    // at scale 1.0 gives 16 px, and 10 gives 13.33, rounded to 13. The result is never below 1.
    f.setPixelSize(std::max(
        1, roundHalfEven(roundHalfEven((e.FonturiMari ? 10 : 12) * e.ScaraY) * 96.0 / 72.0)));
    f.setBold(true);
    for (BevelButton* b : {previousButton_, nextButton_}) {
        b->setFont(f);
        b->setGeometry(rightPageButton(e, b == nextButton_));
        b->raise();
    }
}

InformationContext RightPanel::context() const {
    InformationContext c;
    c.timetable = &data_.timetable;
    c.network = &data_.network;
    c.Engleza = English_;
    // The lines wrap where the panel's text area ends, measured in the font
    // they are drawn with (both follow the screen's scale).
    c.LatimeText = panelTextAreaWidth(data_.screen);
    const Screen screen = data_.screen;
    // The screen is copied into the lambda, so text widths use the screen values from when
    // context() was called; each selection calls context() again.
    c.width = [screen](std::u16string_view text) { return widthInPanelFont(screen, text); };
    return c;
}

// TrenSchita is zeroed before the computation, so a train chosen earlier does not stay on this
// connection's sketch.
void RightPanel::showConnection(int n) {
    connection_ = n;
    information_.TrenSchita = 0;
    Calcul_trenuri(context(), table_, n, TimpMinim(table_), ModInformatii_, information_);
    PaginaDreapta_ = 1;
    afterText();
}

// On failure this returns before the page, sketch or widgets are touched.
bool RightPanel::showTrain(std::string_view name) {
    if (!Calcul_tren(context(), name, information_)) return false;
    PaginaDreapta_ = 1;
    afterText();
    return true;
}

// With connection 0 and empty information, prepareSketch has neither a train nor a connection to
// trace.
void RightPanel::clearText() {
    information_ = PanelInformation{};
    connection_ = 0;
    PaginaDreapta_ = 1;
    afterText();
}

void RightPanel::setScrieDreapta(bool write) {
    ScrieDreapta_ = write;
    widgetText_->update();
}

// The sketch data is rebuilt before the repaints, and the animation is put at rest before the
// timer restarts, so the new route animates from its start. The buttons are raised because they
// sit over the text widget.
void RightPanel::afterText() {
    prepareSketch();
    animation_.atRest();
    previousButton_->setVisible(information_.BaraDreapta);
    nextButton_->setVisible(information_.BaraDreapta);
    previousButton_->raise();
    nextButton_->raise();
    sketchWidget_->update();
    widgetText_->update();
    startAnimation();
}

// Only the ends are copied from the query on each call; prepareRoute then works on the panel's own
// RouteState. Without an ends provider, default SketchEnds are used.
void RightPanel::prepareSketch() {
    RouteState& d = *sketchRoute_;
    d.GaraPlecare = route_.GaraPlecare;
    d.GaraSosire = route_.GaraSosire;
    SketchRoute colours;
    prepareRoute(data_.network, data_.timetable, table_, d, information_.TrenSchita, connection_,
                 colours);
    sketch_ = sketchData(data_.network, d, colours, information_.TrenSchita != 0,
                         information_.PrimaGaraTren, information_.UltimaGaraTren,
                         ends_ ? ends_() : SketchEnds{});
}

// Only the text widget is asked to repaint here; the sketch data is rebuilt for the new page.
void RightPanel::previousPage() {
    PaginaDreapta_ = kalvinor::previousPage(PaginaDreapta_, information_.NrPaginiDreapta);
    prepareSketch();
    widgetText_->update();
    emit activity();
}

// idleStopped is emitted before the page changes, and activity after.
void RightPanel::nextPage() {
    emit idleStopped();
    PaginaDreapta_ = kalvinor::nextPage(PaginaDreapta_, information_.NrPaginiDreapta);
    prepareSketch();
    widgetText_->update();
    emit activity();
}

void RightPanel::startAnimation() {
    timer1_.start();
}

void RightPanel::stopAnimation() {
    timer1_.stop();
}

// The animation reports whether this step draws anything, so idle ticks cause no repaint.
void RightPanel::Timer1Timer() {
    // Stopped while it works, so a tick never runs into the next one.
    timer1_.stop();
    if (animation_.Timer1Timer(sketch_.NrSegmenteDrum).drawing != SketchAnimation::Drawing::Nothing)
        sketchWidget_->update();
    timer1_.start();
}

void RightPanel::sketchPaint(QPainter& p) const {
    const MiniatureScene scene{&data_.network, &data_.map, &data_.screen, &labels_, ModelGrafic_};
    SketchDrawing drawing;
    drawing.data = &sketch_;
    drawing.CodCuloare = information_.CodCuloare;
    drawing.animation = &animation_;
    drawing.marker = marker_;
    Ecran(p, scene, drawing);
}

void RightPanel::paintText(QPainter& p) const {
    RightPanelState state;
    state.lines = &information_.lines;
    state.PaginaDreapta = PaginaDreapta_;
    state.NrPaginiDreapta = information_.NrPaginiDreapta;
    state.BaraDreapta = information_.BaraDreapta;
    state.ScrieDreapta = ScrieDreapta_;
    state.Engleza = English_;
    DrawDreapta(p, data_.screen, state);
}

// Text first, then the sketch over it, onto the one painter; the widgets' own paints do not use
// this.
void RightPanel::draw(QPainter& p) const {
    paintText(p);
    sketchPaint(p);
}

} // namespace kalvinor
