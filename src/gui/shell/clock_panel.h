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
    // vizibil: the display rule, asked on every tick of the display timer.
    ClockPanel(QWidget* parinte, const Screen& ecran, std::function<bool()> vizibil);

    // Places the picture and the field for the screen's scale and shows them.
    void aseaza(const Screen& ecran);
    void ReactualizareCeas();
    // The display timer, which the zoom buttons stop and start.
    void setAfisareActiva(bool activa);
    bool afisareActiva() const { return timerAfisare_.isActive(); }

    // The display timer's rule applied at once (its tick does the same).
    void afiseaza();

    QLabel* imagine() const { return imagine_; }
    QLineEdit* camp() const { return camp_; }
    std::function<QTime()> ora = [] { return QTime::currentTime(); };

  private:
    QLabel* imagine_;
    QLineEdit* camp_;
    QTimer timerCeas_, timerAfisare_;
    std::function<bool()> vizibil_;
    bool asezat_ = false; // placed by start-up; a clock never placed stays hidden
};

} // namespace kalvinor
