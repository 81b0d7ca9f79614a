#pragma once
// "Refacere gari" as the "Corectii" menu runs it: a question first (it renumbers
// every station), the rebuild, then every table reloaded from the new files and
// everything derived from them rebuilt, so that the planner goes on at once.

#include "core/app/loaded_data.h"
#include "core/maintenance/train_editor.h"

#include <functional>

namespace kalvinor {

inline constexpr const char* kRebuildQuestion =
    "Refacerea garilor renumeroteaza toate garile dupa foaia de calcul "
    "GARI-SIRUES-CODURI-NOU si reface fisierele retelei, trenurile si viile. Continuati ?";

// busy(true) before the long work and busy(false) after it (an hourglass cursor).
// True when the files were rebuilt and loaded.
bool runRebuildStationsCommand(LoadedData& data, EditorDialogs& dialogs,
                               const std::function<TDate()>& today,
                               const std::function<void(bool)>& busy = {});

} // namespace kalvinor
