#pragma once
// The update check of start-up in the window program: the settings read with
// QSettings, the two confirmation boxes ("Mesaj de confirmare !", top-most), a
// progress dialog with a cancel button while files arrive, and a box for the
// failures worth telling. Runs before any data file is read.

#include "core/update/updatee.h"

#include <QString>

#include <filesystem>
#include <functional>

class QWidget;

namespace kalvinor {

// The settings file QSettings uses when --config is not given.
QString defaultSettingsFileName();

// Group "update" of the INI file (the default one when `file` is empty), read
// with QSettings; a list value (a,b) is taken as the text "a,b".
UpdateSettingsLoad readUpdateSettings(const QString& file);

// How the check speaks to the user; tests replace these.
struct UpdateDialogs {
    std::function<bool(UpdateQuestion)> ask;  // the Yes/No box
    std::function<void(const QString&)> tell; // an error box
    static UpdateDialogs standard();
};

// Runs the check on the data folder with the settings of `configFile`, shows
// a progress dialog during downloads, and tells what the result says to tell.
// The result's installerStarted asks the application to end.
UpdateResult runStartupUpdateCheck(const std::filesystem::path& dataFolder,
                                   const QString& configFile, FtpClient& ftp,
                                   const UpdateDialogs& dialogs = UpdateDialogs::standard());

} // namespace kalvinor
