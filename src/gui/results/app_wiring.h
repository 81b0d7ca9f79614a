#pragma once
// The application's query and its windows around the main window: the search
// options dialog (TForm5), the relation dialog (TForm3) and the connections
// window (TForm4), wired to the main window's menu, toolbar, map and idle timer.
// A destination chosen on the map or a relation chosen in the dialog opens the
// connections window; its closing resets the query on the map as well.

#include "core/app/startup.h"
#include "core/results/planner_session.h"

#include <QObject>

#include <memory>

namespace kalvinor {

class MainWindow;
class TForm3;
class TForm4;
class TForm5;

class QueryController : public QObject {
    Q_OBJECT
  public:
    // Call once the main window has run its start-up (the travel date is known).
    QueryController(MainWindow& main, LoadedData& data);
    ~QueryController() override;

    PlannerSession& query() { return *query_; }
    TForm4& connections() { return *connections_; }
    TForm3& relation() { return *relation_; }
    TForm5& options() { return *options_; }

    // The destination just chosen on the map: the query from the map's
    // selection, then the connections window.
    void queryFromMap();
    // A relation by names (origin, optional via, destination) as the relation
    // dialog computes it, with DialogRelatie left off; false when the names do
    // not make a valid relation. For scripted runs.
    bool queryFromName(const QString& origin, const QString& via, const QString& destination);

  private:
    void afterClosing();
    void dataChanged(ChangedData what);

    MainWindow& main_;
    LoadedData& data_;
    std::unique_ptr<PlannerSession> query_;
    TForm4* connections_ = nullptr;
    TForm3* relation_ = nullptr;
    TForm5* options_ = nullptr;
    DataChangeListeners::Subscription dataChanged_;
};

} // namespace kalvinor
