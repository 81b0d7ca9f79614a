#pragma once
// The route the program computes between stations: the shortest path over the
// link graph with the program's tie-breaks, chained through vias. The generator
// needs it to store each train's path segments and to check the via table.

#include "gen_dataset/dataset_model.h"

#include <cstdint>
#include <vector>

namespace kalvinor::gen {

struct Route {
    std::vector<int> stations; // [0] = origin, then every station in travel order
    std::vector<int> km;       // km from the origin at each station
    std::vector<int> segments; // the segments travelled, consecutive repeats removed
    int distance = 0;          // 0 = no route
};

class RouteModel {
  public:
    // links in file order; node numbers are station numbers.
    explicit RouteModel(const std::vector<GenLink>& links);

    int nodeCount() const { return nodeCount_; }
    // Shortest distance in km, -1 when unreachable.
    int shortest(int from, int to);
    // Origin to destination through the vias in order (a via list ends at the
    // first 0 or the first value above the highest node).
    Route route(int origin, int destination, const std::vector<int>& vias);

  private:
    struct Edge {
        int node = 0, km = 0, segment = 0;
    };
    // Writes the path of the last search from `from` to `to` in travel order,
    // the origin left out.
    void appendPath(int from, int to, int kmOffset, Route& r,
                    std::vector<int>& segPerStation) const;

    int nodeCount_ = 0;
    std::vector<std::vector<Edge>> adj_; // each list in reverse file order
    std::vector<std::uint8_t> state_;
    std::vector<int> dist_, pred_, stamp_;
};

} // namespace kalvinor::gen
