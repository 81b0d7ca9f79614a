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

class QueryController;
class MainWindow;
class TrainListMode;
class RightPanel;
class StationBoardMode;
class TForm4;

class PanelWindowWiring : public QObject {
    Q_OBJECT
  public:
    // `today` gives today's date (the type buttons' captions depend on it). The
    // panel's widgets belong to the window; this object only connects them and
    // must not outlive the window.
    PanelWindowWiring(TForm4& window, std::function<TDate()> today);

    RightPanel& panel() { return *panel_; }
    TrainListMode& list() { return *list_; }
    StationBoardMode& stationBoard() { return *board_; }
    TForm4& window() { return f_; }

    // The menu entry and the toolbar button of the train information: the
    // query cleared, the window shown in train-list mode.
    void openTrainList();
    // The menu entry "Despre gari si trenuri": the query cleared, the window
    // shown as the station board.
    void openStationBoard();
    // The print button in an information mode: the title and the list on show.
    void printList();
    // The train list and the station board from the main window's menu and
    // toolbar; these clear the map's query (origin and destination) as well.
    void connectMenu(MainWindow& main);

  private:
    TForm4& f_;
    std::function<TDate()> today_;
    RightPanel* panel_ = nullptr;
    TrainListMode* list_ = nullptr;
    StationBoardMode* board_ = nullptr;
};

// For scripted runs: click connection n's number on the window on show.
void selectConnection(TForm4& window, int n);
// For scripted runs: the train list, with train `train` (default: the item the
// list opens on) chosen as Enter chooses it. The reason when it cannot.
std::optional<QString> showTrainList(PanelWindowWiring& panel, const std::optional<QString>& train);
// For scripted runs: the station board of station `station` with the choice
// given, as if chosen in the window, and item `element` (1-based) chosen as
// Enter chooses it. The reason when it cannot.
std::optional<QString> showStationBoard(PanelWindowWiring& panel, const QString& station,
                                        BoardChoice choice, std::optional<int> element = {});

} // namespace kalvinor
