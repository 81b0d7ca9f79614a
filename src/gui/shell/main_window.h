#pragma once
// The main window (TForm1): the network map with the menu, the toolbar, the
// clock and the help panel over it. Its creation runs the start-up sequence.

#include "core/app/startup.h"
#include "gui/shell/toolbar_icons.h"

#include <QMainWindow>
#include <QPointer>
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
struct Messenger {
    std::function<void(QWidget*, const QString&)> warning; // "Mesaj de atentionare !" warning box
    std::function<void(QWidget*, const QString&)> error;   // the platform's plain error box
    std::function<void(QWidget*, const QString&)> info;
    static Messenger standard();
};

// Loads the data files into the tables (the data side of start-up).
using Loading = std::function<StartupReport(LoadedData&, const StartupOptions&)>;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // startup gives the data directory, today's date and the screen the window fills.
    MainWindow(LoadedData& data, const StartupOptions& startup, Loading load,
               Messenger messages = Messenger::standard(), QWidget* parent = nullptr);
    ~MainWindow() override;

    const StartupReport& report() const { return report_; }
    MapWidget* map() const { return map_; }
    HelpPanel* helpPanel() const { return help_; }
    ClockPanel* clock() const { return clock_; }
    QToolBar* bar() const { return bar_; }
    QAction* action(BarGlyph glyph) const { return buttons_.at(glyph); }
    QMenu* informationMenu() const { return informationMenu_; }
    QAction* generalMenu() const { return generale_; }
    QAction* authorAboutMenu() const { return aboutAuthor_; }
    QAction* selectionMenu() const { return selection_; }
    QAction* trainsAboutMenu() const { return aboutTrains_; }
    QAction* stationsAboutMenu() const { return aboutStations_; }
    QAction* optionsMenu() const { return options_; }
    QAction* trainCorrectionsAction() const { return trainsCorrections_; } // "Corectii trenuri"
    QMenu* correctionsMenu() const { return corrections_; }                // "Corectii"

    bool Engleza() const { return english_; }
    void setEnglish(bool english); // the two language buttons: set, then Forma
    void Forma();                  // applies the language to title, menus and tool-tips
    void Help(bool generale);      // opens the help panel: general help or "Generale"
    void Ajutorul();               // reloads the general help after a language change
    void aboutAuthor();            // the about box, modal

    // The connections window's idle counter: re-armed to 120 on every action there.
    int ContorInactivitate = 0;
    // The window the idle count closes when it runs out (while shown).
    void setConnectionsWindow(QWidget* window) { connections_ = window; }
    void idleTick(); // one tick of the idle timer
    bool idleTimerActive() const { return idleTimer_.isActive(); }

    // Height of a title bar drawn around the window instead of the window
    // manager's (scripted screenshots): the whole window still fits the screen.
    void setSimulatedTitle(int height);

    // A new screen size: the tables are loaded again for the new scale.
    void applyScreen(int width, int height, int dpiX);

  signals:
    void adminKeyPressed(); // F1: the administrator's password dialog

  public slots:
    void idleTimer(bool started); // starts or stops the idle timer
    void rearmIdleCount();        // ContorInactivitate = 120
    void warn(const QString& text) { messages_.warning(this, text); }
    void showError(const QString& text) { messages_.error(this, text); }

  signals:
    // The interface language changed (the windows read it when they show).
    void languageChanged(bool english);

  private:
    void buildMenu();
    void buildBar();
    void startAfterLoading();
    void placeWindow();
    void syncButtons();
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

    LoadedData& data_;
    StartupOptions startup_;
    Loading load_;
    Messenger messages_;
    StartupReport report_;
    bool english_ = false;
    int simulatedTitle_ = -1; // -1: the window manager's frame is measured once shown

    MapWidget* map_ = nullptr;
    QToolBar* bar_ = nullptr;
    HelpPanel* help_ = nullptr;
    ClockPanel* clock_ = nullptr;
    QActionGroup* zoomGroup_ = nullptr;
    std::map<BarGlyph, QAction*> buttons_;
    QAction* selection_ = nullptr;
    QAction* options_ = nullptr;
    QMenu* informationMenu_ = nullptr;
    QAction* generale_ = nullptr;
    QAction* aboutTrains_ = nullptr;
    QAction* aboutStations_ = nullptr;
    QAction* aboutAuthor_ = nullptr;
    QAction* trainsCorrections_ = nullptr;
    QMenu* corrections_ = nullptr;
    QAction* helpMenu_ = nullptr;
    QTimer idleTimer_;
    QPointer<QWidget> connections_;
    DataChangeListeners::Subscription dataChanged_;
};

} // namespace kalvinor
