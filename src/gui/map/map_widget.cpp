#include "gui/map/map_widget.h"

#include "core/data/startup.h"
#include "core/map/map_style.h"
#include "gui/map/gdi_canvas.h"
#include "gui/map/map_cursors.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace kalvinor {

namespace {
constexpr int kIntervalDeplasare = 50; // ms between edge-scrolling steps
constexpr int kUnghiCrestatura = 120;  // wheel angle of one notch, 1/8 degree

ButonMouse buton(Qt::MouseButton b) {
    if (b == Qt::LeftButton) return ButonMouse::Stanga;
    if (b == Qt::RightButton) return ButonMouse::Dreapta;
    return ButonMouse::Altul;
}
} // namespace

MapWidget::MapWidget(LoadedData& date, QWidget* parent)
    : QWidget(parent), date_(date),
      controller_(std::make_unique<MapController>(date.retea, date.harta, MapFrame{date.ecran})) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    timerDeplasare_.setInterval(kIntervalDeplasare);
    connect(&timerDeplasare_, &QTimer::timeout, this, [this] {
        timerDeplasare_.stop();
        trateaza(controller_->tickDeplasare());
        sincronizeazaTimerul();
    });
    nume_ = new QLabel(this);
    nume_->setAutoFillBackground(true);
    nume_->setAttribute(Qt::WA_TransparentForMouseEvents);
    nume_->setContentsMargins(2, 2, 0, 0);
    nume_->hide();
    tabeleSchimbate();
}

MapWidget::~MapWidget() = default;

void MapWidget::tabeleSchimbate() {
    etichete_ = rezolvaEtichete(date_.retea, date_.harta);
    MapFrame f = controller_->frame();
    f.ecran = date_.ecran;
    controller_->setFrame(f);
    update();
}

void MapWidget::setZoneGrid(bool shown, int origin, int destination) {
    zoneGrid_ = shown;
    zoneOrigin_ = origin;
    zoneDestination_ = destination;
    update();
}

MapScene MapWidget::scena() const {
    MapScene s;
    s.retea = &date_.retea;
    s.harta = &date_.harta;
    s.ecran = &date_.ecran;
    s.etichete = &etichete_;
    s.selectie = &controller_->selectie();
    const MapView& v = controller_->view();
    s.FactorMarire = v.FactorMarire;
    s.DeplasareX = v.DeplasareX;
    s.DeplasareY = v.DeplasareY;
    s.ModelGrafic = controller_->ModelGrafic;
    s.ModHarta = controller_->ModHarta;
    s.ArataCaroiaj = zoneGrid_;
    s.ViaOrigine = zoneOrigin_;
    s.ViaDestinatie = zoneDestination_;
    s.client = rect();
    return s;
}

void MapWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    deseneazaHarta(p, scena(), controller_->view().FactorMarire);
}

void MapWidget::resizeEvent(QResizeEvent*) {
    MapFrame f = controller_->frame();
    f.ecran = date_.ecran;
    f.clientRight = width();
    f.clientBottom = height();
    controller_->setFrame(f);
}

void MapWidget::trateaza(const Reactie& r) {
    if (r.redesenare) update();
    if (r.ascundeAjutor) emit clicPeHarta();
    if (r.resetareInterogare) emit interogareResetata();
    if (r.avertisment) emit avertisment(QString::fromStdString(*r.avertisment));
    if (r.cautare) {
        emit destinatieAleasa();
        controller_->dupaCautare();
    }
    emit stareSchimbata();
}

void MapWidget::sincronizeazaTimerul() {
    if (controller_->timerDeplasareActiv()) {
        if (!timerDeplasare_.isActive()) timerDeplasare_.start();
    } else {
        timerDeplasare_.stop();
    }
}

void MapWidget::activeazaCursoare(bool da) {
    cursoare_ = da;
    setCursor(da ? cursorHarta(CursorHarta::Sus) : QCursor(Qt::ArrowCursor));
}

void MapWidget::aplicaCursorul() {
    setCursor(cursoare_ ? cursorHarta(controller_->cursor()) : QCursor(Qt::ArrowCursor));
}

void MapWidget::actualizeazaNumele() {
    const MapController& c = *controller_;
    if (!c.numeVizibil()) {
        nume_->hide();
        return;
    }
    const Screen& e = date_.ecran;
    const int gara = c.stareMouse().GaraSubMouse;
    const QString text = gara >= 1 && gara < static_cast<int>(date_.retea.NumeGariW.size())
                             ? QString::fromStdU16String(date_.retea.NumeGariW[gara]).toUpper()
                             : QString();
    QFont f(numeFont(e));
    f.setPointSize(std::max(1, marimeFontNume(e)));
    f.setBold(true);
    nume_->setFont(f);
    QPalette pal = nume_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, c.garaPrincipala(gara) ? culoareTabel(kRosu) : Qt::black);
    nume_->setPalette(pal);
    nume_->setText(text);
    const QSize m = WideDCTextExtent(f, text);
    const Dreptunghi d = pozitieNume(c.frame(), c.stareMouse().CursorX, c.stareMouse().CursorY,
                                     m.width(), m.height());
    nume_->setGeometry(d.x, d.y, d.latime, d.inaltime);
    nume_->show();
    nume_->raise();
}

void MapWidget::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Reactie r = controller_->mouseMove(p.x(), p.y());
    aplicaCursorul();
    if (!controller_->tragere().activa) actualizeazaNumele();
    trateaza(r);
}

void MapWidget::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const Reactie r = controller_->mouseDown(buton(e->button()), p.x(), p.y());
    sincronizeazaTimerul();
    trateaza(r);
}

void MapWidget::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    trateaza(controller_->mouseUp(buton(e->button()), p.x(), p.y()));
    sincronizeazaTimerul();
    if (e->button() == Qt::LeftButton && rect().contains(p)) trateaza(controller_->click());
}

void MapWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    // The original platform reports the double click and then the second press.
    if (e->button() == Qt::LeftButton) trateaza(controller_->dubluClic());
    mousePressEvent(e);
}

void MapWidget::wheelEvent(QWheelEvent* e) {
    // The original platform delivered every notch to the map twice, which is why
    // only every second event acts; a notch here is turned into those two events.
    rotitaAcumulata_ += e->angleDelta().y();
    const QPoint p = e->position().toPoint();
    while (std::abs(rotitaAcumulata_) >= kUnghiCrestatura) {
        const bool sus = rotitaAcumulata_ > 0;
        rotitaAcumulata_ += sus ? -kUnghiCrestatura : kUnghiCrestatura;
        for (int k = 0; k < 2; ++k)
            trateaza(controller_->roata(sus, p.x(), p.y()));
    }
    nume_->hide();
    e->accept();
}

} // namespace kalvinor
