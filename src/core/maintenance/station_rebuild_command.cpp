/*
 * Runs the station rebuild from the editor. After the user confirms, it rebuilds the data folder,
 * reloads everything through the startup path, and swaps the network, timetable and map into the
 * live data before notifying each kind of change. busy brackets the long work and is cleared
 * before any warning is shown.
 */
#include "core/maintenance/station_rebuild_command.h"

#include "core/app/data_change.h"
#include "core/app/startup.h"
#include "core/maintenance/station_rebuild.h"

namespace kalvinor {

bool runRebuildStationsCommand(LoadedData& data, EditorDialogs& dialogs,
                               const std::function<TDate()>& today,
                               const std::function<void(bool)>& busy) {
    // Declining returns false before anything is run.
    if (!dialogs.ask(kRebuildQuestion)) return false;
    if (busy) busy(true);
    const StationRebuildRun run = runStationRebuild(data.CaleDate, std::nullopt, data.screen);
    if (run.error) {
        if (busy) busy(false);
        dialogs.warn(*run.error);
        return false;
    }

    // Every table that holds station numbers changed on disk: load them all again,
    // on the same screen, and tell whoever derived anything from them.
    auto fresh = std::make_unique<LoadedData>();
    // The reload uses the current folder and screen settings, so the map is rebuilt for the same
    // window.
    StartupOptions options;
    options.CaleDate = data.CaleDate;
    options.today = today;
    options.screenWidth = data.screen.LatimeEcran;
    options.screenHeight = data.screen.InaltimeEcran + 1;
    options.dpiX = data.screen.FonturiMari ? 120 : 96;
    const StartupReport report = runStartup(*fresh, options);
    if (busy) busy(false);
    if (report.error) {
        // The rebuilt files are already in place at this point. The warning shows the success
        // message with the load error, and data keeps its old tables.
        dialogs.warn(run.message + "\n" + report.error->text());
        return false;
    }
    // Only these three members are taken over from the fresh load; the rest of it is discarded.
    data.network = std::move(fresh->network);
    data.timetable = std::move(fresh->timetable);
    data.map = std::move(fresh->map);
    for (ChangedData what :
         {ChangedData::Stations, ChangedData::Segments, ChangedData::Vias, ChangedData::Trains})
        notifyDataChanged(data, what);
    dialogs.notice(run.message);
    return true;
}

} // namespace kalvinor
