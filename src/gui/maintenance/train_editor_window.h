#pragma once
// The train editor window (TForm9): a view over the core's TrainEditor. Before
// each command the widgets are copied into the editor's form, after it the form
// is shown again.

#include "core/maintenance/train_editor.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kalvinor {

class TrainEditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit TrainEditorWindow(TrainEditor& editor, QWidget* parent = nullptr);

    // Shows the editor's form (after a preparation done outside).
    void showForm();
    // The station picker's names from the station table.
    void fillStationPicker();

    // The components, for the tests.
    QComboBox* ComboBox1() const { return trainName_; }
    QLineEdit* Edit1() const { return routeLine_; }
    QTableWidget* StringGrid1() const { return grid_; }
    QComboBox* ComboBox2() const { return messages_; }
    QComboBox* ComboBox3() const { return stationPicker_; }
    QComboBox* ComboBox4() const { return messagePicker_; }
    QPlainTextEdit* Memo1() const { return memo_; }
    QDateEdit* DateTimePicker(int i) const { return dates_[static_cast<std::size_t>(i - 1)]; }
    QCheckBox* CheckBox(int i) const { return boxes_[static_cast<std::size_t>(i - 1)]; }
    QRadioButton* RadioButton4() const { return inService_; }
    QRadioButton* RadioButton5() const { return suspended_; }
    QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i - 1)]; }

  signals:
    void timetableSaved();      // the train tables and files were replaced
    void fareEditorRequested(); // "Corectie preturi"

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void pullForm();
    void pushForm();
    // Runs one command of the editor between a pull and a push.
    template <typename Command> void run(Command command);

    TrainEditor& editor_;
    QComboBox* trainName_ = nullptr;
    QLineEdit* routeLine_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QComboBox* stationPicker_ = nullptr;
    QComboBox* messages_ = nullptr;
    QComboBox* messagePicker_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    std::array<QDateEdit*, 6> dates_{};
    std::array<QCheckBox*, 9> boxes_{};
    QRadioButton* inService_ = nullptr;
    QRadioButton* suspended_ = nullptr;
    std::array<QPushButton*, 9> buttons_{};
    bool pushing_ = false;
};

} // namespace kalvinor
