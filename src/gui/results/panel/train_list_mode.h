#pragma once
// The train-list mode of the connections window: the owner-drawn, sorted list
// of every train (TntListBox3) in its category colours, the four type buttons
// that jump to the first Regio, Interregio, Intercity and Eurocity train, and
// the choice of a train by click or Enter. The list box also serves the station
// board, whose items carry a sort key before "=".

#include "core/data/startup.h"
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
class DelegatListaTrenuri : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& index) const override;
    int inaltimeElement = 24;
    int latimeElement = 900;
};

// The list box: a mouse-up or Enter on an item chooses it.
class ListaTrenuri : public QListWidget {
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

class ModListaTrenuri : public QObject {
    Q_OBJECT
  public:
    ModListaTrenuri(QWidget* gazda, const LoadedData& date);

    // FormShow in this mode: the list with the NumeGariW names, captions for
    // the language and for today's date, the current position on top, selected
    // and focused.
    void arata(bool Engleza, TDate azi);
    void ascunde();
    // The list box's place, fonts and item height for the screen (also the
    // station board's), the type buttons' and Label1's.
    void aplicaEcran();

    // RadioButton1MouseUp .. RadioButton4MouseUp (grup 0..3): jump to a group.
    void salt(int grup);
    // The train of the selected item, as a click or Enter chooses it.
    void alegeElementul();

    ListaTrenuri* TntListBox3() const { return lista_; }
    QRadioButton* RadioButton(int grup) const { return butoane_[static_cast<std::size_t>(grup)]; }
    QGroupBox* RadioGroup1() const { return grup_; }
    QLabel* Label1() const { return eticheta_; }
    const PozitiiSalt& pozitii() const { return pozitii_; }

  signals:
    // The train chosen (its name as the list gives it).
    void trenAles(const std::string& nume);
    // A mouse action: ContorInactivitate := 120, idle timer on.
    void activitate();

  private:
    void umpleLista(bool faraDiacritice);

    QWidget* gazda_;
    const LoadedData& date_;
    ListaTrenuri* lista_;
    DelegatListaTrenuri* delegat_;
    QGroupBox* grup_;
    std::array<QRadioButton*, 4> butoane_{};
    QLabel* eticheta_;
    PozitiiSalt pozitii_;
    int pozitieCurenta_ = 0;
};

} // namespace kalvinor
