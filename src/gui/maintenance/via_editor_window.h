#pragma once
// The via editor window (TForm6 "CORECTIE VII"): a view over ViaEditor. While
// it is shown the main map draws its zone grid with the current pair marked.

#include "core/maintenance/via_editor.h"

#include <QWidget>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace kalvinor {

class ViaEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ViaEditorWindow(ViaEditor& editor, QWidget* parent = nullptr);

    // The lists and the station picker filled, origin 87 and destination 36.
    void prepare();

    QTableWidget* StringGrid1() const { return grid_; }
    QComboBox* ComboBox1() const { return origin_; }
    QComboBox* ComboBox2() const { return destination_; }
    QComboBox* ComboBox3() const { return picker_; }
    QPushButton* Button(int i) const; // 1 Salvare, 2 Renuntare, 3 Inserare, 4 Sterge, 5 Transfer

  signals:
    // The map's zone grid: shown with the pair's cells, or hidden (origin 0).
    void zoneGridChanged(bool shown, int origin, int destination);
    void viasApplied(); // the via table the search reads changed

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    template <typename Command> void run(Command command);
    void pullForm();
    void pushForm();
    void placePicker();

    ViaEditor& editor_;
    QTableWidget* grid_;
    QComboBox* origin_;
    QComboBox* destination_;
    QComboBox* picker_;
    QPushButton* buttons_[5];
    bool pushing_ = false;
};

} // namespace kalvinor
