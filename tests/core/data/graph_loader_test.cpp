/*
 * Tests Read_DOD, which turns GARAA.DAT stretch records into per-node adjacency lists in the
 * Network. file() lays records back to back, as the loader reads them. neighbours() walks a node's
 * list through the Urm links of Edges and renders it as text for comparison. The cases cover list
 * order, late node registration, and records that are refused or corrected with a warning.
 */
#include "core/data/graph_loader.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kalvinor;

namespace {

// Encodes the stretches back to back, one TTronson::kSize slice each.
std::vector<std::uint8_t> file(const std::vector<TTronson>& stretches) {
    std::vector<std::uint8_t> b(stretches.size() * TTronson::kSize);
    for (std::size_t i = 0; i < stretches.size(); ++i)
        encodeTTronson(stretches[i], MutableBytes(b).subspan(i * TTronson::kSize, TTronson::kSize));
    return b;
}

// The neighbours of a node in list order, as "node/km/segment".
std::vector<std::string> neighbours(const Network& r, std::uint16_t node) {
    std::vector<std::string> out;
    // Starts at the node's head edge and follows Urm until kNoEdge; a node that was never touched
    // yields an empty list.
    for (std::int32_t m = r.Noduri[node].Vecini; m != kNoEdge;
         m = r.Edges[static_cast<std::size_t>(m)].Urm) {
        const TMuchie& e = r.Edges[static_cast<std::size_t>(m)];
        out.push_back(std::to_string(e.Nod) + "/" + std::to_string(e.Km) + "/" +
                      std::to_string(e.Segment));
    }
    return out;
}

} // namespace

//   1 --5-- 2 --7-- 3
//    \             /
//     `----20-----'      (and a second record 2-3 in segment 9)
TEST(ReadDod, EdgesAreInReverseFileOrderOnBothEnds) {
    Network r;
    r.NrGari = 3;
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    Read_DOD(
        r, file({{1, 2, 1, 2, 5, 1}, {2, 3, 2, 3, 7, 1}, {1, 3, 1, 3, 20, 2}, {2, 3, 2, 3, 9, 9}}),
        w);
    // Each record adds one edge at each end, pushed onto the front, so lists read in reverse file
    // order. The duplicate 2-3 pair stays a separate edge, giving 4 × 2 = 8 edges.
    EXPECT_EQ(r.NrNoduri, 3);
    EXPECT_EQ(neighbours(r, 1), (std::vector<std::string>{"3/20/2", "2/5/1"}));
    EXPECT_EQ(neighbours(r, 2), (std::vector<std::string>{"3/9/9", "3/7/1", "1/5/1"}));
    EXPECT_EQ(neighbours(r, 3), (std::vector<std::string>{"2/9/9", "1/20/2", "2/7/1"}));
    EXPECT_EQ(r.Edges.size(), 8u);
    EXPECT_EQ(r.Noduri[0].Vecini, kNoEdge);
    EXPECT_TRUE(messages.empty());
}

TEST(ReadDod, ALateLowNodeIsRegistered) {
    Network r;
    r.NrGari = 5;
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    // Node 3 appears after node 5.
    Read_DOD(r, file({{1, 2, 1, 2, 5, 1}, {2, 5, 2, 5, 4, 1}, {3, 5, 3, 5, 6, 2}}), w);
    // Node 3 first appears in the last record, yet it is still registered with its station. Node 4
    // appears in no record and keeps an empty list, while NrNoduri still reaches 5.
    EXPECT_EQ(r.Noduri[3].CodGara, 3);
    EXPECT_EQ(r.NrNoduri, 5);
    EXPECT_EQ(neighbours(r, 3), (std::vector<std::string>{"5/6/2"}));
    EXPECT_EQ(neighbours(r, 4), (std::vector<std::string>{}));
}

// Nodes are station numbers: a record naming a station that is not loaded, or
// giving a node another station, is refused whole.
TEST(ReadDod, RecordsWithNodesOutsideTheStationsOrNotTheirStationsAreRefused) {
    Network r;
    r.NrGari = 3;
    std::vector<std::string> messages;
    LoadWarnings w(messages);
    Read_DOD(r,
             file({{1, 2, 1, 2, 5, 1},
                   {1, 9000, 1, 9000, 5, 1},
                   {0, 2, 0, 2, 3, 1},
                   {2, 4, 2, 4, 3, 1},
                   {2, 3000, 2, 3, 4, 7},
                   {8, 3, 2, 3, 4, 7},
                   {2, 3, 2, 3, 4, 700}}),
             w);
    // Messages count records from 0. Refused records add no edge. Record 6 is kept with its
    // segment cleared, which is why node 3's list shows segment 0. Node 2 keeps station 2 despite
    // record 5.
    EXPECT_EQ(r.NrNoduri, 3);
    EXPECT_EQ(neighbours(r, 1), (std::vector<std::string>{"2/5/1"}));
    EXPECT_EQ(neighbours(r, 0), (std::vector<std::string>{}));
    EXPECT_EQ(neighbours(r, 3), (std::vector<std::string>{"2/4/0"}));
    EXPECT_EQ(r.Noduri[2].CodGara, 2);
    EXPECT_EQ(
        messages,
        (std::vector<std::string>{
            "GARAA.DAT record 1: nodes 1-9000 outside 1..3 (the stations loaded), record refused",
            "GARAA.DAT record 2: nodes 0-2 outside 1..3 (the stations loaded), record refused",
            "GARAA.DAT record 3: nodes 2-4 outside 1..3 (the stations loaded), record refused",
            "GARAA.DAT record 4: nodes 2-3 carry stations 2-3000, record refused",
            "GARAA.DAT record 5: nodes 2-3 carry stations 8-3, record refused",
            "GARAA.DAT record 6: Segment = 700 outside 0..399, cleared to 0",
        }));
}
