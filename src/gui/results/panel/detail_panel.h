#pragma once
// The detail panel of the connections window drawn onto any QPainter: the
// silver strip at the right edge, the frame with its cream interior and the
// compartment of the page buttons (DrawDreapta), and one page of the coloured
// line buffer (Afis_leg).

#include "core/data/screen.h"

#include <QFont>
#include <QRect>

#include <string>
#include <string_view>
#include <vector>

class QPainter;

namespace kalvinor {

struct RightPanelState {
    const std::vector<std::u16string>* lines = nullptr; // TntListBox2
    int PaginaDreapta = 1;
    int NrPaginiDreapta = 1;
    bool BaraDreapta = false;
    bool ScrieDreapta = true;
    bool Engleza = false;
};

// The panel's text font: "Times New Roman" from 900 pixels of screen width,
// else "Arial"; bold; 18 design units high.
QFont panelFont(const Screen& screen);

// Pixel rectangles: the frame (515,330)-(1020,694), its cream interior
// (527,342)-(1006,632) with the button bar or (527,342)-(1006,680) without,
// and the two page buttons (555,645) and (785,645), 200 × 35.
QRect rightFrame(const Screen& screen);
QRect rightInterior(const Screen& screen, bool BaraDreapta);
QRect rightPageButton(const Screen& screen, bool next);

// The width a line of text has in the panel, in pixels: from where the lines
// start (design x 540) to the frame's right edge piece (999), which is drawn
// again over anything that runs further. The descriptions wrap at it.
int panelTextAreaWidth(const Screen& screen);
// The pixel width of a text in the font the panel draws it with.
int widthInPanelFont(const Screen& screen, std::u16string_view text);

// DrawDreapta: strip, frame, interior and, when ScrieDreapta, the page on show.
void DrawDreapta(QPainter& p, const Screen& screen, const RightPanelState& state);

// The text part of Afis_leg: page PaginaDreapta of the buffer, then the frame's
// right edge again over text that ran past the interior.
void Afis_leg(QPainter& p, const Screen& screen, const RightPanelState& state);

} // namespace kalvinor
