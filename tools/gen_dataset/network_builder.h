#pragma once
// Stations, links and drawn segments from the source tables.

#include "gen_dataset/dataset_model.h"
#include "gen_dataset/source_data.h"

#include <vector>

namespace kalvinor::gen {

struct NetworkLimits {
    int maxSegments = 399;
    int maxStationsPerSegment = 30;
};

// Builds the numbered stations, the link file order and the segments. The
// trips are the trains that will be shipped; their consecutive stops must be
// joined by the network (links missing from the adjacent table are added from
// the table of all consecutive-stop pairs).
GenNetwork buildNetwork(const SourceData& src, const std::vector<const SourceTrip*>& trips,
                        const Projection& projection, GenReport& report, NetworkLimits limits = {});

// Direction flag for the hover rule: 1 when the segment's first station lies at
// the end the name lookup measures from (the larger y of a vertical or steep
// segment, else the larger x), in base coordinates at the default screen.
std::uint8_t directionForSegment(int x1, int y1, int x2, int y2);

} // namespace kalvinor::gen
