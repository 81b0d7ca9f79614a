#include "gui/app/search_hook.h"

#include "core/data/startup.h"
#include "core/map/map_selection.h"

namespace kalvinor {

QString cautaLegaturi(LoadedData&, const SelectieHarta&, bool engleza) {
    return engleza ? QStringLiteral("The connection search is not available yet.")
                   : QStringLiteral("Cautarea legaturilor nu este inca disponibila.");
}

} // namespace kalvinor
