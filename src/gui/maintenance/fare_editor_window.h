#pragma once
// The fare editor window (TForm8 "CORECTIE PRETURI"): a view over FareEditor.

#include "core/maintenance/fare_editor.h"

#include <QWidget>

#include <array>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kalvinor {

class FareEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit FareEditorWindow(FareEditor& editor, QWidget* parent = nullptr);

    QTableWidget* StringGrid1() const { return fares_; }
    QTableWidget* StringGrid2() const { return zones_; }
    QLineEdit* Edit(int i) const { return boxes_[static_cast<std::size_t>(i - 1)]; }
    QPushButton* Button1() const { return save_; }  // "&Salveaza Preturi"
    QPushButton* Button2() const { return close_; } // "&Renuntare"
    QPushButton* Button3() const { return apply_; } // "&Insereaza Preturi"

  signals:
    void faresApplied(); // the planner's fare table changed

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void pullForm();
    void pushForm();
    void selectWrongCell();

    FareEditor& editor_;
    QTableWidget* fares_;
    QTableWidget* zones_;
    std::array<QLineEdit*, kFareBoxes> boxes_{};
    QPushButton* apply_;
    QPushButton* save_;
    QPushButton* close_;
};

} // namespace kalvinor
