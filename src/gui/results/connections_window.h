#pragma once
// TForm4, the connections window in connections mode: the list of the search's
// connections page by page on the left, the right half left to the detail
// panel, and the button bar (pages, help, return journey, print, cancel).
// The window forwards events; the page is composed in the core and drawn by
// page_painter, the click rules live in connections_window_rules.
//
// The right half (design x from 512, y above 698) belongs to the detail panel:
// either a widget given to setPanouDreapta, placed over that area, or a
// painter callback DrawDreapta called at the end of every paint with window
// pixels. The panel follows the selection through the signals below.

#include "core/data/startup.h"
#include "core/results/connections_page.h"
#include "core/results/query_state.h"
#include "core/routing/search_observer.h"
#include "gui/results/printing.h"

#include <QDialog>

#include <functional>

namespace kalvinor {

class ColorButton;
class HelpPanel;
class ImagineAsteptare;
class TForm2;

class TForm4 : public QDialog {
    Q_OBJECT
  public:
    // Everything passed in belongs to the application and outlives the window.
    TForm4(LoadedData& date, StareInterogare& interogare, const bool& Engleza,
           QWidget* parent = nullptr);
    ~TForm4() override;

    // The main window's idle count and timer (1.5 s ticks): every mouse action
    // re-arms the count to 120 and starts the timer; paging and the return
    // button stop it while they act.
    int* ContorInactivitate = nullptr;
    std::function<void(bool)> timerInactivitate; // true: start, false: stop
    // The warning box titled "Mesaj de atentionare !".
    std::function<void(const QString&)> avertisment;

    // Shows the window, application-modal, in connections mode (or in an
    // information mode); the search runs as soon as it is shown.
    void deschide(bool informatii = false, bool gara = false);

    // The right half: a panel widget placed over it, and/or a painter callback.
    void setPanouDreapta(QWidget* panou);
    QWidget* panouDreapta() const { return panou_; }
    std::function<void(QPainter&)> DrawDreapta;
    // The right half's area in window pixels.
    QRect zonaDreapta() const;

    // Window state.
    bool ModInformatii = false;
    bool ModGara = false;
    bool TiparireDeschisa = false;
    int PaginaDreapta = 1;
    bool Intoarcere() const { return interogare_.drum.Intoarcere; }
    bool calculat() const { return calculat_; } // the search of this showing has run
    const PaginaLegaturi& paginaAfisata() const { return pagina_; }
    StareInterogare& interogare() { return interogare_; }
    LoadedData& date() { return date_; }
    bool Engleza() const { return Engleza_; }

    // The components.
    ColorButton* TntColorButton1 = nullptr; // right panel: previous page
    ColorButton* TntColorButton2 = nullptr; // right panel: next page
    ColorButton* TntColorButton3 = nullptr; // list: previous page
    ColorButton* TntColorButton4 = nullptr; // list: next page
    ColorButton* ColorButton5 = nullptr;    // help
    ColorButton* ColorButton6 = nullptr;    // return journey
    ColorButton* TntColorButton7 = nullptr; // print
    ColorButton* TntColorButton8 = nullptr; // cancel and close
    QWidget* FundalStanga = nullptr;        // behind the list's page buttons
    HelpPanel* RichEdit1 = nullptr;
    ImagineAsteptare* Image2 = nullptr;
    ImagineAsteptare* Image3 = nullptr;
    ImagineAsteptare* Image5 = nullptr;

    // The actions, as the buttons and keys trigger them.
    void paginaAnterioaraLista(); // TntColorButton3MouseDown
    void paginaUrmatoareLista();  // TntColorButton4MouseDown
    void Ajutor();                // ColorButton5MouseDown
    void intoarcereApasat();      // ColorButton6MouseDown
    void intoarcereEliberat();    // ColorButton6MouseUp
    void activitate();            // a mouse action: count re-armed, timer on
    void FormShow();              // layout, captions, the search

    // Printing. TntColorButton7MouseDown: in connections mode the print dialog
    // TForm2 beside the window, in the information modes the list printed.
    void TntColorButton7MouseDown();
    // Where print jobs go: the printer dialog, or a PDF file for scripted runs.
    PrinterChoice& tiparire() { return imprimanta_; }
    // The print dialog; null until the print button first opens it.
    TForm2* dialogTiparire() const { return form2_; }
    // Tip_Leg for the selection typed in the print dialog: a warning when it
    // names no connection, the printer, the pages; a failure in a message box.
    PrintOutcome tiparesteLegaturile(const QString& selectie);
    // The list of an information mode on paper: the title, a blank line and
    // every item in its drawn form, in the list's font.
    PrintOutcome tiparesteLista(const QString& titlu, const QStringList& elemente,
                                const QFont& font);
    // How the last print request ended.
    const PrintOutcome& ultimaTiparire() const { return ultimaTiparire_; }

  signals:
    // A search has run (on showing and after each return journey); the
    // connection on show is LegaturaCurenta.
    void legaturiCalculate();
    // A click on a connection's number.
    void legaturaSelectata(int LegaturaCurenta);
    // A click on a train box: its connection and the train's stored name.
    void trenSelectat(int LegaturaCurenta, const QString& tren);
    // Showing in an information mode (the train list or the station board).
    void modInformatii(bool ModGara);
    // The window closed and the query was reset.
    void fereastraInchisa();
    // The print button in an information mode: the list on show is to be printed.
    void tiparireLista();
    // A print job failed; the text says why (shown in a message box).
    void tiparireEsuata(const QString& eroare);

  public slots:
    void done(int r) override;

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
    class Observator;

    void aseaza();
    void captiuni();
    void planificaCautarea(int incercari);
    void CalculLegaturi();
    void arataImaginile(bool vizibile);
    void schimbaPaginaLista(int pagina);
    void stopInactivitate();
    void FormClose();
    void aduceTiparireaInFata(); // the print dialog to the front while it is open
    PrintOutcome incheieTiparirea(PrintOutcome rezultat);
    QRect design(int x, int y, int w, int h) const;

    LoadedData& date_;
    StareInterogare& interogare_;
    const bool& Engleza_;
    std::unique_ptr<Observator> observator_;
    QWidget* panou_ = nullptr;
    PaginaLegaturi pagina_;
    bool calculat_ = false;
    bool pictat_ = false; // a paint has happened since the window was shown
    bool cursorAsteptare_ = false;
    TForm2* form2_ = nullptr;
    PrinterChoice imprimanta_;
    PrintOutcome ultimaTiparire_;
};

} // namespace kalvinor
