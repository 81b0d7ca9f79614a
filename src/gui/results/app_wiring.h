#pragma once
// The application's query and its windows around the main window: the search
// options dialog (TForm5), the relation dialog (TForm3) and the connections
// window (TForm4), wired to the main window's menu, toolbar, map and idle timer.
// A destination chosen on the map or a relation chosen in the dialog opens the
// connections window; its closing resets the query on the map as well.

#include "core/data/startup.h"
#include "core/results/query_state.h"

#include <QObject>

#include <memory>

namespace kalvinor {

class MainWindow;
class TForm3;
class TForm4;
class TForm5;

class ConexiuneLegaturi : public QObject {
    Q_OBJECT
  public:
    // Call once the main window has run its start-up (the travel date is known).
    ConexiuneLegaturi(MainWindow& principala, LoadedData& date);
    ~ConexiuneLegaturi() override;

    StareInterogare& interogare() { return *interogare_; }
    TForm4& legaturi() { return *legaturi_; }
    TForm3& relatie() { return *relatie_; }
    TForm5& optiuni() { return *optiuni_; }

    // The destination just chosen on the map: the query from the map's
    // selection, then the connections window.
    void interogareDinHarta();
    // A relation by names (origin, optional via, destination) as the relation
    // dialog computes it, with DialogRelatie left off; false when the names do
    // not make a valid relation. For scripted runs.
    bool interogareDinNume(const QString& origine, const QString& via, const QString& destinatie);

  private:
    void dupaInchidere();

    MainWindow& principala_;
    LoadedData& date_;
    std::unique_ptr<StareInterogare> interogare_;
    TForm4* legaturi_ = nullptr;
    TForm3* relatie_ = nullptr;
    TForm5* optiuni_ = nullptr;
};

} // namespace kalvinor
