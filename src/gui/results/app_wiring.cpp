#include "gui/results/app_wiring.h"

#include "core/app/map_query.h"
#include "core/dialogs/relation_query.h"
#include "core/map/map_controller.h"
#include "gui/dialogs/options_dialog.h"
#include "gui/dialogs/relation_dialog.h"
#include "gui/map/map_widget.h"
#include "gui/results/calendar_export.h"
#include "gui/results/connections_window.h"
#include "gui/shell/main_window.h"

#include <QAction>

namespace kalvinor {

namespace {

std::u16string u16(const QString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                          static_cast<std::size_t>(s.size()));
}

} // namespace

QueryController::QueryController(MainWindow& main, LoadedData& data)
    : QObject(&main), main_(main), data_(data), query_(std::make_unique<PlannerSession>()) {
    PlannerSession& q = *query_;
    q.options = optionsAtStartup(data_.DataCalatoriei);
    q.options.ModelGrafic = static_cast<std::uint16_t>(main_.map()->controller().ModelGrafic);

    connections_ = new TForm4(data_, q, main_.Engleza(), &main_);
    connect(connections_, &TForm4::idleCountRearmed, &main_, &MainWindow::rearmIdleCount);
    connect(connections_, &TForm4::idleTimerWanted, &main_, &MainWindow::idleTimer);
    connect(connections_, &TForm4::warningRaised, &main_, &MainWindow::warn);
    main_.setConnectionsWindow(connections_);
    connect(connections_, &TForm4::windowClosed, this, &QueryController::afterClosing);
    connect(connections_, &TForm4::printFailed, this,
            [this](const QString& text) { main_.showError(text); });
    new CalendarExport(*connections_); // Ctrl+S and a number's context menu: save to a calendar

    relation_ = new TForm3(data_.network, q.route, q.state.DialogRelatie, data_.screen,
                           main_.Engleza(), &main_);
    connect(relation_, &TForm3::relationReady, this, [this] {
        const RelationResult& r = relation_->lastRelation();
        query_->ends = {r.XPlecare, r.YPlecare, r.XSosire, r.YSosire};
        query_->route.Intoarcere = false;
        connections_->openWindow();
    });
    connect(relation_, &TForm3::relationClosed, main_.map(), qOverload<>(&QWidget::update));

    options_ = new TForm5(q.options, data_.screen, main_.Engleza(), &main_);
    connect(&main_, &MainWindow::languageChanged, connections_, &TForm4::setEnglish);
    connect(&main_, &MainWindow::languageChanged, relation_, &TForm3::setEnglish);
    connect(&main_, &MainWindow::languageChanged, options_, &TForm5::setEnglish);
    connect(options_, &TForm5::appliedOptions, this, [this] {
        main_.map()->controller().ModelGrafic = query_->options.ModelGrafic;
        main_.map()->update();
    });

    for (QAction* a : {main_.selectionMenu(), main_.action(BarGlyph::Relatie)}) {
        a->setEnabled(true);
        // The dialog offers the origin already clicked on the map.
        connect(a, &QAction::triggered, this, [this] {
            query_->route.GaraPlecare =
                static_cast<std::uint16_t>(main_.map()->controller().selection().GaraPlecare);
            relation_->open();
        });
    }
    for (QAction* a : {main_.optionsMenu(), main_.action(BarGlyph::Options)}) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, options_, &QDialog::open);
    }
    connect(main_.map(), &MapWidget::chosenDestination, this, &QueryController::queryFromMap);
    // The map's double click: today's date (the main window has just set it)
    // and the options' start values.
    connect(main_.map(), &MapWidget::queryReset, this,
            [this] { options_->resetToStartValues(data_.DataCalatoriei); });
    dataChanged_ = data_.changeListeners.subscribe([this](ChangedData what) { dataChanged(what); });
}

QueryController::~QueryController() {
    main_.setConnectionsWindow(nullptr);
    // The windows read the query this object owns: they go first.
    delete connections_;
    delete relation_;
    delete options_;
}

void QueryController::queryFromMap() {
    const MapController& c = main_.map()->controller();
    queryFromMapSelection(c.selection(), c.mouseState(), query_->route, query_->ends);
    query_->state.DialogRelatie = false;
    connections_->openWindow();
}

bool QueryController::queryFromName(const QString& origin, const QString& via,
                                    const QString& destination) {
    PlannerSession& q = *query_;
    const RelationResult r = computeRelation(
        data_.network, q.route, {u16(origin), u16(via), u16(destination)}, data_.screen);
    if (!r.valid) return false;
    q.ends = {r.XPlecare, r.YPlecare, r.XSosire, r.YSosire};
    q.route.Intoarcere = false;
    q.state.DialogRelatie = false;
    return true;
}

// An editor changed a table: the last result may name trains, stations or fares
// that are no longer there, and the search's km cache may describe another graph.
void QueryController::dataChanged(ChangedData what) {
    if (what == ChangedData::MapGraphics) return;
    if (what == ChangedData::Segments || what == ChangedData::Stations)
        query_->search.forgetGraph();
    query_->table = ConnectionTable{};
    const bool relationDialog = query_->state.DialogRelatie;
    query_->state = SearchResultState{};
    query_->state.DialogRelatie = relationDialog;
}

// The rest of the closing's reset, on the main window's side: the map's query
// keeps its origin only, and the map is drawn again without the old relation.
void QueryController::afterClosing() {
    selectionAfterClosing(main_.map()->controller().selection());
    main_.map()->controller().afterSearch(); // GaraSubMouse := 0
    main_.map()->update();
    if (query_->state.DialogRelatie) relation_->open();
}

} // namespace kalvinor
