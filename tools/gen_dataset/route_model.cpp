#include "gen_dataset/route_model.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace kalvinor::gen {

RouteModel::RouteModel(const std::vector<GenLink>& links) {
    // A node is registered when first seen above every node before it, as the
    // program's reader does; the generator writes links that way.
    for (const auto& l : links) {
        nodeCount_ = std::max(nodeCount_, l.a);
        nodeCount_ = std::max(nodeCount_, l.b);
    }
    adj_.resize(static_cast<std::size_t>(nodeCount_) + 1);
    for (const auto& l : links) {
        auto& la = adj_[static_cast<std::size_t>(l.a)];
        auto& lb = adj_[static_cast<std::size_t>(l.b)];
        la.insert(la.begin(), Edge{l.b, l.km, l.segment});
        lb.insert(lb.begin(), Edge{l.a, l.km, l.segment});
    }
    state_.assign(adj_.size(), 2);
    dist_.assign(adj_.size(), 0);
    pred_.assign(adj_.size(), 0);
    stamp_.assign(adj_.size(), 0);
}

int RouteModel::shortest(int from, int to) {
    std::fill(state_.begin(), state_.end(), 2);
    // The open list is scanned from its most recent insertion for a strictly
    // smaller distance: among equal distances the latest opened node wins.
    using Entry = std::tuple<int, int, int>; // distance, -opening order, node
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    int order = 0;
    int cur = from;
    state_[static_cast<std::size_t>(cur)] = 0;
    dist_[static_cast<std::size_t>(cur)] = 0;
    for (;;) {
        if (cur == to) return dist_[static_cast<std::size_t>(cur)];
        for (const Edge& e : adj_[static_cast<std::size_t>(cur)]) {
            const auto n = static_cast<std::size_t>(e.node);
            const int d = dist_[static_cast<std::size_t>(cur)] + e.km;
            if (state_[n] == 1 && d < dist_[n]) {
                pred_[n] = cur;
                dist_[n] = d;
                open.push({d, -stamp_[n], e.node});
            } else if (state_[n] == 2) {
                state_[n] = 1;
                stamp_[n] = ++order;
                pred_[n] = cur;
                dist_[n] = d;
                open.push({d, -stamp_[n], e.node});
            }
        }
        for (;;) {
            if (open.empty()) return -1;
            const auto [d, s, node] = open.top();
            open.pop();
            const auto n = static_cast<std::size_t>(node);
            if (state_[n] == 1 && dist_[n] == d) {
                state_[n] = 0;
                cur = node;
                break;
            }
        }
    }
}

void RouteModel::appendPath(int from, int to, int kmOffset, Route& r,
                            std::vector<int>& segPerStation) const {
    std::vector<int> back;
    for (int x = to; x != from; x = pred_[static_cast<std::size_t>(x)])
        back.push_back(x);
    for (auto it = back.rbegin(); it != back.rend(); ++it) {
        const int x = *it;
        const int p = pred_[static_cast<std::size_t>(x)];
        int seg = 0;
        for (const Edge& e : adj_[static_cast<std::size_t>(x)])
            if (e.node == p) {
                seg = e.segment;
                break;
            }
        r.stations.push_back(x);
        r.km.push_back(dist_[static_cast<std::size_t>(x)] + kmOffset);
        segPerStation.push_back(seg);
    }
}

Route RouteModel::route(int origin, int destination, const std::vector<int>& vias) {
    Route r;
    if (origin <= 0 || origin > nodeCount_ || destination <= 0 || destination > nodeCount_)
        return r;
    r.stations.push_back(origin);
    r.km.push_back(0);
    std::vector<int> segPerStation{0};
    int total = 0;
    int start = origin;
    for (int v : vias) {
        if (v == 0 || v > nodeCount_) break;
        const int d = shortest(start, v);
        total += d;
        if (d > 0) appendPath(start, v, r.km.back(), r, segPerStation);
        start = v;
    }
    if (total == 0) {
        r.stations.resize(1);
        r.km.resize(1);
        segPerStation.resize(1);
        total = shortest(origin, destination);
        if (total > 0) appendPath(origin, destination, 0, r, segPerStation);
    } else {
        const int d = shortest(start, destination);
        total += d;
        if (d > 0) appendPath(start, destination, r.km.back(), r, segPerStation);
    }
    r.distance = total;
    for (std::size_t i = 1; i < segPerStation.size(); ++i)
        if (segPerStation[i] > 0 && (r.segments.empty() || r.segments.back() != segPerStation[i]))
            r.segments.push_back(segPerStation[i]);
    return r;
}

} // namespace kalvinor::gen
