#include "core/data/startup.h"

#include "core/data/calendar.h"

#include <system_error>

namespace kalvinor {

std::string StartupError::text() const {
    return "start-up stopped at step " + std::to_string(step) + ": " + file + ": " + message;
}

StartupReport runStartup(LoadedData& data, const StartupOptions& options) {
    StartupReport report;
    data.CaleDate = options.CaleDate;
    if (data.CaleDate.empty()) {
        std::error_code ec;
        data.CaleDate = std::filesystem::current_path(ec);
    }
    data.DataCalatoriei = options.today ? options.today() : todayFromSystemClock();
    data.ecran = screenFromMetrics(options.screenWidth, options.screenHeight, options.dpiX);
    return report;
}

} // namespace kalvinor
