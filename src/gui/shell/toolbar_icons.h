#pragma once
// The toolbar's glyphs, painted in code.

#include <QIcon>

namespace kalvinor {

enum class GlifBara {
    Relatie,
    Optiuni,
    Marire,
    Micsorare,
    Trenuri,
    Ajutor,
    Engleza,
    Romana,
    Iesire
};

QIcon iconBara(GlifBara glif);

} // namespace kalvinor
