#pragma once
// The station-board mode of the connections window: the station box
// (TntComboBox1, typeable and narrowing), the Departures / Arrivals / Both
// choice (RadioGroup2 with RadioButton5..7), the title (Label1) and the sorted
// list (TntListBox3, shared with the train-list mode, which also chooses its
// trains). The board itself is built in the core (station_board.h).

#include "core/app/startup.h"
#include "core/results/station_board.h"

#include <QObject>

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace kalvinor {

class TrainListMode;
class StationComboBox;

class StationBoardMode : public QObject {
    Q_OBJECT
  public:
    // The box is filled with the station names at once (the window's creation).
    StationBoardMode(QWidget* host, const LoadedData& data, TrainListMode& list);

    // FormShow in this mode: layout and captions, Both chosen, the board built once.
    void show(bool Engleza);
    void hideList();

    // TntComboBox1Select: the board of the station in the box for the choice made.
    void TntComboBox1Select();

    StationComboBox* TntComboBox1() const { return box_; }
    QGroupBox* RadioGroup2() const { return group_; }
    QRadioButton* RadioButton(BoardChoice choice) const;
    BoardChoice choice() const;
    const StationBoard& board() const { return board_; }
    bool Engleza() const { return English_; }

  signals:
    // The board was built again (also when the name matched no station, the list
    // then staying as it was): the panel empties, the marker moves.
    void boardRebuilt();
    // A mouse action: ContorInactivitate := 120, idle timer on.
    void activity();

  private:
    void applyScreen();

    QWidget* host_;
    const LoadedData& data_;
    TrainListMode& list_;
    StationComboBox* box_ = nullptr;
    QGroupBox* group_ = nullptr;
    QRadioButton* departures_ = nullptr;
    QRadioButton* arrivals_ = nullptr;
    QRadioButton* both_ = nullptr;
    StationBoard board_;
    bool English_ = false;
    bool building_ = false;
};

} // namespace kalvinor
