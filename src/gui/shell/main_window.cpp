#include "gui/shell/main_window.h"

#include "core/data/calendar.h"
#include "core/map/map_selection.h"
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

constexpr int kIntervalInactivitate = 1500; // ms per tick of the connections window's idle count

QString caleFisier(const LoadedData& date, const QString& fisier) {
    return QDir(QString::fromStdString(date.CaleDate.string())).filePath(fisier);
}

} // namespace

Mesagerie Mesagerie::implicita() {
    Mesagerie m;
    m.avertisment = [](QWidget* parinte, const QString& text) {
        QMessageBox box(
            QMessageBox::Warning,
            QString::fromUtf8(kTitluAvertisment.data(), static_cast<int>(kTitluAvertisment.size())),
            text, QMessageBox::Ok, parinte);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    };
    m.eroare = [](QWidget* parinte, const QString& text) {
        QMessageBox::critical(parinte, QStringLiteral("Kalvinor"), text);
    };
    m.informatie = [](QWidget* parinte, const QString& text) {
        QMessageBox::information(parinte, QStringLiteral("Kalvinor"), text);
    };
    return m;
}

MainWindow::MainWindow(LoadedData& date, const StartupOptions& pornire, Incarcare incarca,
                       Mesagerie mesaje, QWidget* parent)
    : QMainWindow(parent), date_(date), pornire_(pornire), incarca_(std::move(incarca)),
      mesaje_(std::move(mesaje)) {
    // Steps 2 and 5: the screen's scale and toolbar height; a silver window
    // filling the screen, fixed in size.
    date_.ecran = screenFromMetrics(pornire_.screenWidth, pornire_.screenHeight, pornire_.dpiX);
    harta_ = new MapWidget(date_, this); // the map paints the whole client area silver first
    setCentralWidget(harta_);
    construiesteMeniul();
    construiesteBara();
    ajutor_ = new HelpPanel(harta_);
    connect(ajutor_, &HelpPanel::apasat, ajutor_, &QWidget::hide);
    // Steps 10 and 11: the clock's face and the time.
    ceas_ =
        new ClockPanel(harta_, date_.ecran, [this] { return harta_->controller().ceasVizibil(); });
    aseazaFereastra();

    // Steps 13 to 23: the data files.
    raport_ = incarca_(date_, pornire_);
    harta_->tabeleSchimbate();
    if (raport_.error) {
        const QString text = QString::fromStdString(raport_.error->text());
        QTimer::singleShot(0, this, [this, text] { mesaje_.eroare(this, text); });
    } else {
        pornesteDupaIncarcare();
    }

    connect(harta_, &MapWidget::avertisment, this,
            [this](const QString& text) { mesaje_.avertisment(this, text); });
    connect(harta_, &MapWidget::interogareResetata, this, [this] {
        date_.DataCalatoriei =
            ziIntreaga(pornire_.today ? pornire_.today() : todayFromSystemClock());
    });
    connect(harta_, &MapWidget::clicPeHarta, ajutor_, &QWidget::hide);
    connect(harta_, &MapWidget::stareSchimbata, this, &MainWindow::sincronizeazaButoanele);

    // Keys of the main window, whatever child has the focus.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        if (ajutor_->isVisible())
            ajutor_->hide();
        else
            close();
    });
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(f3, &QShortcut::activated, this, [this] {
        harta_->controller().tastaF3();
        harta_->update();
    });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &MainWindow::adminKeyPressed);

    Forma();
}

MainWindow::~MainWindow() = default;

void MainWindow::aseazaFereastra() {
    const Screen& e = date_.ecran;
    // The whole window, frame included, is the screen width by its height − 1.
    int cadruW = 0, cadruH = 0;
    if (titluSimulat_ >= 0) {
        cadruH = titluSimulat_;
    } else if (isVisible()) {
        cadruW = frameGeometry().width() - width();
        cadruH = frameGeometry().height() - height();
    }
    move(0, 0);
    setFixedSize(e.LatimeEcran - cadruW, e.InaltimeEcran - cadruH);
    bara_->setGeometry(0, 0, e.LatimeEcran, e.InaltimeBara);
    bara_->setIconSize(QSize(e.InaltimeBara - 5, e.InaltimeBara - 5));
}

// Steps 24, 25 and 28, carried out only when every file loaded.
void MainWindow::pornesteDupaIncarcare() {
    ceas_->aseaza(date_.ecran);
    harta_->activeazaCursoare(true);
    timerInactivitate_.setInterval(kIntervalInactivitate);
    connect(&timerInactivitate_, &QTimer::timeout, this, &MainWindow::tickInactivitate,
            Qt::UniqueConnection);
    timerInactivitate_.start();
}

void MainWindow::construiesteMeniul() {
    QMenuBar* m = menuBar();
    // Entries whose windows come with later versions are present and disabled.
    selectie_ = m->addAction(QString());
    selectie_->setEnabled(false);
    optiuni_ = m->addAction(QString());
    optiuni_->setEnabled(false);
    meniuInformatii_ = m->addMenu(QString());
    generale_ = meniuInformatii_->addAction(QString(), this, [this] { Ajutor(true); });
    despreTrenuri_ = meniuInformatii_->addAction(QString());
    despreTrenuri_->setEnabled(false);
    despreGari_ = meniuInformatii_->addAction(QString());
    despreGari_->setEnabled(false);
    despreAutor_ = meniuInformatii_->addAction(QString(), this, &MainWindow::despreAutor);
    corectiiTrenuri_ = m->addAction(QString());
    corectiiTrenuri_->setEnabled(false);
    // Shown once the administrator's password has been given.
    corectii_ = m->addMenu(QStringLiteral("Corectii"));
    for (const char* titlu :
         {"&Trenuri", "&Preturi", "&Via", "&Segmente", "&Grafica Retea", "Refacere Coduri Trenuri"})
        corectii_->addAction(QString::fromLatin1(titlu))->setEnabled(false);
    corectii_->menuAction()->setVisible(false);
    meniuAjutor_ = m->addAction(QString(), this, [this] { Ajutor(false); });
}

void MainWindow::construiesteBara() {
    bara_ = new QToolBar(harta_);
    bara_->setMovable(false);
    bara_->setFloatable(false);
    bara_->setCursor(Qt::ArrowCursor);
    bara_->setAutoFillBackground(true);
    bara_->setContentsMargins(0, 0, 0, 0);
    bara_->layout()->setContentsMargins(2, 0, 2, 0);
    bara_->layout()->setSpacing(1);
    auto adauga = [this](GlifBara g) {
        QAction* a = bara_->addAction(iconBara(g), QString());
        butoane_[g] = a;
        return a;
    };
    adauga(GlifBara::Relatie)->setEnabled(false);
    adauga(GlifBara::Optiuni)->setEnabled(false);
    bara_->addSeparator();
    QAction* marire = adauga(GlifBara::Marire);
    QAction* micsorare = adauga(GlifBara::Micsorare);
    marire->setCheckable(true);
    micsorare->setCheckable(true);
    grupMarire_ = new QActionGroup(this);
    grupMarire_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    grupMarire_->addAction(marire);
    grupMarire_->addAction(micsorare);
    connect(grupMarire_, &QActionGroup::triggered, this, [this, marire, micsorare](QAction*) {
        harta_->controller().setButonMarire(marire->isChecked()      ? ButonMarire::Marire
                                            : micsorare->isChecked() ? ButonMarire::Micsorare
                                                                     : ButonMarire::Niciunul);
    });
    bara_->addSeparator();
    adauga(GlifBara::Trenuri)->setEnabled(false);
    connect(adauga(GlifBara::Ajutor), &QAction::triggered, this, [this] { Ajutor(false); });
    bara_->addSeparator();
    connect(adauga(GlifBara::Engleza), &QAction::triggered, this, [this] { setEngleza(true); });
    connect(adauga(GlifBara::Romana), &QAction::triggered, this, [this] { setEngleza(false); });
    bara_->addSeparator();
    connect(adauga(GlifBara::Iesire), &QAction::triggered, this, &QWidget::close);
}

void MainWindow::sincronizeazaButoanele() {
    const MapController& c = harta_->controller();
    const QSignalBlocker blocheaza(grupMarire_);
    actiune(GlifBara::Marire)->setChecked(c.butonMarire() == ButonMarire::Marire);
    actiune(GlifBara::Micsorare)->setChecked(c.butonMarire() == ButonMarire::Micsorare);
    ceas_->setAfisareActiva(c.timerAfisareCeasActiv());
}

void MainWindow::setTitluSimulat(int inaltime) {
    titluSimulat_ = inaltime;
    aseazaFereastra();
}

void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (titluSimulat_ < 0) QTimer::singleShot(0, this, &MainWindow::aseazaFereastra);
}

// Maximised or restored: back to the screen's width and height − 1.
void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange)
        QTimer::singleShot(0, this, &MainWindow::aseazaFereastra);
}

void MainWindow::setEngleza(bool engleza) {
    engleza_ = engleza;
    Forma();
}

void MainWindow::Forma() {
    if (ajutor_->isVisible()) Ajutorul();
    const TexteFereastra& t = texteFereastra(engleza_);
    if (date_.mers.ValabilDeLa != 0 || date_.mers.ValabilPanaLa != 0) {
        setWindowTitle(QString::fromStdString(
            titluFereastra(date_.mers.ValabilDeLa, date_.mers.ValabilPanaLa, engleza_)));
    } else {
        // No timetable loaded: there are no dates to show.
        setWindowTitle(engleza_ ? QStringLiteral("RAILWAY TIMETABLE")
                                : QStringLiteral("KALVINOR DE CALATORI"));
    }
    selectie_->setText(t.selectie);
    optiuni_->setText(t.optiuni);
    meniuInformatii_->setTitle(t.informatii);
    meniuAjutor_->setText(t.ajutor);
    generale_->setText(t.generale);
    corectiiTrenuri_->setText(t.corectiiTrenuri);
    despreTrenuri_->setText(t.despreTrenuri);
    despreGari_->setText(t.despreGari);
    despreAutor_->setText(t.despreAutor);
    const std::pair<GlifBara, QString> hinturi[] = {
        {GlifBara::Relatie, t.hintRelatie}, {GlifBara::Optiuni, t.hintOptiuni},
        {GlifBara::Marire, t.hintMarire},   {GlifBara::Micsorare, t.hintMicsorare},
        {GlifBara::Trenuri, t.hintTrenuri}, {GlifBara::Ajutor, t.hintAjutor},
        {GlifBara::Engleza, t.hintEngleza}, {GlifBara::Romana, t.hintRomana},
        {GlifBara::Iesire, t.hintIesire}};
    for (const auto& [glif, hint] : hinturi) {
        butoane_.at(glif)->setText(hint);
        butoane_.at(glif)->setToolTip(hint);
    }
}

void MainWindow::Ajutor(bool generale) {
    const Screen& e = date_.ecran;
    ajutor_->setGeometry(roundHalfEven(150.0 * e.ScaraX), roundHalfEven(80.0 * e.ScaraY),
                         roundHalfEven((generale ? 750.0 : 760.0) * e.ScaraX),
                         roundHalfEven(600.0 * e.ScaraY));
    const QString fisier = generale   ? QStringLiteral("Help2.rtf")
                           : engleza_ ? QStringLiteral("Helpeng1.rtf")
                                      : QStringLiteral("Help1.rtf");
    if (const auto eroare = ajutor_->incarca(caleFisier(date_, fisier))) {
        ajutor_->hide();
        mesaje_.eroare(this, fisier + QStringLiteral(": ") + *eroare);
        return;
    }
    ajutor_->show();
    ajutor_->raise();
    ajutor_->setFocus();
    ajutor_->moveCursor(QTextCursor::Start);
}

void MainWindow::Ajutorul() {
    ajutor_->clear();
    const QString cale =
        caleFisier(date_, engleza_ ? QStringLiteral("Helpeng1.rtf") : QStringLiteral("Help1.rtf"));
    if (QFile::exists(cale) && !ajutor_->incarca(cale)) {
        ajutor_->show();
        ajutor_->moveCursor(QTextCursor::Start);
    } else {
        ajutor_->hide();
    }
}

void MainWindow::despreAutor() {
    AboutBox box(engleza_, this);
    box.exec();
}

void MainWindow::timerInactivitate(bool pornit) {
    if (pornit)
        timerInactivitate_.start();
    else
        timerInactivitate_.stop();
}

void MainWindow::tickInactivitate() {
    timerInactivitate_.stop();
    if (ContorInactivitate != 0) {
        --ContorInactivitate;
    } else if (inchideLegaturile && inchideLegaturile()) {
        ContorInactivitate = 1;
    }
    timerInactivitate_.start();
}

void MainWindow::aplicaEcran(int latime, int inaltime, int dpiX) {
    pornire_.screenWidth = latime;
    pornire_.screenHeight = inaltime;
    pornire_.dpiX = dpiX;
    date_.ecran = screenFromMetrics(latime, inaltime, dpiX);
    MapController& c = harta_->controller();
    c.view() = MapView{};
    c.selectie() = SelectieHarta{};
    aseazaFereastra();
    raport_ = incarca_(date_, pornire_);
    harta_->tabeleSchimbate();
    if (raport_.error)
        mesaje_.eroare(this, QString::fromStdString(raport_.error->text()));
    else
        ceas_->aseaza(date_.ecran);
    Forma();
}

} // namespace kalvinor
