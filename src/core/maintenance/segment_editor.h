#pragma once
// The segment editor's model: one network segment at a time, its end points
// clicked on the map (segment mode 10), its style and stations typed in the
// form, saved into GARA.DAT with FISGARIS.DAT regenerated from it. Deleting a
// segment moves the later ones down by one and every reference to them too.
// No data file is held open: each command reads what it needs.

#include "core/app/loaded_data.h"
#include "core/maintenance/segment_form.h"
#include "core/maintenance/train_editor.h"
#include "core/map/map_controller.h"

#include <string>
#include <vector>

namespace kalvinor {

class SegmentEditor {
  public:
    SegmentEditor(LoadedData& data, EditorDialogs& dialogs, MapController& map);

    SegmentForm& form() { return form_; }
    const SegmentForm& form() const { return form_; }

    // After the password: headers, segment 1 in the list, the caption and the
    // first free segment number.
    void prepare();
    // The window is shown: segment mode on the map and, unless the window is
    // still open, the segment of the list loaded.
    void show();
    // A number chosen in the segment list (form().segmentNumber).
    void chooseSegment();
    // The up/down arrow of a style box, within its bounds.
    void arrow(StyleBox box, bool up);

    void selectCell(int column, int row);
    void pickStation(const std::string& name); // into the selected row
    void insertRow();                          // Insert key
    void deleteRow();                          // Delete key

    // Clicks on the map in segment mode, in base coordinates.
    void mapStart(int x, int y); // left button: the start point
    void mapEnd(int x, int y);   // right button: the end point, then OK

    void ok();      // "OK": the edit's points and style onto the map
    void restore(); // "Refacere": the points the segment had before the clicks

    // "Salvare Segment". True when the files were written.
    bool save();
    // "Anulare Segment", after a question. True when the segment was deleted.
    bool deleteSegment();

    void toggleNumbers();  // "Numere Segmente"
    void toggleZoneGrid(); // "Caroiaj"
    // "Cod Butoane": CODGARI.DAT, the stations in alphabetical order.
    bool writeStationIndex();
    // "Renuntare" (and any close): aids off, the map back to its normal mode.
    void close();

    // The station picker's names (ComboBox2), sorted.
    std::vector<std::string> stationPicker() const;

    int NrCurent() const { return NrCurent_; }
    // The edit's points in base coordinates: start, end, and the segment's
    // points before the clicks.
    struct Points {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool operator==(const Points&) const = default;
    };
    const Points& points() const { return points_; }
    const Points& previousPoints() const { return previous_; }
    // The segment the last successful delete removed; 0 = none yet.
    int lastRemoved() const { return lastRemoved_; }

  private:
    bool loadSegment(int n, bool announceNew);
    void fillFromRecord(const TSegmentEditat& record);
    void renumberGrid();
    bool segmentNumberForClick();
    std::string designText(int x, int y, std::string_view separator) const;
    void notice(std::string_view text);

    LoadedData& data_;
    EditorDialogs& dialogs_;
    MapController& map_;
    SegmentForm form_;
    int NrCurent_ = 1;
    Points points_, previous_;
    bool open_ = false; // shown and not closed since
    int lastRemoved_ = 0;
};

} // namespace kalvinor
