#include "gui/app/screenshot.h"

#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>

namespace kalvinor {

QImage windowScreenshot(QMainWindow& window) {
    const QPixmap body = window.grab();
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

} // namespace kalvinor
