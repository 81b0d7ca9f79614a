#include "gui/results/panel/right_panel.h"

#include "core/map/map_colours.h"
#include "core/results/panel_page.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/color_button.h"
#include "gui/results/design_units.h"
#include "gui/results/panel/detail_panel.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QWidget>

namespace kalvinor {

// A child widget of the window that paints one part of the panel in window pixels.
class WidgetPanou : public QWidget {
  public:
    WidgetPanou(QWidget* parinte, const PanouDreapta& panou, bool schita)
        : QWidget(parinte), panou_(panou), schita_(schita) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(),
                   culoareTabel(kArgintiu)); // the window's own background around the frames
        p.translate(-pos());
        if (schita_)
            panou_.paintSchita(p);
        else
            panou_.paintText(p);
    }

  private:
    const PanouDreapta& panou_;
    bool schita_;
};

int latimeTextPanou(const Screen& ecran, std::u16string_view text) {
    QFont f(numeFont(ecran));
    f.setPixelSize(16); // size 12 at 96 pixels per inch
    f.setBold(true);
    return QFontMetrics(f).horizontalAdvance(QString::fromStdU16String(std::u16string(text)));
}

PanouDreapta::PanouDreapta(QWidget* gazda, LoadedData& date, const ConnectionTable& tabela,
                           const RouteState& drum, ColorButton* anterior, ColorButton* urmator)
    : QObject(gazda), date_(date), tabela_(tabela), drum_(drum),
      drumSchita_(std::make_unique<RouteState>()), candidate_(std::make_unique<CandidateList>()) {
    timer1_.setInterval(100);
    connect(&timer1_, &QTimer::timeout, this, &PanouDreapta::Timer1Timer);

    widgetSchita_ = new WidgetPanou(gazda, *this, true);
    widgetText_ = new WidgetPanou(gazda, *this, false);
    const bool aleMele = !anterior || !urmator;
    butonAnterior_ = aleMele ? new ColorButton(gazda) : anterior;
    butonUrmator_ = aleMele ? new ColorButton(gazda) : urmator;
    for (ColorButton* b : {butonAnterior_, butonUrmator_}) {
        b->setColour(QColor(226, 249, 72));
        b->setEnabled(true);
    }
    connect(butonAnterior_, &ColorButton::mouseApasat, this, &PanouDreapta::paginaAnterioara);
    connect(butonUrmator_, &ColorButton::mouseApasat, this, &PanouDreapta::paginaUrmatoare);
    butonAnterior_->hide();
    butonUrmator_->hide();
    setEngleza(false);
    aplicaEcran();
}

PanouDreapta::~PanouDreapta() = default;

void PanouDreapta::setEngleza(bool engleza) {
    Engleza_ = engleza;
    butonAnterior_->setCaption(engleza ? QStringLiteral("PAGE DOWN")
                                       : QStringLiteral("PAGINA ANTERIOARA"));
    butonUrmator_->setCaption(engleza ? QStringLiteral("PAGE UP")
                                      : QStringLiteral("PAGINA URMATOARE"));
}

void PanouDreapta::setModelGrafic(int model) {
    ModelGrafic_ = model;
    widgetSchita_->update();
}

void PanouDreapta::setMarcajGara(std::optional<MarcajGara> marcaj) {
    marcaj_ = std::move(marcaj);
    widgetSchita_->update();
}

void PanouDreapta::aplicaEcran() {
    const Screen& e = date_.ecran;
    etichete_ = rezolvaEtichete(date_.retea, date_.harta);
    widgetSchita_->setGeometry(cadruSchita(e));
    const QRect cadru = cadruDreapta(e);
    widgetText_->setGeometry(
        QRect(cadru.topLeft(),
              QPoint(e.LatimeEcran - 1, std::max<int>(cadru.bottom(), e.InaltimeEcran - 100))));
    QFont f(numeFont(e));
    f.setPixelSize(std::max(
        1, roundHalfEven(roundHalfEven((e.FonturiMari ? 10 : 12) * e.ScaraY) * 96.0 / 72.0)));
    f.setBold(true);
    for (ColorButton* b : {butonAnterior_, butonUrmator_}) {
        b->setFont(f);
        b->setGeometry(butonPaginaDreapta(e, b == butonUrmator_));
        b->raise();
    }
}

ContextInformatii PanouDreapta::context() const {
    ContextInformatii c;
    c.mers = &date_.mers;
    c.retea = &date_.retea;
    c.Engleza = Engleza_;
    c.LatimeText = date_.ecran.LatimeText;
    const Screen ecran = date_.ecran;
    c.latime = [ecran](std::u16string_view text) { return latimeTextPanou(ecran, text); };
    return c;
}

void PanouDreapta::afiseazaLegatura(int n) {
    legatura_ = n;
    informatii_.TrenSchita = 0;
    Calcul_trenuri(context(), tabela_, n, TimpMinim(tabela_), ModInformatii_, informatii_);
    PaginaDreapta_ = 1;
    dupaText();
}

bool PanouDreapta::afiseazaTren(std::string_view nume) {
    if (!Calcul_tren(context(), nume, informatii_)) return false;
    PaginaDreapta_ = 1;
    dupaText();
    return true;
}

void PanouDreapta::golesteText() {
    informatii_ = InformatiiPanou{};
    legatura_ = 0;
    PaginaDreapta_ = 1;
    dupaText();
}

void PanouDreapta::setScrieDreapta(bool scrie) {
    ScrieDreapta_ = scrie;
    widgetText_->update();
}

void PanouDreapta::dupaText() {
    pregatesteSchita();
    animatie_.laRepaus();
    butonAnterior_->setVisible(informatii_.BaraDreapta);
    butonUrmator_->setVisible(informatii_.BaraDreapta);
    butonAnterior_->raise();
    butonUrmator_->raise();
    widgetSchita_->update();
    widgetText_->update();
    pornesteAnimatia();
}

void PanouDreapta::pregatesteSchita() {
    RouteState& d = *drumSchita_;
    d.GaraPlecare = drum_.GaraPlecare;
    d.GaraSosire = drum_.GaraSosire;
    TraseuSchita culori;
    pregatesteTraseu(date_.retea, date_.mers, tabela_, d, *candidate_, informatii_.TrenSchita,
                     legatura_, culori);
    schita_ =
        dateSchita(date_.retea, d, culori, informatii_.TrenSchita != 0, informatii_.PrimaGaraTren,
                   informatii_.UltimaGaraTren, capete_ ? capete_() : CapeteSchita{});
}

void PanouDreapta::paginaAnterioara() {
    PaginaDreapta_ = kalvinor::paginaAnterioara(PaginaDreapta_, informatii_.NrPaginiDreapta);
    pregatesteSchita();
    widgetText_->update();
    emit activitate();
}

void PanouDreapta::paginaUrmatoare() {
    emit inactivitateOprita();
    PaginaDreapta_ = kalvinor::paginaUrmatoare(PaginaDreapta_, informatii_.NrPaginiDreapta);
    pregatesteSchita();
    widgetText_->update();
    emit activitate();
}

void PanouDreapta::pornesteAnimatia() {
    timer1_.start();
}

void PanouDreapta::opresteAnimatia() {
    timer1_.stop();
}

void PanouDreapta::Timer1Timer() {
    // Stopped while it works, so a tick never runs into the next one.
    timer1_.stop();
    if (animatie_.Timer1Timer(schita_.NrSegmenteDrum).desen != AnimatieSchita::Desen::Nimic)
        widgetSchita_->update();
    timer1_.start();
}

void PanouDreapta::paintSchita(QPainter& p) const {
    const ScenaMiniatura scena{&date_.retea, &date_.harta, &date_.ecran, &etichete_, ModelGrafic_};
    DesenSchita desen;
    desen.date = &schita_;
    desen.CodCuloare = informatii_.CodCuloare;
    desen.animatie = &animatie_;
    desen.marcaj = marcaj_;
    Ecran(p, scena, desen);
}

void PanouDreapta::paintText(QPainter& p) const {
    StareDreapta stare;
    stare.linii = &informatii_.linii;
    stare.PaginaDreapta = PaginaDreapta_;
    stare.NrPaginiDreapta = informatii_.NrPaginiDreapta;
    stare.BaraDreapta = informatii_.BaraDreapta;
    stare.ScrieDreapta = ScrieDreapta_;
    stare.Engleza = Engleza_;
    DrawDreapta(p, date_.ecran, stare);
}

void PanouDreapta::deseneaza(QPainter& p) const {
    paintText(p);
    paintSchita(p);
}

} // namespace kalvinor
