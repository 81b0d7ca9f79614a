/*
 * Returns one of two constant tables of the main window's captions and tool-tips, Romanian or
 * English, chosen by the flag. Each table is a function-local static built on the first call and
 * kept for the rest of the program.
 */
#include "gui/shell/shell_texts.h"

namespace kalvinor {

const WindowTexts& windowTexts(bool english) {
    // The braces fill WindowTexts in field order: four menu titles, five menu entries, then nine
    // tool-tips, eighteen strings in all. A field added to the struct needs a string at the same
    // position in both tables.
    static const WindowTexts romanian{
        QStringLiteral("Selectie"),
        QStringLiteral("Optiuni"),
        QStringLiteral("Informatii"),
        QStringLiteral("Ajutor"),
        QStringLiteral("Generale"),
        QStringLiteral("Corectii trenuri"),
        QStringLiteral("Despre trenuri"),
        QStringLiteral("Despre gari si trenuri"),
        QStringLiteral("Despre autor"),
        QStringLiteral("Selectie relatie"),
        QStringLiteral("Optiuni de calcul"),
        QStringLiteral("Marirea hartii"),
        QStringLiteral("Micsorarea hartii"),
        QStringLiteral("Informatii despre trenuri"),
        QStringLiteral("Ajutor"),
        QStringLiteral("English"),
        QStringLiteral("Romana"),
        QStringLiteral("Terminare program"),
    };
    static const WindowTexts english_{
        QStringLiteral("Selection"),    QStringLiteral("Options"),
        QStringLiteral("Informations"), QStringLiteral("Help"),
        QStringLiteral("Commons"),      QStringLiteral("Corrections"),
        QStringLiteral("About trains"), QStringLiteral("About stations and trains"),
        QStringLiteral("About author"), QStringLiteral("Selection"),
        QStringLiteral("Options"),      QStringLiteral("Zoom In"),
        QStringLiteral("Zoom Out"),     QStringLiteral("Informations about trains"),
        QStringLiteral("Help"),         QStringLiteral("English"),
        QStringLiteral("Romana"),       QStringLiteral("Exit"),
    };
    // The reference stays valid after the call because both tables are statics, and C++ makes
    // their first initialisation thread-safe.
    return english ? english_ : romanian;
}

} // namespace kalvinor
