/*
 * Keeps the callbacks that hear of table edits, and rebuilds the derived tables before telling
 * them. A Subscription holds only a weak pointer to the shared registry and its own id. So it
 * removes its own entry when reset or destroyed, and does nothing once the registry is gone.
 * notifyDataChanged rebuilds first and then calls notify, so every listener sees the rebuilt
 * tables.
 */
#include "core/app/data_change.h"

#include "core/data/cell_index.h"
#include "core/data/main_stations.h"
#include "core/data/train_loader.h"

#include <algorithm>

namespace kalvinor {

struct DataChangeListeners::Subscription::Registry {
    std::vector<std::pair<int, Listener>> listeners;
    // Ids start at 1 because id 0 marks a subscription that holds nothing; each subscribe takes
    // the next number.
    int nextId = 1;
};

DataChangeListeners::DataChangeListeners()
    : registry_(std::make_shared<Subscription::Registry>()) {}

DataChangeListeners::Subscription&
DataChangeListeners::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Drops this subscription's own listener before taking over the other's, and the source's
        // id is zeroed so that its destructor erases nothing.
        reset();
        registry_ = std::move(other.registry_);
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void DataChangeListeners::Subscription::reset() {
    if (const auto registry = registry_.lock())
        std::erase_if(registry->listeners, [this](const auto& l) { return l.first == id_; });
    registry_.reset();
    id_ = 0;
}

DataChangeListeners::Subscription DataChangeListeners::subscribe(Listener listener) {
    const int id = registry_->nextId++;
    registry_->listeners.emplace_back(id, std::move(listener));
    return Subscription(registry_, id);
}

void DataChangeListeners::notify(ChangedData what) const {
    // A listener may subscribe or unsubscribe others while it is told.
    const auto listeners = registry_->listeners;
    for (const auto& [id, listener] : listeners) {
        // The live list is checked, so a listener that an earlier one removed in this round is
        // skipped.
        const bool stillRegistered =
            std::any_of(registry_->listeners.begin(), registry_->listeners.end(),
                        [id = id](const auto& l) { return l.first == id; });
        if (stillRegistered) listener(what);
    }
}

void notifyDataChanged(LoadedData& data, ChangedData what) {
    switch (what) {
    case ChangedData::Trains:
        computeSegmentsWithTrains(data.timetable);
        break;
    case ChangedData::Segments: {
        const auto size = cellSizeForWindow(data.screen.LatimeEcran, data.screen.InaltimeEcran);
        data.network.cells = computeCellIndex(data.network.Segmente, size).index;
        break;
    }
    case ChangedData::Stations:
        computeMainStations(data.network);
        break;
    case ChangedData::Vias:
    case ChangedData::Fares:
    case ChangedData::MapGraphics:
        break;
    }
    data.changeListeners.notify(what);
}

} // namespace kalvinor
