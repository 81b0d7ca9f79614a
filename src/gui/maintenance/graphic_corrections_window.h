#pragma once
// The graphic-corrections window (TForm10 "Corectii Grafice"): a view over the
// core's GraphicCorrections. "Retea" puts the main map in network correction
// (nodes dragged with the mouse), "Nume gari" in label correction (a click at
// zoom 1 places the label of the number box).

#include "core/maintenance/graphic_corrections.h"

#include <QWidget>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kalvinor {

class GraphicCorrectionsWindow : public QWidget {
    Q_OBJECT
  public:
    explicit GraphicCorrectionsWindow(GraphicCorrections& corrections, QWidget* parent = nullptr);

    // The map's clicks in the window's modes.
    void nodePressed();
    void labelClick(int x, int y);

    QRadioButton* RadioButton1() const { return network_; }
    QRadioButton* RadioButton2() const { return labels_; }
    QLineEdit* Edit1() const { return text_; }
    QLineEdit* MaskEdit1() const { return number_; }
    QPushButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i - 1)]; }

  signals:
    void mapChanged(); // the map's segments, labels, mode or aids changed

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void build();
    void pullForm();
    void pushForm();
    template <typename Command> void run(Command command);

    GraphicCorrections& corrections_;
    QRadioButton* network_ = nullptr;
    QRadioButton* labels_ = nullptr;
    QLineEdit* text_ = nullptr;
    QLineEdit* number_ = nullptr;
    std::array<QPushButton*, 8> buttons_{};
    bool pushing_ = false;
};

} // namespace kalvinor
