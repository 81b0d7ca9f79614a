#pragma once
// A panel used as a button: a coloured, bevelled face with a bold caption that
// looks pressed from mouse-down to mouse-up and acts on the left button only.

#include <QColor>
#include <QWidget>

namespace kalvinor {

class ButonPanou : public QWidget {
    Q_OBJECT
public:
    ButonPanou(const QColor& culoare, QWidget* parinte = nullptr);

    void setText(const QString& text);
    const QString& text() const { return text_; }
    bool apasat() const { return apasat_; }
    // The raised look again (the window restores it after a key acted as a press).
    void ridica();

signals:
    void mouseDown(); // left button pressed: the button acts here
    void mouseUp();   // left button released

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QColor culoare_;
    QString text_;
    bool apasat_ = false;
};

} // namespace kalvinor
