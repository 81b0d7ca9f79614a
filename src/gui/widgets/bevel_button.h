#pragma once
// The one button of the windows: a coloured panel with a two-pixel raised bevel
// that looks pressed (bevel lowered) from mouse-down to mouse-up. It reports
// the press and the release separately, since the connections list's page
// buttons act on the press and its return button on both, and a click (a
// release over the button after a press on it) for the dialogs.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

namespace kalvinor {

class BevelButton : public QWidget {
    Q_OBJECT
  public:
    explicit BevelButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    bool pressed() const { return pressed_; }
    // The raised look again, neither pressed nor flat (the keys that page the
    // list restore it; a dialog shown again).
    void popUp();
    // The font the caption is drawn with: the button's own, made smaller when
    // the caption would not fit the face (on a tall, narrow screen the fonts
    // follow the height while the widths follow the width).
    QFont captionFont() const;
    // After a click the button stays flat (no bevel) instead of raised again.
    void setFlatAfterRelease(bool flat) { flatAfterRelease_ = flat; }
    bool flat() const { return flat_; }

    QSize sizeHint() const override;

  signals:
    void mousePressed();  // left button pressed on the button
    void mouseReleased(); // left button released after a press on it
    void clicked();       // ... and released over the button

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void changeEvent(QEvent*) override;

  private:
    QString caption_;
    QColor colour_ = Qt::lightGray;
    bool pressed_ = false;
    bool flatAfterRelease_ = false;
    bool flat_ = false;
};

} // namespace kalvinor
