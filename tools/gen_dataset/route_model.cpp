/*
 * Computes shortest routes over the station link graph with a Dijkstra search whose tie-breaks are
 * fixed by link order and opening order. The constructor builds adjacency lists from the links.
 * tree() runs one search per start station on first use and caches its distances and predecessors.
 * shortest, passesThrough and route all read these cached trees. route chains legs through the
 * vias with appendPath, which turns a predecessor chain into stations, cumulative km and segment
 * numbers. state_, stamp_ and back_ are scratch reused by every call.
 */
#include "gen_dataset/route_model.h"

#include <algorithm>
#include <queue>
#include <tuple>

namespace kalvinor::gen {

RouteModel::RouteModel(const std::vector<GenLink>& links) {
    // A node is registered when first seen above every node before it, as the
    // program's reader does; the generator writes links that way.
    for (const auto& l : links) {
        // The node count is the highest station number in any link; route() treats 0 as no
        // station, and tree() uses 0 as its stop sentinel.
        nodeCount_ = std::max(nodeCount_, l.a);
        nodeCount_ = std::max(nodeCount_, l.b);
    }
    adj_.resize(static_cast<std::size_t>(nodeCount_) + 1);
    for (const auto& l : links) {
        auto& to = adj_[static_cast<std::size_t>(l.a)];
        auto& lb = adj_[static_cast<std::size_t>(l.b)];
        // Inserting at the front leaves each list in reverse file order. That order decides which
        // neighbour is opened first and so which of two equal-distance paths is kept.
        to.insert(to.begin(), Edge{l.b, l.km, l.segment});
        lb.insert(lb.begin(), Edge{l.a, l.km, l.segment});
    }
    trees_.resize(adj_.size());
    // state_ values: 2 not yet reached, 1 open, 0 settled.
    state_.assign(adj_.size(), 2);
    stamp_.assign(adj_.size(), 0);
}

const RouteModel::Tree& RouteModel::tree(int from) {
    auto& slot = trees_[static_cast<std::size_t>(from)];
    // Each tree is built once and kept in its own allocation, so a reference returned earlier
    // stays valid while other trees are built.
    if (slot) return *slot;
    slot = std::make_unique<Tree>();
    Tree& t = *slot;
    t.dist.assign(adj_.size(), -1);
    t.pred.assign(adj_.size(), 0);
    std::fill(state_.begin(), state_.end(), 2);
    // The open list is scanned from its most recent insertion for a strictly
    // smaller distance: among equal distances the latest opened node wins.
    using Entry = std::tuple<int, int, int>; // distance, -opening order, node
    // With std::greater the smallest tuple is on top: lowest distance first, then the highest
    // opening order (stored negated), so the node opened last wins a tie.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    int order = 0;
    int cur = from;
    state_[static_cast<std::size_t>(cur)] = 0;
    t.dist[static_cast<std::size_t>(cur)] = 0;
    for (;;) {
        for (const Edge& e : adj_[static_cast<std::size_t>(cur)]) {
            const auto n = static_cast<std::size_t>(e.node);
            const int d = t.dist[static_cast<std::size_t>(cur)] + e.km;
            // An open node is updated only on a strictly shorter path; it keeps its opening stamp,
            // and its older, longer queue entry is left behind as stale.
            if (state_[n] == 1 && d < t.dist[n]) {
                t.pred[n] = cur;
                t.dist[n] = d;
                open.push({d, -stamp_[n], e.node});
            } else if (state_[n] == 2) {
                state_[n] = 1;
                stamp_[n] = ++order;
                t.pred[n] = cur;
                t.dist[n] = d;
                open.push({d, -stamp_[n], e.node});
            }
        }
        cur = 0;
        while (!open.empty()) {
            const auto [d, s, node] = open.top();
            open.pop();
            const auto n = static_cast<std::size_t>(node);
            // Entries whose node is already settled, or whose distance has since dropped, are
            // stale and are discarded.
            if (state_[n] == 1 && t.dist[n] == d) {
                state_[n] = 0;
                cur = node;
                break;
            }
        }
        if (cur == 0) break;
    }
    // Nodes opened but never settled cannot exist once the open list is empty;
    // nodes never opened stay unreachable.
    for (std::size_t n = 0; n < adj_.size(); ++n)
        if (state_[n] == 2) t.dist[n] = -1;
    return t;
}

int RouteModel::shortest(int from, int to) {
    // Gives 0 when from equals to and -1 when to is unreachable.
    return tree(from).dist[static_cast<std::size_t>(to)];
}

bool RouteModel::passesThrough(int from, int via, int to) {
    const Tree& t = tree(from);
    // Unreachable (-1) or identical (0) ends have no inner stations. The walk follows predecessors
    // from to back to from; on the path 1→4→7→9, via 7 is found at the first step.
    if (t.dist[static_cast<std::size_t>(to)] <= 0 || via == to || via == from) return false;
    for (int x = t.pred[static_cast<std::size_t>(to)]; x != from;
         x = t.pred[static_cast<std::size_t>(x)])
        if (x == via) return true;
    return false;
}

void RouteModel::appendPath(const Tree& t, int from, int to, Route& r,
                            std::vector<int>& segPerStation) {
    back_.clear();
    // back_ gets the stations from to back to from, with from left out; reading it in reverse
    // gives travel order.
    for (int x = to; x != from; x = t.pred[static_cast<std::size_t>(x)])
        back_.push_back(x);
    // The tree's distances start at from, which is the route's last station, so that station's km
    // is the offset: 120 there plus 35 from the tree gives 155.
    const int offset = r.km.back();
    for (auto it = back_.rbegin(); it != back_.rend(); ++it) {
        const int x = *it;
        const int p = t.pred[static_cast<std::size_t>(x)];
        int seg = 0;
        // The segment comes from the first link in x's own list that leads back to its
        // predecessor.
        for (const Edge& e : adj_[static_cast<std::size_t>(x)])
            if (e.node == p) {
                seg = e.segment;
                break;
            }
        r.stations.push_back(x);
        r.km.push_back(t.dist[static_cast<std::size_t>(x)] + offset);
        segPerStation.push_back(seg);
    }
}

Route RouteModel::route(int origin, int destination, const std::vector<int>& vias) {
    Route r;
    // Out-of-range ends give an empty route with distance 0.
    if (origin <= 0 || origin > nodeCount_ || destination <= 0 || destination > nodeCount_)
        return r;
    r.stations.push_back(origin);
    r.km.push_back(0);
    std::vector<int> segPerStation{0};
    int total = 0;
    int start = origin;
    for (int v : vias) {
        if (v == 0 || v > nodeCount_) break;
        const Tree& t = tree(start);
        const int d = t.dist[static_cast<std::size_t>(v)];
        total += d;
        // Each leg uses the tree of the previous via; a via equal to the current start adds no
        // stations.
        if (d > 0) appendPath(t, start, v, r, segPerStation);
        start = v;
    }
    // When the vias added no distance, anything they appended is dropped and the route runs
    // directly from the origin.
    if (total == 0) {
        r.stations.resize(1);
        r.km.resize(1);
        segPerStation.resize(1);
        const Tree& t = tree(origin);
        total = t.dist[static_cast<std::size_t>(destination)];
        if (total > 0) appendPath(t, origin, destination, r, segPerStation);
    } else {
        const Tree& t = tree(start);
        const int d = t.dist[static_cast<std::size_t>(destination)];
        total += d;
        if (d > 0) appendPath(t, start, destination, r, segPerStation);
    }
    r.distance = total;
    // Index 0 is the origin's placeholder. Zero segments are skipped and repeats collapse, so
    // per-station segments 0,5,5,8,5 give 5,8,5.
    for (std::size_t i = 1; i < segPerStation.size(); ++i)
        if (segPerStation[i] > 0 && (r.segments.empty() || r.segments.back() != segPerStation[i]))
            r.segments.push_back(segPerStation[i]);
    return r;
}

} // namespace kalvinor::gen
