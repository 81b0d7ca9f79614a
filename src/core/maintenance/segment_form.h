#pragma once
// The segment editor's form (TForm7) as plain data: what each component shows.
// The window copies its widgets into this before a command and back after it.

#include <array>
#include <string>

namespace kalvinor {

inline constexpr int kSegmentGridRows = 30;   // station rows 1..30 of StringGrid1; row 0 = headers
inline constexpr int kSegmentGridColumns = 3; // row number, station, km
inline constexpr int kSegmentListSize = 400;  // ComboBox1 offers "1".."400"

// The four style boxes with their arrows.
enum class StyleBox { Grosime, Culoare, Sens, Bulina }; // Edit1, Edit2, Edit3, Edit5

struct SegmentForm {
    std::string caption;       // "MODIFICARI PE SEGMENTUL " + segment number
    std::string segmentNumber; // ComboBox1's text
    std::string Grosime;       // Edit1, pen width 1..5
    std::string Culoare;       // Edit2, colour index 0..17
    std::string Sens;          // Edit3, direction 0..1
    std::string Bulina;        // Edit5, station dot size 2..7
    std::string start;         // Edit4 "x1,y1", design coordinates
    std::string end;           // Edit7 "x2,y2"
    std::string firstFree;     // Edit6, PrimSegmentLiber
    std::string gridLabel;     // "Gari-km pe Segmentul " + number
    // StringGrid1: [row][column], rows 1..30 hold the stations.
    std::array<std::array<std::string, kSegmentGridColumns>, kSegmentGridRows + 1> grid{};
    int selectedColumn = 0; // the grid cell last selected
    int selectedRow = 0;

    std::string& box(StyleBox b) {
        switch (b) {
        case StyleBox::Grosime:
            return Grosime;
        case StyleBox::Culoare:
            return Culoare;
        case StyleBox::Sens:
            return Sens;
        case StyleBox::Bulina:
            return Bulina;
        }
        return Grosime;
    }
};

} // namespace kalvinor
