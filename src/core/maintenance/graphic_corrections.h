#pragma once
// The graphic-corrections window's model (TForm10): in network correction (map
// mode 1) nodes are dragged on the map and segment ends swapped, and the geometry
// is saved into FISGARIS.DAT and GARA.DAT; in label correction (map mode 3) the
// station-name labels are placed, renamed and removed, and saved into
// COOTEXD1DIA.DAT. Every change shows on the map at once; the files change only
// through "Salvare".

#include "core/app/loaded_data.h"
#include "core/maintenance/train_editor.h"
#include "core/map/map_controller.h"

#include <string>
#include <string_view>

namespace kalvinor {

enum class CorrectionMode { None, Network, Labels };

namespace graphic_texts {
inline constexpr std::string_view kCaption = "Corectii Grafice";
inline constexpr std::string_view kNetworkCaption = "Corectie Retea";
inline constexpr std::string_view kLabelsCaption = "Corectie Nume Gari";
inline constexpr std::string_view kWrongSegment = "Nu ati indicat corect numarul segmentului !";
inline constexpr std::string_view kOnlyLabels = "Pot fi anulate numai nume de gari !";
} // namespace graphic_texts

inline constexpr int kMaxEditableLabel = 149; // labels 1..149 are edited by number

struct GraphicForm {
    std::string caption{graphic_texts::kCaption};
    CorrectionMode mode = CorrectionMode::None; // RadioButton1 "Retea", RadioButton2 "Nume gari"
    std::string text;                           // Edit1: node's segments, or a label's text
    std::string number;                         // MaskEdit1: segment or label number
};

class GraphicCorrections {
  public:
    GraphicCorrections(LoadedData& data, EditorDialogs& dialogs, MapController& map);

    GraphicForm& form() { return form_; }
    const GraphicForm& form() const { return form_; }

    void show();           // the window is shown
    void chooseNetwork();  // "Retea"
    void chooseLabels();   // "Nume gari"
    void numberChanged();  // form().number was edited
    void ok();             // "OK"
    void invert();         // "Inversare xy"
    void cancel();         // "Anulare"
    void restore();        // "Refacere"
    bool save();           // "Salvare": the mode's files
    void toggleNumbers();  // "Nr segmente"
    void toggleZoneGrid(); // "Caroiaj"
    void close();          // "Renuntare" (and any close)

    // From the map: a node was pressed (the controller holds it), its drag
    // ended (the ends are in the tables already) ...
    void nodePressed();
    void nodeMoved();
    // ... or a label click at zoom 1, in screen pixels.
    void placeLabel(int x, int y);

    // The first segment 1..400 that is not complete (401 when all are), and the
    // first label 1..150 that is not used (150 at most).
    int firstIncompleteSegment() const;
    int firstFreeLabel() const;

  private:
    std::optional<int> labelNumber() const; // the number box, when it names 1..149
    void highlight(); // network mode: the number box's segment stands out on the map
    void labelsChanged();
    void notice(std::string_view text);

    LoadedData& data_;
    EditorDialogs& dialogs_;
    MapController& map_;
    GraphicForm form_;
};

} // namespace kalvinor
