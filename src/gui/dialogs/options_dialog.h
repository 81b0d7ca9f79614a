#pragma once
// TForm5, the search options dialog: rank choice, travel date, time window,
// longest wait, highest number of changes, connections listed, graphic model.
// Created once and reused, so its rank choice stays between openings. "OK"
// applies the controls to the options (the rules live in the core), "RENUNTARE"
// or Escape leaves them as they were.

#include "core/data/screen.h"
#include "core/dialogs/options_rules.h"
#include "core/routing/search_options.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QTimeEdit;

namespace kalvinor {

class BevelButton;

class TForm5 : public QDialog {
    Q_OBJECT
  public:
    // The options and the screen belong to the application and must outlive
    // the dialog; the language (setEnglish) is read every time it opens.
    TForm5(TOptiuni& options, const Screen& screen, bool english, QWidget* parent = nullptr);

    // The map's double click: travel date = today and the start-up values of the
    // search options (the ranks stay), shown in the controls at once.
    void resetToStartValues(TDate today);

    // The controls as values, and filling them (tests and the window itself).
    OptionsControls controls() const;
    void showControls(const OptionsControls& c);

    // The components under their form names, for the application and tests.
    QRadioButton* RadioButton(int k) const { return radio_[static_cast<std::size_t>(k - 1)]; }
    QDateEdit* DateTimePicker1 = nullptr;
    QTimeEdit* DateTimePicker2 = nullptr; // departure after
    QTimeEdit* DateTimePicker3 = nullptr; // longest wait
    QTimeEdit* DateTimePicker4 = nullptr; // arrival before
    QComboBox* ComboBox1 = nullptr;       // changes
    QComboBox* ComboBox2 = nullptr;       // connections listed
    QComboBox* ComboBox3 = nullptr;       // graphic model
    BevelButton* Button1 = nullptr;       // "OK"
    BevelButton* Button2 = nullptr;       // "RENUNTARE"

  public slots:
    void setEnglish(bool english) { English_ = english; }

  signals:
    // "OK" changed the options: the main window redraws (the graphic model may differ).
    void appliedOptions();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void Button1Click();
    void applyLanguage();

    TOptiuni& options_;
    const Screen& screen_;
    bool English_;
    std::array<QRadioButton*, 5> radio_{};
    QGroupBox* rankGroup_ = nullptr;
    QGroupBox* dateGroup_ = nullptr;
    QGroupBox* departureGroup_ = nullptr;
    QGroupBox* arrivalGroup_ = nullptr;
    QGroupBox* waitGroup_ = nullptr;
    QGroupBox* changesGroup_ = nullptr;
    QGroupBox* shownGroup_ = nullptr;
    QGroupBox* modelGroup_ = nullptr;
};

} // namespace kalvinor
