#pragma once
// A coloured panel used as a button: raised bevel, lowered while the left
// button is held on it; it acts on the release, as the dialogs' panels always did.

#include <QColor>
#include <QFrame>
#include <QString>

namespace kalvinor {

class PanelButton : public QFrame {
    Q_OBJECT
  public:
    explicit PanelButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    // The bevel after a release: raised again (default) or flat.
    void setFlatAfterRelease(bool flat) { flatAfterRelease_ = flat; }

    QSize sizeHint() const override;

  signals:
    // Left button released over the panel.
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QString caption_;
    QColor colour_ = Qt::lightGray;
    bool flatAfterRelease_ = false;
};

} // namespace kalvinor
