#include "gui/results/connections_window.h"

#include "core/results/print_texts.h"
#include "gui/map/gdi_canvas.h"
#include "gui/results/busy_pictures.h"
#include "gui/results/color_button.h"
#include "gui/results/design_units.h"
#include "gui/results/frame_art.h"
#include "gui/results/page_painter.h"
#include "gui/results/print_dialog.h"
#include "gui/shell/help_panel.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QTextCursor>
#include <QTimer>

namespace kalvinor {

namespace {

const QColor kGalbenPagini(226, 249, 72);
const QColor kAlbastruButoane(133, 200, 250);
const QColor kRosuRenuntare(255, 21, 138);

} // namespace

// Shows the busy pictures and the hourglass for the length of a search.
class TForm4::Observator : public ObservatorCautare {
  public:
    explicit Observator(TForm4& f) : f_(f) {}
    void cautareIncepe() override {
        f_.arataImaginile(true);
        if (!f_.cursorAsteptare_) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            f_.cursorAsteptare_ = true;
        }
    }
    void preaMulteLegaturi(std::int32_t, std::string_view mesaj) override {
        if (f_.avertisment)
            f_.avertisment(QString::fromUtf8(mesaj.data(), static_cast<qsizetype>(mesaj.size())));
    }
    void cautareSeTermina() override {
        f_.arataImaginile(false);
        if (f_.cursorAsteptare_) {
            QApplication::restoreOverrideCursor();
            f_.cursorAsteptare_ = false;
        }
    }

  private:
    TForm4& f_;
};

TForm4::TForm4(LoadedData& date, StareInterogare& interogare, const bool& Engleza, QWidget* parent)
    : QDialog(parent), date_(date), interogare_(interogare), Engleza_(Engleza),
      observator_(std::make_unique<Observator>(*this)) {
    setWindowTitle(QStringLiteral("LISTA LEGATURILOR CALCULATE"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAutoFillBackground(false);

    FundalStanga = new QWidget(this);
    FundalStanga->installEventFilter(this);
    auto buton = [this](const QColor& c) {
        auto* b = new ColorButton(this);
        b->setColour(c);
        return b;
    };
    TntColorButton3 = buton(kGalbenPagini);
    TntColorButton4 = buton(kGalbenPagini);
    TntColorButton1 = buton(kGalbenPagini);
    TntColorButton2 = buton(kGalbenPagini);
    ColorButton5 = buton(kAlbastruButoane);
    ColorButton6 = buton(kAlbastruButoane);
    TntColorButton7 = buton(kAlbastruButoane);
    TntColorButton8 = buton(kRosuRenuntare);
    // The right panel's page buttons act for the detail panel, which enables
    // them and shows them when its text has more than one page.
    TntColorButton1->setEnabled(false);
    TntColorButton2->setEnabled(false);
    TntColorButton1->hide();
    TntColorButton2->hide();

    connect(TntColorButton3, &ColorButton::mouseApasat, this, &TForm4::paginaAnterioaraLista);
    connect(TntColorButton4, &ColorButton::mouseApasat, this, &TForm4::paginaUrmatoareLista);
    for (ColorButton* b : {TntColorButton3, TntColorButton4})
        connect(b, &ColorButton::mouseEliberat, this, &TForm4::activitate);
    connect(ColorButton5, &ColorButton::mouseApasat, this, &TForm4::Ajutor);
    connect(ColorButton6, &ColorButton::mouseApasat, this, &TForm4::intoarcereApasat);
    connect(ColorButton6, &ColorButton::mouseEliberat, this, &TForm4::intoarcereEliberat);
    connect(TntColorButton7, &ColorButton::mouseApasat, this, &TForm4::TntColorButton7MouseDown);
    connect(TntColorButton8, &ColorButton::mouseApasat, this, [this] { close(); });

    RichEdit1 = new HelpPanel(this);
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->hide();
    connect(RichEdit1, &HelpPanel::apasat, RichEdit1, &QWidget::hide);

    Image2 = new ImagineAsteptare(ImagineAsteptare::Fel::Placa, this);
    Image3 = new ImagineAsteptare(ImagineAsteptare::Fel::TextRomana, this);
    Image5 = new ImagineAsteptare(ImagineAsteptare::Fel::TextEngleza, this);
    aseaza();
}

TForm4::~TForm4() {
    if (cursorAsteptare_) QApplication::restoreOverrideCursor();
}

QRect TForm4::design(int x, int y, int w, int h) const {
    const Screen& e = date_.ecran;
    return {px(e, x), py(e, y), px(e, w), py(e, h)};
}

QRect TForm4::zonaDreapta() const {
    const Screen& e = date_.ecran;
    const int x = px(e, 512);
    return QRect(x, 0, e.LatimeEcran - x, py(e, 698));
}

// FormCreate's sizing and the component table's layout, in design units.
void TForm4::aseaza() {
    const Screen& e = date_.ecran;
    move(0, 0);
    setFixedSize(e.LatimeEcran, e.InaltimeEcran);
    const QPoint colt = ImagineAsteptare::coltPlaca(e.LatimeEcran, e.InaltimeEcran);
    Image2->move(colt);
    Image3->move(colt + ImagineAsteptare::kDeplasareText);
    Image5->move(colt + ImagineAsteptare::kDeplasareText);

    QFont f = fontCelula(numeFont(e), 0);
    f.setPixelSize(
        std::max(8, roundHalfEven((e.FonturiMari ? 10 : 12) * double(e.ScaraY) * 4 / 3)));
    f.setBold(true);
    for (ColorButton* b : {TntColorButton1, TntColorButton2, TntColorButton3, TntColorButton4,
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
    if (panou_) panou_->setGeometry(zonaDreapta());
}

void TForm4::captiuni() {
    const bool en = Engleza_;
    TntColorButton3->setCaption(en ? QStringLiteral("PAGE DOWN")
                                   : QStringLiteral("PAGINA ANTERIOARA"));
    TntColorButton4->setCaption(en ? QStringLiteral("PAGE UP")
                                   : QStringLiteral("PAGINA URMATOARE"));
    TntColorButton1->setCaption(TntColorButton3->caption());
    TntColorButton2->setCaption(TntColorButton4->caption());
    ColorButton5->setCaption(en ? QStringLiteral("HELP") : QStringLiteral("AJUTOR"));
    ColorButton6->setCaption(en ? QStringLiteral("RETURN") : QStringLiteral("INTOARCERE"));
    TntColorButton7->setCaption(en ? QStringLiteral("PRINT") : QStringLiteral("TIPARIRE"));
    TntColorButton8->setCaption(en ? QStringLiteral("CANCEL") : QStringLiteral("RENUNTARE"));
    setWindowTitle(QStringLiteral("LISTA LEGATURILOR CALCULATE"));
}

void TForm4::setPanouDreapta(QWidget* panou) {
    panou_ = panou;
    if (!panou_) return;
    panou_->setParent(this);
    panou_->setGeometry(zonaDreapta());
    panou_->installEventFilter(this);
    panou_->show();
    // The buttons of the bar stay above the panel.
    for (QWidget* b :
         {static_cast<QWidget*>(TntColorButton1), static_cast<QWidget*>(TntColorButton2),
          static_cast<QWidget*>(ColorButton5), static_cast<QWidget*>(ColorButton6),
          static_cast<QWidget*>(TntColorButton7), static_cast<QWidget*>(TntColorButton8),
          static_cast<QWidget*>(RichEdit1), static_cast<QWidget*>(Image2),
          static_cast<QWidget*>(Image3), static_cast<QWidget*>(Image5)})
        b->raise();
}

void TForm4::deschide(bool informatii, bool gara) {
    ModInformatii = informatii;
    ModGara = informatii && gara;
    setWindowModality(Qt::ApplicationModal);
    calculat_ = false;
    show();
    raise();
    activateWindow();
}

void TForm4::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    calculat_ = false;
    pictat_ = false;
    // The busy pictures are in the first paint; the search runs once that paint
    // has reached the screen (or after a short wait when no paint comes).
    arataImaginile(true);
    planificaCautarea(10);
}

void TForm4::planificaCautarea(int incercari) {
    QTimer::singleShot(pictat_ || incercari <= 0 ? 0 : 20, this, [this, incercari] {
        if (!isVisible() || calculat_) return;
        if (!pictat_ && incercari > 0)
            planificaCautarea(incercari - 1);
        else
            FormShow();
    });
}

void TForm4::FormShow() {
    aseaza();
    TiparireDeschisa = false;
    if (ContorInactivitate) *ContorInactivitate = kContorInactivitate;
    captiuni();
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
    interogare_.drum.Intoarcere = false;
    RichEdit1->hide();
    CalculLegaturi();
    PaginaDreapta = 1;
    setFocus();
    if (ModInformatii) emit modInformatii(ModGara);
    update();
}

void TForm4::CalculLegaturi() {
    InterogareLegaturi q{
        date_.retea,           date_.mers,         interogare_.optiuni, interogare_.drum,
        interogare_.candidate, interogare_.tabela, interogare_.stare};
    interogare_.cautare.CalculLegaturi(q, observator_.get());
    calculat_ = true;
    const bool bara = interogare_.tabela.BaraStanga && !ModInformatii;
    FundalStanga->setVisible(bara);
    TntColorButton3->setVisible(bara);
    TntColorButton4->setVisible(bara);
    emit legaturiCalculate();
}

void TForm4::arataImaginile(bool vizibile) {
    Image2->setVisible(vizibile);
    Image3->setVisible(vizibile && !Engleza_);
    Image5->setVisible(vizibile && Engleza_);
    if (vizibile) {
        Image2->raise();
        Image3->raise();
        Image5->raise();
        if (isVisible()) {
            Image2->repaint();
            (Engleza_ ? Image5 : Image3)->repaint();
        }
    }
}

void TForm4::paintEvent(QPaintEvent*) {
    pictat_ = true;
    QPainter p(this);
    p.fillRect(rect(), culoareTabel(kArgintiu));
    const Screen& e = date_.ecran;
    if (!ModInformatii) {
        if (calculat_) {
            const ContextPagina context = contextPagina(date_, interogare_, Engleza_);
            pagina_ = DrawStanga(p, e, interogare_.tabela.BaraStanga, context, interogare_.tabela,
                                 interogare_.stare.PaginaCurenta);
        } else {
            deseneazaCadruStanga(p, e, false); // the search has not run yet
            pagina_ = PaginaLegaturi{};
        }
    }
    if (DrawDreapta) {
        DrawDreapta(p);
    } else if (!panou_) {
        // No detail panel: its two frames, empty.
        deseneazaContur(p, pr(e, 515, 5, 1019, 327), px(e, 6));
        p.fillRect(pr(e, 521, 11, 1013, 322), culoareTabel(kArgintiu));
        deseneazaContur(p, pr(e, 515, 330, 1020, 694), px(e, 12));
        p.fillRect(pr(e, 527, 342, 1006, 680), culoareCrem());
    }
}

void TForm4::schimbaPaginaLista(int pagina) {
    RichEdit1->hide();
    aduceTiparireaInFata();
    stopInactivitate();
    interogare_.stare.PaginaCurenta = static_cast<std::uint16_t>(pagina);
    repaint(interiorStanga(date_.ecran, interogare_.tabela.BaraStanga));
}

void TForm4::paginaAnterioaraLista() {
    const int n = interogare_.tabela.NrPagini;
    if (n < 1) return;
    const int p = interogare_.stare.PaginaCurenta;
    schimbaPaginaLista(p <= 1 ? n : p - 1);
}

void TForm4::paginaUrmatoareLista() {
    const int n = interogare_.tabela.NrPagini;
    if (n < 1) return;
    const int p = interogare_.stare.PaginaCurenta;
    schimbaPaginaLista(p < n ? p + 1 : 1);
}

void TForm4::activitate() {
    if (ContorInactivitate) *ContorInactivitate = kContorInactivitate;
    if (timerInactivitate) timerInactivitate(true);
}

void TForm4::stopInactivitate() {
    if (timerInactivitate) timerInactivitate(false);
}

void TForm4::Ajutor() {
    activitate();
    RichEdit1->setGeometry(design(250, 40, 500, 450));
    QString fisier;
    if (!ModInformatii)
        fisier = Engleza_ ? QStringLiteral("Helpeng4.rtf") : QStringLiteral("Help3.rtf");
    else if (ModGara)
        fisier = Engleza_ ? QStringLiteral("Helpeng41.rtf") : QStringLiteral("Help4.rtf");
    else
        fisier = Engleza_ ? QStringLiteral("Helpeng41.rtf") : QStringLiteral("Help5.rtf");
    const QString cale = QDir(QString::fromStdString(date_.CaleDate.string())).filePath(fisier);
    if (const auto eroare = RichEdit1->incarca(cale))
        RichEdit1->setPlainText(fisier + QStringLiteral(": ") + *eroare);
    RichEdit1->moveCursor(QTextCursor::Start);
    RichEdit1->show();
    RichEdit1->raise();
}

void TForm4::intoarcereApasat() {
    RichEdit1->hide();
    stopInactivitate();
    arataImaginile(true);
}

void TForm4::intoarcereEliberat() {
    if (!poateIntoarcerea(interogare_.drum)) {
        // Nothing to compute: the pictures shown on the press go again.
        arataImaginile(false);
        activitate();
        aduceTiparireaInFata();
        return;
    }
    activitate();
    schimbaCapetele(interogare_.drum, interogare_.capete);
    interogare_.drum.Intoarcere = !interogare_.drum.Intoarcere;
    CalculLegaturi();
    PaginaDreapta = 1;
    arataImaginile(false);
    update();
    aduceTiparireaInFata();
}

void TForm4::mousePressEvent(QMouseEvent* e) {
    activitate();
    RichEdit1->hide(); // FormClick
    QDialog::mousePressEvent(e);
    aduceTiparireaInFata();
}

void TForm4::mouseReleaseEvent(QMouseEvent* e) {
    activitate();
    if (e->button() != Qt::LeftButton || ModInformatii) return;
    const QPoint p = e->position().toPoint();
    const SelectieLista s = selectieLaClic(pagina_, date_.ecran, p.x(), p.y());
    if (s.tip == TipSelectie::Nimic) return;
    unsetCursor();
    interogare_.tabela.LegaturaCurenta = s.legatura;
    PaginaDreapta = 1;
    if (s.tip == TipSelectie::Legatura)
        emit legaturaSelectata(s.legatura);
    else
        emit trenSelectat(s.legatura, QString::fromStdString(s.tren));
    update(zonaDreapta());
}

void TForm4::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (!ModInformatii && mainaPeZona(pagina_, date_.ecran, p.x(), p.y()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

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
    if (e->isAutoRepeat()) return;
    switch (e->key()) {
    case Qt::Key_Escape:
        if (RichEdit1->isVisible())
            RichEdit1->hide();
        else
            close();
        break;
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        if (!ModInformatii) paginaUrmatoareLista();
        TntColorButton3->ridica();
        TntColorButton4->ridica();
        break;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        if (!ModInformatii) paginaAnterioaraLista();
        TntColorButton3->ridica();
        TntColorButton4->ridica();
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

bool TForm4::eventFilter(QObject* obj, QEvent* e) {
    if (obj == FundalStanga) {
        // A press on the button-bar background holds the idle count, the release re-arms it.
        if (e->type() == QEvent::MouseButtonPress) {
            stopInactivitate();
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            activitate();
            return true;
        }
    } else if (obj == panou_ && e->type() == QEvent::MouseButtonPress) {
        activitate();
        RichEdit1->hide();
        aduceTiparireaInFata();
    }
    return QDialog::eventFilter(obj, e);
}

void TForm4::FormClose() {
    RichEdit1->hide();
    reseteazaLaInchidere(interogare_.drum, interogare_.capete);
    ModInformatii = false;
    ModGara = false;
    if (form2_ && form2_->isVisible()) form2_->close();
    TiparireDeschisa = false;
    arataImaginile(false);
    calculat_ = false;
}

void TForm4::aduceTiparireaInFata() {
    if (!TiparireDeschisa || !form2_) return;
    form2_->raise();
    form2_->activateWindow();
}

void TForm4::TntColorButton7MouseDown() {
    RichEdit1->hide();
    activitate();
    if (ModInformatii) {
        emit tiparireLista();
        return;
    }
    if (!form2_) {
        form2_ = new TForm2(date_.ecran, Engleza_, this);
        connect(form2_, &TForm2::tiparireCeruta, this, &TForm4::tiparesteLegaturile);
        connect(form2_, &TForm2::inchis, this, [this] { TiparireDeschisa = false; });
    }
    TiparireDeschisa = true;
    form2_->Edit1->clear();
    form2_->show();
    form2_->raise();
    form2_->activateWindow();
}

PrintOutcome TForm4::incheieTiparirea(PrintOutcome rezultat) {
    ultimaTiparire_ = rezultat;
    if (rezultat.kind == PrintOutcome::Kind::Failed) emit tiparireEsuata(rezultat.error);
    return rezultat;
}

PrintOutcome TForm4::tiparesteLegaturile(const QString& selectie) {
    ConnectionTable& tabela = interogare_.tabela;
    const std::u16string text = selectie.toStdU16String();
    const PrintSelection alese = parsePrintSelection(text, tabela.NrLegaturi);
    if (!anySelected(alese)) {
        if (avertisment) {
            const std::u16string_view mesaj = printDialogTexts(Engleza_).nothingChosen;
            avertisment(QString::fromUtf16(mesaj.data(), static_cast<qsizetype>(mesaj.size())));
        }
        return incheieTiparirea({PrintOutcome::Kind::NothingChosen, {}});
    }
    QPrinter printer(QPrinter::HighResolution);
    QWidget* parinte = form2_ && form2_->isVisible() ? static_cast<QWidget*>(form2_) : this;
    if (!imprimanta_.choose(printer, parinte))
        return incheieTiparirea({PrintOutcome::Kind::Cancelled, {}});
    PrintConnectionsContext context;
    context.retea = &date_.retea;
    context.preturi = &date_.Preturi;
    context.GaraSosire = interogare_.drum.GaraSosire;
    context.DataCalatoriei = interogare_.optiuni.DataCalatoriei;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto eroare = paintPrintedPages(
        printer, connectionsPrintFont(),
        [&](const PrintMetrics& m) { return Tip_Leg(context, tabela, alese, m.factors); },
        Engleza_);
    QApplication::restoreOverrideCursor();
    if (eroare) return incheieTiparirea({PrintOutcome::Kind::Failed, *eroare});
    return incheieTiparirea({PrintOutcome::Kind::Printed, {}});
}

PrintOutcome TForm4::tiparesteLista(const QString& titlu, const QStringList& elemente,
                                    const QFont& font) {
    QPrinter printer(QPrinter::HighResolution);
    if (!imprimanta_.choose(printer, this))
        return incheieTiparirea({PrintOutcome::Kind::Cancelled, {}});
    std::vector<std::u16string> linii;
    linii.reserve(static_cast<std::size_t>(elemente.size()));
    for (const QString& e : elemente)
        linii.push_back(e.toStdU16String());
    const std::u16string titlu16 = titlu.toStdU16String();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto eroare = paintPrintedPages(
        printer, font,
        [&](const PrintMetrics& m) {
            return printedListPages(titlu16, linii, m.lineHeight, m.factors, m.measure);
        },
        Engleza_);
    QApplication::restoreOverrideCursor();
    if (eroare) return incheieTiparirea({PrintOutcome::Kind::Failed, *eroare});
    return incheieTiparirea({PrintOutcome::Kind::Printed, {}});
}

void TForm4::done(int r) {
    const bool vizibila = isVisible();
    if (vizibila) FormClose();
    QDialog::done(r);
    if (vizibila) emit fereastraInchisa();
}

} // namespace kalvinor
