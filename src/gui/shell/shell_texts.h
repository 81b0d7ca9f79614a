#pragma once
// The main window's captions and tool-tips in Romanian and English.

#include <QString>

namespace kalvinor {

struct TexteFereastra {
    QString selectie, optiuni, informatii, ajutor; // menu bar
    QString generale, corectiiTrenuri, despreTrenuri, despreGari, despreAutor;
    QString hintRelatie, hintOptiuni, hintMarire, hintMicsorare, hintTrenuri, hintAjutor,
        hintEngleza, hintRomana, hintIesire; // toolbar tool-tips
};

const TexteFereastra& texteFereastra(bool engleza);

} // namespace kalvinor
