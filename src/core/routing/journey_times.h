#pragma once
// Riding and waiting minutes of one computed connection.

#include "core/routing/connection_table.h"

#include <cstdint>

namespace kalvinor {

// A time not later than the one before it lies on the next day; a leg whose
// arrival equals its departure counts 1440 minutes.
ConnectionTimes TimpiLegatura(const TLegatura& connection);
inline ConnectionTimes TimpiLegatura(const ConnectionTable& table, int n) {
    return TimpiLegatura(table.Legaturi[static_cast<std::size_t>(n)]);
}

} // namespace kalvinor
