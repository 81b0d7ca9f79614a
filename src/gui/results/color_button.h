#pragma once
// The connections window's panel buttons: a coloured panel with a raised
// bevel that looks pressed (bevel lowered) from mouse-down to mouse-up. Unlike
// an ordinary button it reports the press and the release separately, since
// the page buttons act on the press and the return button on both.

#include <QColor>
#include <QString>
#include <QWidget>

namespace kalvinor {

class ColorButton : public QWidget {
    Q_OBJECT
  public:
    explicit ColorButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    bool pressed() const { return pressed_; }
    // The raised look again (the keys that page the list restore it).
    void popUp();

  signals:
    void mousePressed();  // left button pressed on the button
    void mouseReleased(); // left button released after a press on it

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    QString caption_;
    QColor colour_ = Qt::lightGray;
    bool pressed_ = false;
};

} // namespace kalvinor
