#include "gui/app/screenshot.h"

#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>

namespace kalvinor {

QImage capturaFereastra(QMainWindow& fereastra) {
    const QPixmap corp = fereastra.grab();
    QImage img(corp.width(), corp.height() + kInaltimeTitluCaptura, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient grad(0, 0, img.width(), 0);
    grad.setColorAt(0, QColor(0, 0, 128));
    grad.setColorAt(1, QColor(16, 132, 208));
    p.fillRect(QRect(0, 0, img.width(), kInaltimeTitluCaptura), grad);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, img.width() - 16, kInaltimeTitluCaptura),
               Qt::AlignVCenter | Qt::AlignLeft, fereastra.windowTitle());
    p.drawPixmap(0, kInaltimeTitluCaptura, corp);
    return img;
}

} // namespace kalvinor
