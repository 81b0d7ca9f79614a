#pragma once
// The clock at the top right of the map: a picture with the time centred on it.
// It ticks every second; a 300 ms timer shows it at zoom 1 and hides it otherwise.

#include "core/data/screen.h"

#include <QObject>
#include <QTime>
#include <QTimer>

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace kalvinor {

class ClockPanel : public QObject {
    Q_OBJECT
  public:
    // visible: the display rule, asked on every tick of the display timer.
    ClockPanel(QWidget* parent, const Screen& screen, std::function<bool()> visible);

    // Places the picture and the field for the screen's scale and shows them.
    void place(const Screen& screen);
    void ReactualizareCeas();
    // The display timer, which the zoom buttons stop and start.
    void setActiveDisplay(bool active);
    bool activeDisplay() const { return displayTimer_.isActive(); }

    // The display timer's rule applied at once (its tick does the same).
    void showTime();

    QLabel* image() const { return image_; }
    QLineEdit* field() const { return field_; }
    std::function<QTime()> hour = [] { return QTime::currentTime(); };

  private:
    QLabel* image_;
    QLineEdit* field_;
    QTimer clockTimer_, displayTimer_;
    std::function<bool()> visible_;
    bool placed_ = false; // placed by start-up; a clock never placed stays hidden
};

} // namespace kalvinor
