/*
 * Paints frame pieces in fixed blue and gold tones. deseneazaCadruPanou cuts the band between the
 * outer rectangle and one inset by the thickness into four trapezoids, fills top and left with a
 * lit gradient and bottom and right with a shaded one, then draws a dark outline outside and a
 * gold and a dark line along the inner edge. deseneazaBaraCadru fills a bar with a vertical
 * gradient and closes it with dark lines above and below.
 */
#include "gui/results/panel/panel_frame.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace kalvinor {

namespace {
const QColor kInchis(22, 44, 86);
const QColor kLumina(150, 182, 226);
const QColor kMijloc(70, 108, 168);
const QColor kUmbra(34, 60, 110);
const QColor kAur(214, 178, 82);
} // namespace

void deseneazaCadruPanou(QPainter& p, const QRect& exterior, int grosime) {
    if (exterior.width() < 2 || exterior.height() < 2) return;
    // Clamped to at least 2 and at most half the smaller side: 12 on a 500 × 20 rectangle becomes
    // 10, so the inner rectangle does not turn inside out.
    const int t = std::clamp(grosime, 2, std::min(exterior.width(), exterior.height()) / 2);
    p.save();
    // Without antialiasing the trapezoid edges and 1-pixel lines fall on whole pixels.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF e(exterior);
    const QRectF i = e.adjusted(t, t, -t, -t);
    // The gradient runs across the side from the outer to the inner edge; lit sides peak in the
    // light tone at 0.35, shaded sides in the middle tone at 0.5.
    auto latura = [&](const QPolygonF& forma, QPointF de, QPointF la, bool luminata) {
        QLinearGradient g(de, la);
        g.setColorAt(0.0, luminata ? kMijloc : kUmbra);
        g.setColorAt(luminata ? 0.35 : 0.5, luminata ? kLumina : kMijloc);
        g.setColorAt(1.0, luminata ? kMijloc : kUmbra);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPolygon(forma);
    };
    // A gradient with both x values 0 varies only along y, as top and bottom sides need.
    latura({e.topLeft(), e.topRight(), i.topRight(), i.topLeft()}, {0, e.top()}, {0, i.top()},
           true);
    latura({e.topLeft(), i.topLeft(), i.bottomLeft(), e.bottomLeft()}, {e.left(), 0}, {i.left(), 0},
           true);
    latura({e.bottomLeft(), i.bottomLeft(), i.bottomRight(), e.bottomRight()}, {0, e.bottom()},
           {0, i.bottom()}, false);
    latura({e.topRight(), e.bottomRight(), i.bottomRight(), i.topRight()}, {e.right(), 0},
           {i.right(), 0}, false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInchis, 1));
    // Shrunk by one at right and bottom because a 1-pixel pen's drawRect covers one pixel more
    // there, which would fall outside the exterior.
    p.drawRect(exterior.adjusted(0, 0, -1, -1));
    const QRect interior = exterior.adjusted(t, t, -t, -t);
    p.setPen(QPen(kAur, 1));
    // The gold line sits two pixels outside the interior and the dark line one pixel outside, both
    // inside the moulding.
    p.drawRect(interior.adjusted(-2, -2, 1, 1));
    p.setPen(QPen(kInchis, 1));
    p.drawRect(interior.adjusted(-1, -1, 0, 0));
    p.restore();
}

void deseneazaBaraCadru(QPainter& p, const QRect& r) {
    if (r.height() < 1 || r.width() < 1) return;
    p.save();
    QLinearGradient g(0, r.top(), 0, r.bottom());
    g.setColorAt(0.0, kUmbra);
    g.setColorAt(0.4, kLumina);
    g.setColorAt(1.0, kUmbra);
    p.fillRect(r, g);
    p.setPen(QPen(kInchis, 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.restore();
}

} // namespace kalvinor
