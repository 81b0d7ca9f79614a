#pragma once
// TForm3, the relation dialog: origin, optional via and destination typed or
// picked by name. "CALCULEAZA LEGATURI" checks them, computes the route and the
// map zones (in the core) and hands the query over to the connections window;
// closing the dialog, however it happens, resets the query.
//
// Show it with open() (window-modal without a nested loop) or exec(). On a valid
// relation the dialog hides itself and emits relationReady(); whoever connects it
// shows the busy pictures and the connections window, which shows this dialog
// again when it closes while DialogRelatie is still set.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/dialogs/relation_query.h"
#include "core/routing/route_state.h"

#include <QDialog>

class QLabel;

namespace kalvinor {

class BevelButton;
class StationComboBox;

class TForm3 : public QDialog {
    Q_OBJECT
  public:
    // Everything passed in belongs to the application and outlives the dialog.
    // The station lists are filled here, once, from NumeGari; the language
    // (setEnglish) is read every time it opens.
    TForm3(const Network& network, RouteState& route, bool& DialogRelatie, const Screen& screen,
           bool english, QWidget* parent = nullptr);

    // The last valid relation's end positions (base map coordinates).
    const RelationResult& lastRelation() const { return lastRelation_; }

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    StationComboBox* ComboBox1 = nullptr; // origin
    StationComboBox* ComboBox2 = nullptr; // via, may stay empty
    StationComboBox* ComboBox3 = nullptr; // destination
    BevelButton* Button1 = nullptr;       // "CALCULEAZA LEGATURI"
    BevelButton* Button2 = nullptr;       // "RENUNTARE"

  signals:
    // The query is set (GaraPlecare, GaraSosire, vias, route, ZonaPlecare and
    // ZonaSosire) and the dialog is hidden: open the connections window, which
    // runs the search; set the route sketch's step counter to 1 there.
    void relationReady();
    // The dialog closed and reset the query: redraw the main window.
    void relationClosed();

  public slots:
    void done(int result) override;
    void setEnglish(bool english) { English_ = english; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void Button1Click();

    const Network& network_;
    RouteState& route_;
    bool& DialogRelatie_;
    const Screen& screen_;
    bool English_;
    RelationResult lastRelation_;
};

} // namespace kalvinor
