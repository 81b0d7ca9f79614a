#pragma once
// The frames of the right half (the Contur pieces), painted in code.

#include <QColor>
#include <QRect>

class QPainter;

namespace kalvinor {

inline QColor culoareCremPanou() {
    return QColor(255, 251, 240);
}

// A moulded frame around `exterior`, `grosime` pixels wide; the interior is left as it is.
void deseneazaCadruPanou(QPainter& p, const QRect& exterior, int grosime);

// The horizontal bar that closes the compartment of the panel's page buttons.
void deseneazaBaraCadru(QPainter& p, const QRect& r);

} // namespace kalvinor
