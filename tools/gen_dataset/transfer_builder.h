#pragma once
// Transfers ("T" records): changes on foot, by metro or taxi between Bucharest
// North and the city's other stations whose trains do not call at North, timed
// to the trains they connect with.

#include "gen_dataset/dataset_model.h"
#include "gen_dataset/route_model.h"
#include "gen_dataset/train_builder.h"

#include <vector>

namespace kalvinor::gen {

struct TransferLink {
    const char* station; // the other station
    int minute = 0;      // door-to-door time from or to Bucharest North
};

// The stations and times used (metro M1 for Obor and Titan, tram or taxi for
// Progresu and Baneasa).
const std::vector<TransferLink>& bucharestTransfers();

std::vector<GenTrain> buildTransfers(const GenNetwork& net, const std::vector<GenTrain>& trains,
                                     RouteModel& routes, Validity v, GenReport& report);

} // namespace kalvinor::gen
