#pragma once
// The one call an editor makes after it changed a table in place: everything
// derived from that table is rebuilt, then every listener of the data is told
// (the windows redraw, the planner drops its caches and its result).

#include "core/app/loaded_data.h"

namespace kalvinor {

// Trains: SegmentCuTrenuri. Segments: the map-cell index (SegmenteCelula) for the
// current screen. Stations: GariPrincipale. Vias, fares and map graphics have
// nothing derived in the tables; their listeners are told all the same.
void notifyDataChanged(LoadedData& data, ChangedData what);

} // namespace kalvinor
