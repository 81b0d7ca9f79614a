#pragma once
// The connections window's artwork, painted in code: the frame pieces of the
// panels (`Contur`: a bevelled steel-blue moulding with a gold inner fillet)
// and the banner pieces (`Image4`: a rounded, lit parchment band between
// two steel end bars). Everything takes pixel rectangles, so any surface and any
// screen scale gets the same look.

#include <QColor>
#include <QRect>

class QPainter;

namespace kalvinor {

// Cream of the panels' interiors, RGB(255,251,240).
inline QColor creamColour() {
    return QColor(255, 251, 240);
}

// A frame around `exterior` whose moulding is `thickness` pixels wide; the
// interior is left as it is.
void drawOutline(QPainter& p, const QRect& exterior, int thickness);

// A horizontal moulding bar (the divider above a button compartment) over `r`.
void drawBarOutline(QPainter& p, const QRect& r);

// The list header band (Image4's two end pieces and its stretched middle).
void drawHeaderBand(QPainter& p, const QRect& r);

// A message or footer band: Contur caps at both ends and the stretched Image4
// middle between them.
void drawMessageBand(QPainter& p, const QRect& r);

} // namespace kalvinor
