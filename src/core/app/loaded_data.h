#pragma once
// Everything loaded at start, owned by the application (or a test), with the
// list of those who want to hear when an editor changed one of its tables.

#include "core/data/network.h"
#include "core/data/screen.h"
#include "core/data/timetable.h"
#include "core/map/map_geometry.h"
#include "core/routing/fare_record.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace kalvinor {

// The tables an editor can change, one value per kind of data file.
enum class ChangedData {
    Trains,     // Trenuri, NrTrenuri, Mesaje (TREN1.DAT, MESAJE1.DAT)
    Vias,       // TabelaVii (VII.DAT)
    Segments,   // Segmente, GariSegment, the link graph (FISGARIS.DAT, GARAA.DAT)
    Fares,      // Preturi (PRETURI.DAT)
    Stations,   // GariSirues, NumeGari, NumeGariW (NUMGSIRUESN.DAT)
    MapGraphics // labels, sea and country outline (COOTEXD1DIA.DAT, MAREAR.DAT, CONTURCFR.DAT)
};

// Callbacks told after a table changed and what is derived from it was rebuilt.
// A copy of the owner starts with no listeners of its own.
class DataChangeListeners {
  public:
    using Listener = std::function<void(ChangedData)>;

    // Keeps its listener registered until it is destroyed or reset.
    class Subscription {
      public:
        Subscription() = default;
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { reset(); }
        void reset();

      private:
        friend class DataChangeListeners;
        struct Registry;
        Subscription(std::weak_ptr<Registry> registry, int id)
            : registry_(std::move(registry)), id_(id) {}
        std::weak_ptr<Registry> registry_;
        int id_ = 0;
    };

    DataChangeListeners();
    DataChangeListeners(const DataChangeListeners&) : DataChangeListeners() {}
    DataChangeListeners& operator=(const DataChangeListeners&) { return *this; }

    [[nodiscard]] Subscription subscribe(Listener listener);
    // Calls every listener registered now, in the order they subscribed.
    void notify(ChangedData what) const;

  private:
    std::shared_ptr<Subscription::Registry> registry_;
};

struct LoadedData {
    Screen screen;
    Network network;
    MapGeometry map;
    Timetable timetable;
    TPreturi Preturi;
    std::filesystem::path CaleDate;
    TDate DataCalatoriei = 0; // today at start; the default travel date
    DataChangeListeners changeListeners;
};

} // namespace kalvinor
