#pragma once
// A small drawing layer over QPainter with the conventions the drawing code
// is written in: a selected font, pen and brush, a text colour and a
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

inline QColor qColour(Rgb c) {
    return QColor(c.r, c.g, c.b);
}
// An entry of Culori; an index outside the table gives black.
inline QColor tableColour(int index) {
    return qColour(colour(index));
}

// "Times New Roman" on screens at least 900 pixels wide, "Arial" below;
// fontconfig resolves them to the metric-compatible Liberation fonts.
QString fontName(const Screen& screen);

// A font whose cell (ascent + descent) is `height` pixels, as a font created
// with a positive height. width > 0 narrows or widens it to that average
// character width; weight is on the 100..900 scale (400 regular, 700 bold).
QFont cellFont(const QString& family, int height, int width = 0, int weight = 400,
               bool underlined = false);

class Canvas {
  public:
    Canvas(QPainter& painter, const Screen& screen);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& painter() { return painter_; }
    const Screen& screen() const { return screen_; }

    const QFont& font() const { return font_; }
    const QPen& pen() const { return pen_; }
    const QBrush& brush() const { return brush_; }
    void setFont(const QFont& f);
    void setPen(const QPen& p);
    void setBrush(const QBrush& b);

    QColor textColour = Qt::black;
    bool opaqueBackground = false; // text drawn on backgroundColour
    QColor backgroundColour = Qt::white;
    int escapement = 0; // text angle, tenths of a degree anticlockwise

    // Shapes in integer pixels: the bounding box's right and bottom edges are
    // excluded.
    void line(int x1, int y1, int x2, int y2);
    void ellipse(int left, int top, int right, int bottom);
    void circle(int x, int y, int radius) {
        ellipse(x - radius, y - radius, x + radius, y + radius);
    }
    void rect(int left, int top, int right, int bottom);
    void polygon(const QPolygon& points);
    void fill(const QRect& r, const QColor& c);

    // Text with the top-left corner of its cell at (x, y).
    void text(int x, int y, const QString& s);
    QSize measure(const QString& s) const;

    // FontPeniPens / DelFontPeniPens remember one replaced object of each kind.
    struct Kept {
        QFont font;
        QPen pen;
        QBrush brush;
        bool areFont = false, arePen = false, areBrush = false;
    } kept;

  private:
    QPainter& painter_;
    const Screen& screen_;
    QFont font_;
    QFontMetrics metrics_;
    QPen pen_;
    QBrush brush_;
};

// What FontPeniPens creates and selects.
struct FontPeniPensRequest {
    bool font = false, pen = false, brush = false;
    int fontHeight = 0, fontWidth = 0, fontWeight = 400;
    bool underlined = false;
    int escapement = 0;
    Qt::PenStyle penStyle = Qt::SolidLine;
    int penWidth = 1, penColour = 0; // penColour and brushColour index Culori
    int brushColour = 0;
};

// Creates and selects the font (face by screen width), pen and solid brush
// asked for; the objects replaced are remembered for DelFontPeniPens.
void FontPeniPens(Canvas& c, const FontPeniPensRequest& request);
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
