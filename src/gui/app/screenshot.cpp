/*
 * Renders windows to images with a drawn title bar, because the grabbed widget image has none.
 * withTitleBar grabs a widget and paints a gradient bar of kScreenshotTitleHeight pixels with the
 * window title above that image. The two-window overload draws the second window's image over the
 * first at the offset between their positions, adding a shadow and a border.
 */
#include "gui/app/screenshot.h"

#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace kalvinor {

namespace {

// A plain title bar with the window's title above its own image.
QImage withTitleBar(QWidget& window) {
    const QPixmap body = window.grab();
    // The image is taller than the grab by the bar height; the grab is drawn just below the bar.
    QImage img(body.width(), body.height() + kScreenshotTitleHeight, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient degree(0, 0, img.width(), 0);
    degree.setColorAt(0, QColor(0, 0, 128));
    degree.setColorAt(1, QColor(16, 132, 208));
    p.fillRect(QRect(0, 0, img.width(), kScreenshotTitleHeight), degree);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, img.width() - 16, kScreenshotTitleHeight),
               Qt::AlignVCenter | Qt::AlignLeft, window.windowTitle());
    p.drawPixmap(0, kScreenshotTitleHeight, body);
    return img;
}

} // namespace

QImage windowScreenshot(QMainWindow& window) {
    return withTitleBar(window);
}

QImage windowScreenshot(QMainWindow& window, QWidget& over) {
    QImage img = withTitleBar(window);
    const QImage top = withTitleBar(over);
    // The offset between the two windows' positions places the second image where it lies relative
    // to the main window.
    const QPoint at = over.pos() - window.pos();
    QPainter p(&img);
    p.fillRect(QRect(at + QPoint(3, 3), top.size()), QColor(0, 0, 0, 70)); // a shadow
    p.drawImage(at, top);
    p.setPen(QColor(0, 0, 96));
    p.drawRect(QRect(at, top.size()).adjusted(0, 0, -1, -1));
    return img;
}

} // namespace kalvinor
