#pragma once
// The station numbering and link order of the station-code rebuild: stations
// numbered in the order they first appear going through the segments in
// number order, each from its start point to its end point; links written in
// that order, each from the earlier station of its segment to the later. A
// rebuild from the master spreadsheet then gives the same files again.

#include "gen_dataset/dataset_model.h"

namespace kalvinor::gen {

void numberStationsInSheetOrder(GenNetwork& net, GenReport& report);

} // namespace kalvinor::gen
