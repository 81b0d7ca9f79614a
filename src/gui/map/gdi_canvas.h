#pragma once
// A small drawing layer over QPainter that keeps the conventions of the
// original drawing code: a selected font, pen and brush, a text colour and a
// text background that is transparent or opaque, text placed by the top-left
// corner of its cell, shapes given by their bounding boxes, and fonts asked for
// by cell height in pixels. Every window that draws on its own uses it.

#include "core/data/screen.h"
#include "core/map/map_colours.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QPolygon>
#include <QSize>
#include <QString>

class QPainter;

namespace kalvinor {

inline QColor qculoare(Rgb c) {
    return QColor(c.r, c.g, c.b);
}
// An entry of Culori; an index outside the table gives black.
inline QColor culoareTabel(int index) {
    return qculoare(culoare(index));
}

// "Times New Roman" on screens at least 900 pixels wide, "Arial" below;
// fontconfig resolves them to the metric-compatible Liberation fonts.
QString numeFont(const Screen& ecran);

// A font whose cell (ascent + descent) is `inaltime` pixels, as a font created
// with a positive height. latime > 0 narrows or widens it to that average
// character width; greutate is on the 100..900 scale (400 regular, 700 bold).
QFont fontCelula(const QString& familie, int inaltime, int latime = 0, int greutate = 400,
                 bool subliniat = false);

class Canvas {
  public:
    Canvas(QPainter& painter, const Screen& ecran);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return painter_; }
    const Screen& ecran() const { return ecran_; }

    const QFont& font() const { return font_; }
    const QPen& pen() const { return pen_; }
    const QBrush& brush() const { return brush_; }
    void setFont(const QFont& f);
    void setPen(const QPen& p);
    void setBrush(const QBrush& b);

    QColor culoareText = Qt::black;
    bool fundalOpac = false; // text drawn on culoareFundal
    QColor culoareFundal = Qt::white;
    int escapement = 0; // text angle, tenths of a degree anticlockwise

    // Shapes in the original's integer conventions: the bounding box's right
    // and bottom edges are excluded.
    void linie(int x1, int y1, int x2, int y2);
    void elipsa(int stanga, int sus, int dreapta, int jos);
    void cerc(int x, int y, int raza) { elipsa(x - raza, y - raza, x + raza, y + raza); }
    void dreptunghi(int stanga, int sus, int dreapta, int jos);
    void poligon(const QPolygon& puncte);
    void umple(const QRect& r, const QColor& c);

    // Text with the top-left corner of its cell at (x, y).
    void text(int x, int y, const QString& s);
    QSize masoara(const QString& s) const;

    // FontPeniPens / DelFontPeniPens remember one replaced object of each kind.
    struct Pastrate {
        QFont font;
        QPen pen;
        QBrush brush;
        bool areFont = false, arePen = false, areBrush = false;
    } pastrate;

  private:
    QPainter& painter_;
    const Screen& ecran_;
    QFont font_;
    QFontMetrics metrici_;
    QPen pen_;
    QBrush brush_;
};

// What FontPeniPens creates and selects.
struct CerereFontPeniPens {
    bool font = false, pen = false, brush = false;
    int inaltimeFont = 0, latimeFont = 0, greutateFont = 400;
    bool subliniat = false;
    int escapement = 0;
    Qt::PenStyle stilPen = Qt::SolidLine;
    int latimePen = 1, culoarePen = 0; // culoarePen and culoareBrush index Culori
    int culoareBrush = 0;
};

// Creates and selects the font (face by screen width), pen and solid brush
// asked for; the objects replaced are remembered for DelFontPeniPens.
void FontPeniPens(Canvas& c, const CerereFontPeniPens& cerere);
// Selects the remembered objects back, for each kind asked.
void DelFontPeniPens(Canvas& c, bool font, bool brush, bool pen);

// Unicode text output and measurement with the canvas's font.
void WideCanvasTextOut(Canvas& c, int x, const QString& text, int y);
QSize WideCanvasTextExtent(const Canvas& c, const QString& text);
int WideCanvasTextWidth(const Canvas& c, const QString& text);
int WideCanvasTextHeight(const Canvas& c, const QString& text);
// Width and height with a given font; (0, 0) for an empty text.
QSize WideDCTextExtent(const QFont& font, const QString& text);

} // namespace kalvinor
