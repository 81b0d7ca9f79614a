#pragma once
// TForm4, the connections window in connections mode: the list of the search's
// connections page by page on the left, the right half left to the detail
// panel, and the button bar (pages, help, return journey, print, cancel).
// The window forwards events; the page is composed in the core and drawn by
// page_painter, the click rules live in connections_window_rules.
//
// The right half (design x from 512, y above 698) belongs to the detail panel:
// either a widget given to setRightPanel, placed over that area, or a
// painter callback DrawDreapta called at the end of every paint with window
// pixels. The panel follows the selection through the signals below.

#include "core/app/startup.h"
#include "core/results/connections_page.h"
#include "core/results/planner_session.h"
#include "core/routing/search_observer.h"
#include "gui/results/printing.h"

#include <QDialog>

#include <functional>

namespace kalvinor {

class BevelButton;
class HelpPanel;
class WaitImage;
class TForm2;

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    // Everything passed in belongs to the application and outlives the window.
    TForm4(LoadedData& data, PlannerSession& query, bool english, QWidget* parent = nullptr);
    ~TForm4() override;

    // Height of the window manager's frame taken instead of measuring it
    // (scripted screenshots, which grab the window without its frame); -1:
    // the frame is measured once the window is shown.
    void setSimulatedFrame(int height) { simulatedFrame_ = height; }

    // Shows the window, application-modal, in connections mode (or in an
    // information mode); the search runs as soon as it is shown.
    void openWindow(bool information = false, bool station = false);

    // The right half: a panel widget placed over it, and/or painting connected
    // to DrawDreapta.
    void setRightPanel(QWidget* panel);
    QWidget* rightPanel() const { return panel_; }
    // The right half's area in window pixels.
    QRect rightZone() const;

    // Window state.
    bool ModInformatii = false;
    bool ModGara = false;
    bool TiparireDeschisa = false;
    int PaginaDreapta = 1;
    bool Intoarcere() const { return query_.route.Intoarcere; }
    bool computed() const { return computed_; } // the search of this showing has run
    // The search planned for after the first paint, run now by a caller that
    // needs the list at once; nothing when it has run or the window is hidden.
    void runPlannedSearch();
    const ListPage& shownPage() const { return page_; }
    PlannerSession& query() { return query_; }
    LoadedData& data() { return data_; }
    bool Engleza() const { return English_; }

    // The components.
    BevelButton* TntColorButton1 = nullptr; // right panel: previous page
    BevelButton* TntColorButton2 = nullptr; // right panel: next page
    BevelButton* TntColorButton3 = nullptr; // list: previous page
    BevelButton* TntColorButton4 = nullptr; // list: next page
    BevelButton* ColorButton5 = nullptr;    // help
    BevelButton* ColorButton6 = nullptr;    // return journey
    BevelButton* TntColorButton7 = nullptr; // print
    BevelButton* TntColorButton8 = nullptr; // cancel and close
    QWidget* FundalStanga = nullptr;        // behind the list's page buttons
    HelpPanel* RichEdit1 = nullptr;
    WaitImage* Image2 = nullptr;
    WaitImage* Image3 = nullptr;
    WaitImage* Image5 = nullptr;

    // The actions, as the buttons and keys trigger them.
    void listPreviousPage(); // TntColorButton3MouseDown
    void listNextPage();     // TntColorButton4MouseDown
    void Help();             // ColorButton5MouseDown
    void returnPressed();    // ColorButton6MouseDown
    void returnReleased();   // ColorButton6MouseUp
    void activity();         // a mouse action: count re-armed, timer on
    void FormShow();         // layout, captions, the search

    // Printing. TntColorButton7MouseDown: in connections mode the print dialog
    // TForm2 beside the window, in the information modes the list printed.
    void TntColorButton7MouseDown();
    // Where print jobs go: the printer dialog, or a PDF file for scripted runs.
    PrinterChoice& printerChoice() { return printerChoice_; }
    // The print dialog; null until the print button first opens it.
    TForm2* printDialog() const { return printDialog_; }
    // Tip_Leg for the selection typed in the print dialog: a warning when it
    // names no connection, the printer, the pages; a failure in a message box.
    PrintOutcome printConnections(const QString& selection);
    // The list of an information mode on paper: the title, a blank line and
    // every item in its drawn form, in the list's font.
    PrintOutcome printList(const QString& title, const QStringList& items, const QFont& font);
    // How the last print request ended.
    const PrintOutcome& lastPrint() const { return lastPrint_; }

  signals:
    // A search has run (on showing and after each return journey); the
    // connection on show is LegaturaCurenta.
    void connectionsComputed();
    // A click on a connection's number.
    void connectionSelected(int LegaturaCurenta);
    // A click on a train box: its connection and the train's stored name.
    void trainSelected(int LegaturaCurenta, const QString& train);
    // Showing in an information mode (the train list or the station board).
    void informationMode(bool ModGara);
    // The window closed and the query was reset.
    void windowClosed();
    // The main window's idle count (1.5 s ticks): re-armed to 120 on every
    // showing and mouse action; the timer runs from a mouse action on, and
    // paging and the return button stop it while they act.
    void idleCountRearmed();
    void idleTimerWanted(bool running);
    // For the warning box titled "Mesaj de atentionare !".
    void warningRaised(const QString& text);
    // At the end of every paint, for what draws the right half on the window.
    void DrawDreapta(QPainter& p);
    // The print button in an information mode: the list on show is to be printed.
    void listPrintRequested();
    // A print job failed; the text says why (shown in a message box).
    void printFailed(const QString& error);

  public slots:
    void done(int r) override;
    // The language, read at every showing and paint; the print dialog follows it.
    void setEnglish(bool english);

  protected:
    void showEvent(QShowEvent*) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void keyReleaseEvent(QKeyEvent*) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

  private:
    class Observer;

    void place();
    void captions();
    void planSearch(int attempts);
    void CalculLegaturi();
    void showImages(bool visible);
    void turnListPage(int page);
    void stopIdle();
    void FormClose();
    void raisePrintDialog(); // the print dialog to the front while it is open
    PrintOutcome finishPrint(PrintOutcome result);
    QRect design(int x, int y, int w, int h) const;

    LoadedData& data_;
    PlannerSession& query_;
    bool English_;
    std::unique_ptr<Observer> observer_;
    QWidget* panel_ = nullptr;
    ListPage page_;
    bool computed_ = false;
    bool painted_ = false; // a paint has happened since the window was shown
    bool waitCursor_ = false;
    int simulatedFrame_ = -1;
    TForm2* printDialog_ = nullptr;
    PrinterChoice printerChoice_;
    PrintOutcome lastPrint_;
};

} // namespace kalvinor
