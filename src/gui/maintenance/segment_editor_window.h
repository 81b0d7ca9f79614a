#pragma once
// The segment editor window (TForm7 "MODIFICARI PE SEGMENTUL …"): a view over
// the core's SegmentEditor. While it is shown the main map is in segment mode:
// a left click sets the segment's start, a right click its end.

#include "core/maintenance/segment_editor.h"

#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kalvinor {

class SegmentEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit SegmentEditorWindow(SegmentEditor& editor, QWidget* parent = nullptr);

    // After the password: the lists filled and the form prepared.
    void prepare();
    // A number chosen in the segment list, as a user picks it.
    void chooseSegment(int n);
    // A click of the map in segment mode (base coordinates).
    void mapClick(bool end, int x, int y);

    // The components, for the tests.
    QComboBox* ComboBox1() const { return segment_; }
    QComboBox* ComboBox2() const { return picker_; }
    QLineEdit* Edit(int i) const { return edits_[static_cast<std::size_t>(i - 1)]; } // Edit1..Edit7
    QToolButton* UpDown(int i, bool up) const {
        return arrows_[static_cast<std::size_t>(i - 1)][up ? 0 : 1];
    }
    QTableWidget* StringGrid1() const { return grid_; }
    QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i - 1)]; }

  signals:
    void mapChanged();          // the map's segments, mode or aids changed: draw it again
    void segmentRemoved(int n); // segment n was deleted, the later ones renumbered

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void build();
    void pullForm();
    void pushForm();
    template <typename Command> void run(Command command);

    SegmentEditor& editor_;
    QComboBox* segment_ = nullptr;
    QComboBox* picker_ = nullptr;
    std::array<QLineEdit*, 7> edits_{};
    std::array<std::array<QToolButton*, 2>, 4> arrows_{};
    QLabel* swatch_ = nullptr;
    QLabel* gridLabel_ = nullptr;
    QTableWidget* grid_ = nullptr;
    std::array<QPushButton*, 8> buttons_{};
    bool pushing_ = false;
};

} // namespace kalvinor
