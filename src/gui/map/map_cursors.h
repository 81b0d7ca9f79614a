#pragma once
// The four block-arrow cursors shown at the map's edges while zoomed in
// (cursor numbers 1 up, 2 down, 3 right, 4 left; hot spot at the top-left corner).

#include "core/map/map_controller.h"

#include <QCursor>

namespace kalvinor {

QCursor mapCursor(MapCursor c);

} // namespace kalvinor
