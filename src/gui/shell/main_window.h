#pragma once
// The main window (TForm1): the network map with the menu, the toolbar, the
// clock and the help panel over it. Its creation runs the start-up sequence.

#include "core/data/startup.h"
#include "gui/shell/toolbar_icons.h"

#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <map>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;

namespace kalvinor {

class AboutBox;
class ClockPanel;
class HelpPanel;
class MapWidget;

// How the window tells the user things; tests replace these to record them.
struct Mesagerie {
    std::function<void(QWidget*, const QString&)>
        avertisment;                                      // "Mesaj de atentionare !" warning box
    std::function<void(QWidget*, const QString&)> eroare; // the platform's plain error box
    std::function<void(QWidget*, const QString&)> informatie;
    static Mesagerie implicita();
};

// Loads the data files into the tables (the data side of start-up).
using Incarcare = std::function<StartupReport(LoadedData&, const StartupOptions&)>;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // pornire gives the data directory, today's date and the screen the window fills.
    MainWindow(LoadedData& date, const StartupOptions& pornire, Incarcare incarca,
               Mesagerie mesaje = Mesagerie::implicita(), QWidget* parent = nullptr);
    ~MainWindow() override;

    const StartupReport& raport() const { return raport_; }
    MapWidget* harta() const { return harta_; }
    HelpPanel* panouAjutor() const { return ajutor_; }
    ClockPanel* ceas() const { return ceas_; }
    QToolBar* bara() const { return bara_; }
    QAction* actiune(GlifBara glif) const { return butoane_.at(glif); }
    QMenu* meniuInformatii() const { return meniuInformatii_; }
    QAction* meniuGenerale() const { return generale_; }
    QAction* meniuDespreAutor() const { return despreAutor_; }
    QAction* meniuSelectie() const { return selectie_; }
    QAction* meniuDespreTrenuri() const { return despreTrenuri_; }
    QAction* meniuOptiuni() const { return optiuni_; }
    QAction* trainCorrectionsAction() const { return corectiiTrenuri_; } // "Corectii trenuri"
    QMenu* correctionsMenu() const { return corectii_; }                 // "Corectii"

    bool Engleza() const { return engleza_; }
    // The flag itself, for the windows that read the language when they are shown.
    const bool& limba() const { return engleza_; }
    void setEngleza(bool engleza); // the two language buttons: set, then Forma
    void Forma();                  // applies the language to title, menus and tool-tips
    void Ajutor(bool generale);    // opens the help panel: general help or "Generale"
    void Ajutorul();               // reloads the general help after a language change
    void despreAutor();            // the about box, modal

    // The connections window's idle counter: re-armed to 120 on every action there.
    int ContorInactivitate = 0;
    std::function<bool()> inchideLegaturile; // closes the connections window if shown
    void timerInactivitate(bool pornit);     // starts or stops the idle timer
    void tickInactivitate();                 // one tick of the idle timer
    void avertizeaza(const QString& text) { mesaje_.avertisment(this, text); }

    // Height of a title bar drawn around the window instead of the window
    // manager's (scripted screenshots): the whole window still fits the screen.
    void setTitluSimulat(int inaltime);

    // A new screen size: the tables are loaded again for the new scale.
    void aplicaEcran(int latime, int inaltime, int dpiX);

  signals:
    void adminKeyPressed(); // F1: the administrator's password dialog

  private:
    void construiesteMeniul();
    void construiesteBara();
    void pornesteDupaIncarcare();
    void aseazaFereastra();
    void sincronizeazaButoanele();
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

    LoadedData& date_;
    StartupOptions pornire_;
    Incarcare incarca_;
    Mesagerie mesaje_;
    StartupReport raport_;
    bool engleza_ = false;
    int titluSimulat_ = -1; // -1: the window manager's frame is measured once shown

    MapWidget* harta_ = nullptr;
    QToolBar* bara_ = nullptr;
    HelpPanel* ajutor_ = nullptr;
    ClockPanel* ceas_ = nullptr;
    QActionGroup* grupMarire_ = nullptr;
    std::map<GlifBara, QAction*> butoane_;
    QAction* selectie_ = nullptr;
    QAction* optiuni_ = nullptr;
    QMenu* meniuInformatii_ = nullptr;
    QAction* generale_ = nullptr;
    QAction* despreTrenuri_ = nullptr;
    QAction* despreGari_ = nullptr;
    QAction* despreAutor_ = nullptr;
    QAction* corectiiTrenuri_ = nullptr;
    QMenu* corectii_ = nullptr;
    QAction* meniuAjutor_ = nullptr;
    QTimer timerInactivitate_;
};

} // namespace kalvinor
