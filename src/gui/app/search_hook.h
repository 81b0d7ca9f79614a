#pragma once
// The search for the relation the user chose on the map. Until the connections
// window takes over, the main window shows how many connections were found.

#include "core/routing/connection_search.h"

#include <QString>

#include <memory>

namespace kalvinor {

struct LoadedData;
struct SelectieHarta;

class CautareDePeHarta {
  public:
    explicit CautareDePeHarta(LoadedData& date);
    ~CautareDePeHarta();

    // Runs CalculLegaturi for the map's relation: origin, vias in click order
    // and destination, the origin's cell and zonaSosire, the cell of the
    // destination's click. Returns the number of connections found.
    int cauta(const SelectieHarta& selectie, int zonaSosire, const TOptiuni& optiuni);
    // The text the main window shows after a search.
    QString mesaj(int nrLegaturi, bool engleza) const;

    const RouteState& drum() const { return *drum_; }
    const ConnectionTable& tabela() const { return *tabela_; }

  private:
    LoadedData& date_;
    CautareLegaturi motor_;
    std::unique_ptr<RouteState> drum_;
    std::unique_ptr<ConnectionTable> tabela_;
    CandidateList candidate_;
    StareCautare stare_;
};

} // namespace kalvinor
