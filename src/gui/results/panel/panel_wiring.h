#pragma once
// The right half put into the connections window: the detail panel and the
// route sketch follow the window's search and selections, and the window's
// train-list mode ("Despre trenuri" / "About trains") shows the train list on
// the left with the chosen train described on the right.

#include "core/data/train_record.h"
#include "core/results/station_board.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace kalvinor {

class ConexiuneLegaturi;
class MainWindow;
class ModListaTrenuri;
class PanouDreapta;
class StationBoardMode;
class TForm4;

class PanouFereastra : public QObject {
    Q_OBJECT
  public:
    // `azi` gives today's date (the type buttons' captions depend on it). The
    // panel's widgets belong to the window; this object only connects them and
    // must not outlive the window.
    PanouFereastra(TForm4& fereastra, std::function<TDate()> azi);

    PanouDreapta& panou() { return *panou_; }
    ModListaTrenuri& lista() { return *lista_; }
    StationBoardMode& panouGari() { return *gari_; }
    TForm4& fereastra() { return f_; }

    // The menu entry and the toolbar button of the train information: the
    // query cleared, the window shown in train-list mode.
    void deschideListaTrenuri();
    // The menu entry "Despre gari si trenuri": the query cleared, the window
    // shown as the station board.
    void deschidePanouGari();
    // The print button in an information mode: the title and the list on show.
    void tiparesteLista();
    // Both, from the main window's menu and toolbar.
    void conecteazaMeniul(MainWindow& principala);

  private:
    TForm4& f_;
    std::function<TDate()> azi_;
    PanouDreapta* panou_ = nullptr;
    ModListaTrenuri* lista_ = nullptr;
    StationBoardMode* gari_ = nullptr;
};

// For scripted runs: click connection n's number on the window on show.
void selecteazaLegatura(TForm4& fereastra, int n);
// For scripted runs: the train list, with train `tren` (default: the item the
// list opens on) chosen as Enter chooses it. The reason when it cannot.
std::optional<QString> arataListaTrenuri(PanouFereastra& panou, const std::optional<QString>& tren);
// For scripted runs: the station board of station `gara` with the choice
// given, as if chosen in the window, and item `element` (1-based) chosen as
// Enter chooses it. The reason when it cannot.
std::optional<QString> arataPanouGari(PanouFereastra& panou, const QString& gara,
                                      BoardChoice alegere, std::optional<int> element = {});

} // namespace kalvinor
