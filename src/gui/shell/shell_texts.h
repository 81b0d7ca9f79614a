#pragma once
// The main window's captions and tool-tips in Romanian and English.

#include <QString>

namespace kalvinor {

struct WindowTexts {
    QString selection, options, information, help; // menu bar
    QString generale, trainsCorrections, aboutTrains, aboutStations, aboutAuthor;
    QString relationHint, optionsHint, zoomHint, zoomoutHint, trainsHint, helpHint, englishHint,
        romanianHint, exitHint; // toolbar tool-tips
};

const WindowTexts& windowTexts(bool english);

} // namespace kalvinor
