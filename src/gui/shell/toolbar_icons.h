#pragma once
// The toolbar's glyphs, painted in code.

#include <QIcon>

namespace kalvinor {

enum class BarGlyph { Relatie, Options, Zoom, ZoomOut, Trenuri, Help, Engleza, Romanian, Exit };

QIcon barIcon(BarGlyph glyph);

} // namespace kalvinor
