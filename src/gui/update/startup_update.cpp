#include "gui/update/startup_update.h"

#include "core/update/installer_launch.h"
#include "core/update/update_texts.h"
#include "update_client/password_keyring.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSettings>

#include <memory>

namespace kalvinor {

namespace {

QString qText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <std::size_t N> QString lines(const std::string_view (&parts)[N]) {
    QStringList l;
    for (const auto& p : parts)
        l << qText(p);
    return l.join(QLatin1Char('\n'));
}

// One dialog for all the files of a run, shown when the first byte is awaited.
class DownloadProgress {
  public:
    bool update(const std::string& file, std::uint64_t received, std::uint64_t total) {
        if (!dialog_) {
            dialog_ = std::make_unique<QProgressDialog>();
            dialog_->setWindowTitle(QStringLiteral("Kalvinor"));
            dialog_->setCancelButtonText(qText(kCancelDownload));
            // Modality first: setting it later would drop the top-most flag.
            dialog_->setWindowModality(Qt::ApplicationModal);
            dialog_->setWindowFlag(Qt::WindowStaysOnTopHint);
            dialog_->setMinimumDuration(0);
            dialog_->setAutoReset(false);
            dialog_->setAutoClose(false);
            dialog_->setMinimumWidth(420);
        }
        // Sizes beyond int are shown in KiB so the bar still moves.
        const int shift = total > 0x7fffffffULL ? 10 : 0;
        dialog_->setMaximum(total > 0 ? static_cast<int>(total >> shift) : 0);
        dialog_->setValue(total > 0 ? static_cast<int>(received >> shift) : 0);
        dialog_->setLabelText(QString::fromStdString(downloadProgressText(file, received, total)));
        if (!dialog_->isVisible()) dialog_->show();
        QApplication::processEvents();
        return !dialog_->wasCanceled();
    }

  private:
    std::unique_ptr<QProgressDialog> dialog_;
};

// Qt's busy cursor (arrow and hourglass: the progress dialog still takes its
// cancel click) for the life of the object, paused while a box waits.
class BusyCursor {
  public:
    explicit BusyCursor(bool on) : on_(on) {
        if (on_) QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    ~BusyCursor() {
        if (on_) QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    class Pause {
      public:
        explicit Pause(const BusyCursor& b) : on_(b.on_) {
            if (on_) QApplication::restoreOverrideCursor();
        }
        ~Pause() {
            if (on_) QApplication::setOverrideCursor(Qt::BusyCursor);
        }
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;

      private:
        bool on_;
    };

  private:
    bool on_;
};

} // namespace

QString defaultSettingsFileName() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kalvinor"),
                     QStringLiteral("kalvinor"))
        .fileName();
}

UpdateSettingsLoad readUpdateSettings(const QString& file) {
    const QString name = file.isEmpty() ? defaultSettingsFileName() : file;
    QSettings s(name, QSettings::IniFormat);
    s.beginGroup(QString::fromUtf8(kSettingsGroup));
    return settingsFromValues(
        [&s](std::string_view key) -> std::optional<std::string> {
            const QString k = qText(key);
            if (!s.contains(k)) return std::nullopt;
            const QVariant v = s.value(k);
            if (v.typeId() == QMetaType::QStringList)
                return v.toStringList().join(QLatin1Char(',')).toStdString();
            return v.toString().toStdString();
        },
        name.toStdString());
}

UpdateDialogs UpdateDialogs::standard() {
    UpdateDialogs d;
    d.ask = [](UpdateQuestion q) {
        QMessageBox box(QMessageBox::Information, qText(kConfirmationTitle),
                        q == UpdateQuestion::Installer ? lines(kInstallerQuestion)
                                                       : lines(kDataQuestion),
                        QMessageBox::Yes | QMessageBox::No);
        box.setWindowFlag(Qt::WindowStaysOnTopHint); // exec() makes it modal
        return box.exec() == QMessageBox::Yes;
    };
    d.tell = [](const QString& text) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Kalvinor"), text, QMessageBox::Ok);
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    };
    return d;
}

UpdateResult runStartupUpdateCheck(const std::filesystem::path& dataFolder,
                                   const QString& configFile, FtpClient& ftp,
                                   const UpdateDialogs& dialogs) {
    UpdateRequest request;
    request.dataFolder = dataFolder;
    request.settings = readUpdateSettings(configFile);
    // Without a keyring the login is tried without a password; a refused login
    // stays silent at start-up, like an unreachable server.
    static_cast<void>(addKeyringPassword(request.settings));
    request.installerFolder = defaultInstallerFolder();
    // The busy cursor while the server is asked (a connection may take up to
    // 10 s); the boxes show the normal one.
    const BusyCursor busy(!request.settings.settings.host.empty());
    auto progress = std::make_shared<DownloadProgress>();
    UpdateHooks hooks;
    hooks.ask = [&dialogs, &busy](UpdateQuestion q) {
        const BusyCursor::Pause pause(busy);
        return dialogs.ask && dialogs.ask(q);
    };
    hooks.progress = [progress](const std::string& file, std::uint64_t got, std::uint64_t total) {
        return progress->update(file, got, total);
    };
    hooks.startInstaller = startDetached;
    UpdateResult r = Updatee(request, ftp, hooks);
    progress.reset(); // the dialog closes before any box
    if (r.tellUser && r.error && dialogs.tell) {
        const BusyCursor::Pause pause(busy);
        dialogs.tell(QString::fromStdString(updateFailureText(r)));
    }
    return r;
}

} // namespace kalvinor
