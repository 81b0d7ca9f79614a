#pragma once
// The train-list mode of the connections window: the owner-drawn, sorted list
// of every train (TntListBox3) in its category colours, the four type buttons
// that jump to the first Regio, Interregio, Intercity and Eurocity train, and
// the choice of a train by click or Enter. The list box also serves the station
// board, whose items carry a sort key before "=".

#include "core/app/startup.h"
#include "core/results/train_list.h"

#include <QListWidget>
#include <QObject>
#include <QStyledItemDelegate>

#include <array>
#include <string>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace kalvinor {

// TntListBox3DrawItem: the text after the first "=" in its category colour, one
// pixel in from the item's corner.
class TrainListDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override;
    int elementHeight = 24;
    int elementWidth = 900;
};

// The list box: a mouse-up or Enter on an item chooses it.
class TrainList : public QListWidget {
    Q_OBJECT
  public:
    using QListWidget::QListWidget;
  signals:
    void mouseUp();
    void enter();

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

class TrainListMode : public QObject {
    Q_OBJECT
  public:
    TrainListMode(QWidget* host, const LoadedData& data);

    // FormShow in this mode: the list with the NumeGariW names, captions for
    // the language and for today's date, the current position on top, selected
    // and focused.
    void show(bool Engleza, TDate today);
    void hideList();
    // The list box's place, fonts and item height for the screen (also the
    // station board's), the type buttons' and Label1's.
    void applyScreen();

    // RadioButton1MouseUp .. RadioButton4MouseUp (group 0..3): jump to a group.
    void jump(int group);
    // The train of the selected item, as a click or Enter chooses it.
    void chooseItem();

    TrainList* TntListBox3() const { return list_; }
    QRadioButton* RadioButton(int group) const { return buttons_[static_cast<std::size_t>(group)]; }
    QGroupBox* RadioGroup1() const { return group_; }
    QLabel* Label1() const { return label_; }
    const JumpPositions& positions() const { return positions_; }

  signals:
    // The train chosen (its name as the list gives it).
    void chosenTrain(const std::string& name);
    // A mouse action: ContorInactivitate := 120, idle timer on.
    void activity();

  private:
    void fillList(bool withoutDiacritics);

    QWidget* host_;
    const LoadedData& data_;
    TrainList* list_;
    TrainListDelegate* delegate_;
    QGroupBox* group_;
    std::array<QRadioButton*, 4> buttons_{};
    QLabel* label_;
    JumpPositions positions_;
    int currentPosition_ = 0;
};

} // namespace kalvinor
