#pragma once
// The pictures that tell the user to wait while connections are computed:
// Image2 (a framed plate with an hourglass and a rail track) and, over it,
// Image3 (Romanian) or Image5 (English) with the words. Painted in code.

#include <QWidget>

namespace kalvinor {

class WaitImage : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Plate, RomanianText, EnglishText };
    WaitImage(Kind kind, QWidget* parent = nullptr);

    // Image2's corner for a window of the given size: centred, 25 pixels above
    // the centre (halves truncated).
    static QPoint plateCorner(int windowWidth, int windowHeight);
    // Image3 / Image5 lie 55 pixels right of and 61 below Image2's corner.
    static constexpr QPoint kTextPan{55, 61};

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Kind kind_;
};

} // namespace kalvinor
