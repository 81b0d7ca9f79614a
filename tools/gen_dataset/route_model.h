#pragma once
// The route the program computes between stations: the shortest path over the
// link graph with the program's tie-breaks, chained through vias. The generator
// needs it to store each train's path segments and to check the via table.

#include "gen_dataset/dataset_model.h"

#include <cstdint>
#include <memory>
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
    // The shortest path from `from` to `to` passes through `via` (neither end
    // counts); every station on it is then also on the path to `to`.
    bool passesThrough(int from, int via, int to);

  private:
    struct Edge {
        int node = 0, km = 0, segment = 0;
    };
    // Every shortest path from one station, as the program's search settles
    // them: the settling order does not depend on the target, so the path to a
    // station is the same whether the search stops there or goes on.
    struct Tree {
        std::vector<int> dist; // -1 = unreachable
        std::vector<int> pred;
    };
    const Tree& tree(int from);
    // Appends the path from `from` to `to` to a route, its km counted from the
    // route's last station; nothing when they are the same station.
    void appendPath(const Tree& t, int from, int to, Route& r, std::vector<int>& segPerStation);

    int nodeCount_ = 0;
    std::vector<std::vector<Edge>> adj_; // each list in reverse file order
    std::vector<std::unique_ptr<Tree>> trees_;
    std::vector<std::uint8_t> state_;
    std::vector<int> stamp_;
    std::vector<int> back_;
};

} // namespace kalvinor::gen
