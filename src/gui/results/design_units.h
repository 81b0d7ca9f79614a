#pragma once
// Design units (the 1024 × 768 space) to window pixels: x × ScaraX and
// y × ScaraY, rounded half to even.

#include "core/data/screen.h"

#include <QPoint>
#include <QRect>

namespace kalvinor {

inline int px(const Screen& e, double x) {
    return roundHalfEven(x * e.ScaraX);
}
inline int py(const Screen& e, double y) {
    return roundHalfEven(y * e.ScaraY);
}
inline QPoint pp(const Screen& e, double x, double y) {
    return {px(e, x), py(e, y)};
}
// The pixel rectangle from design corner (x1,y1) to (x2,y2), right and bottom excluded.
inline QRect pr(const Screen& e, double x1, double y1, double x2, double y2) {
    return QRect(QPoint(px(e, x1), py(e, y1)), QPoint(px(e, x2) - 1, py(e, y2) - 1));
}

// Pixel size of a font of n points scaled by `scale`: n × scale rounded to whole
// points, at 96 pixels per inch.
inline double fontPixelsAtScale(double scale, double size) {
    return roundHalfEven(size * scale) * 96.0 / 72.0;
}
// The same scaled by the screen's ScaraY.
inline double fontPixels(const Screen& e, double size) {
    return fontPixelsAtScale(e.ScaraY, size);
}

} // namespace kalvinor
