// The update check of the window program: settings read by QSettings as the
// core reads them, a start-up without a configured host that touches nothing,
// and the real boxes and progress dialog against a real FTP server.

#include "core/update/ini_file.h"
#include "core/update/update_texts.h"
#include "gui/update/startup_update.h"
#include "update_client/curl_ftp_client.h"

#include "../results/bundled_data_copy.h"
#include "fixture_builder.h"
#include "folder_snapshot.h"
#include "ftp_server.h"

#include <QApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <fstream>

using namespace kalvinor;
using namespace kalvinor::test;

namespace {

// configure writes this value into the settings file and each FtpServer is started with it, so
// logins match.
constexpr const char* kPassword = "gui-test-password";

void put(const std::filesystem::path& p, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, so "\r\n" line ends reach the file as given; an
    // existing file is overwritten.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Every key of group "update" as QSettings reads it, lists joined by ",".
std::map<std::string, std::string> readWithQSettings(const QString& file) {
    // QSettings returns a QStringList for a value with unquoted commas, so lists are joined with
    // "," to compare with the single string the core reader produces.
    QSettings s(file, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("update"));
    std::map<std::string, std::string> values;
    for (const QString& k : s.childKeys()) {
        const QVariant v = s.value(k);
        values[k.toStdString()] = v.typeId() == QMetaType::QStringList
                                      ? v.toStringList().join(',').toStdString()
                                      : v.toString().toStdString();
    }
    return values;
}

// Answers each message box as it appears (Yes, or OK when it has no Yes) and
// notes what it showed; notes the text of each progress dialog when shown and
// can press its cancel button.
class UserAtTheScreen : public QObject {
  public:
    // Each box is recorded once, with its title and text, whether it stays on top, its icon, and
    // whether the busy cursor was set when it was seen.
    struct Box {
        QString title, text;
        bool onTop;
        QMessageBox::Icon icon;
        bool busyCursor;
    };
    QList<Box> boxes;
    QStringList progressTexts;
    QList<bool> progressBusyCursor;
    bool cancelDownload = false;

    // A message box's exec runs its own event loop, and this timer keeps firing there, so a box
    // shown modally is still found and answered. The application-wide filter sees every progress
    // dialog's Show event.
    UserAtTheScreen() {
        qApp->installEventFilter(this);
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, &UserAtTheScreen::look);
        timer_.start();
    }
    // Removing the filter keeps the application from calling into a destroyed object in later
    // tests.
    ~UserAtTheScreen() override { qApp->removeEventFilter(this); }

  private:
    static bool busy() {
        const QCursor* c = QApplication::overrideCursor();
        // A busy cursor counts only when an override cursor is set and its shape is BusyCursor.
        return c && c->shape() == Qt::BusyCursor;
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show)
            if (auto* p = qobject_cast<QProgressDialog*>(o)) {
                progressTexts << p->labelText();
                progressBusyCursor << busy();
                // The dialog is the context object, so the delayed cancel is dropped if the dialog
                // is destroyed within the 100 ms.
                if (cancelDownload) QTimer::singleShot(100, p, &QProgressDialog::cancel);
            }
        // Returning false lets every event go on to its widget unchanged; the filter only
        // observes.
        return false;
    }
    void look() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            // A clicked box may stay visible until the click is processed, so answered_ keeps each
            // box from being recorded or clicked twice.
            if (!box || !box->isVisible() || answered_.contains(box)) continue;
            answered_ << box;
            boxes << Box{box->windowTitle(), box->text(),
                         box->windowFlags().testFlag(Qt::WindowStaysOnTopHint), box->icon(),
                         busy()};
            QAbstractButton* b = box->button(QMessageBox::Yes);
            if (!b) b = box->button(QMessageBox::Ok);
            b->click();
        }
    }
    QTimer timer_;
    QList<QMessageBox*> answered_;
};

// Every call is counted and fails, so calls == 0 proves the start-up check never tried the
// network.
class FakeFtp : public FtpClient {
  public:
    int calls = 0;
    std::optional<FtpFailure> connect(const UpdateSettings&) override { return count(); }
    std::optional<FtpFailure> changeDirectory(const std::string&) override { return count(); }
    std::optional<FtpFailure> getFile(const std::string&, std::vector<std::uint8_t>&, std::uint64_t,
                                      const TransferProgress&) override {
        return count();
    }
    void disconnect() override { ++calls; }

  private:
    std::optional<FtpFailure> count() {
        ++calls;
        return FtpFailure{"no network in this test"};
    }
};

} // namespace

class StartupUpdateTest : public QObject {
    Q_OBJECT

    QTemporaryDir home;
    // prepare sets data and remote for each test, configure sets config, and all of them live
    // under the shared temporary home.
    std::filesystem::path data, remote;
    QString config;

    // A data folder at version 5, 3, 2 and a server folder with new fares, an
    // installer and the server line given.
    void prepare(const std::string& serverLine) {
        const std::filesystem::path root = home.filePath("root").toStdString();
        data = home.filePath("data").toStdString();
        remote = root / "UPDATE KALVINOR";
        // Removing both folders first lets each test start from a fresh copy, whichever test ran
        // before.
        std::filesystem::remove_all(data);
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(remote);
        DataFixture::small().write(data);
        // The local versions are trains 5, fares 3 and kit 2, and each test's server line raises
        // one of them.
        put(data / kLocalVersionFile, "VTRENURI-5\r\nVPRETURI-3\r\nVKIT-2\r\n");
        DataFixture next = DataFixture::small();
        // Only the fare value differs from the local fixture, so a fetched PRETURI.DAT can be told
        // from the local one by content.
        next.fares.TichetRegioInterregio = Extended80::fromDouble(2.0);
        next.write(home.filePath("next").toStdString());
        for (const char* f :
             {"TREN1.DAT", "TREN1N.DAT", "VII.DAT", "MESAJE1.DAT", "MESAJE1N.DAT", "PRETURI.DAT"})
            std::filesystem::copy_file(home.filePath("next").toStdString() + "/" + f, remote / f,
                                       std::filesystem::copy_options::overwrite_existing);
        put(remote / kServerVersionFile, serverLine);
        put(remote / "INSTALLKIT.exe", "#!/bin/sh\nexit 0\n");
    }
    void configure(int port) {
        config = home.filePath("kalvinor.ini");
        QFile::remove(config);
        // saveUpdateSettings gives a false value on success, hence the negation.
        QVERIFY(!saveUpdateSettings(
            config.toStdString(),
            {{"host", "127.0.0.1"}, {"port", std::to_string(port)}, {"password", kPassword}}));
    }

  private slots:
    void initTestCase() {
        QVERIFY(home.isValid());
        // Redirecting the XDG folders keeps the default settings file and the cache, where the
        // installer is saved, inside the temporary home.
        qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
        qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    }

    void settingsReadAlikeByBothPrograms() {
        const QString file = home.filePath("alike.ini");
        const std::string text = "; comment\n[other]\nhost=elsewhere\n[update]\r\n"
                                 "  host = ftp.example.ro  \r\nport=2121 ; after\n"
                                 "password=\"p;a,ss \"\ncut=p;ass\nlist=a , b\nhash=p#ass\n"
                                 "escapes=\"c:\\\\dir\\t\\\"x\\\"\"\nat=@@home\n"
                                 "mixed = \"quoted\" tail\ntwice=first\ntwice=second\nempty=\n"
                                 "utf=Bra\xc8\x99ov\nnoequals\n";
        put(file.toStdString(), text);
        // Comments, other groups, padding, quotes, escapes, '#', '@', repeated keys, empty values,
        // UTF-8 and a line without '=' must all read the same in QSettings and in readIniGroup.
        QCOMPARE(readWithQSettings(file), readIniGroup(text, "update"));

        const std::map<std::string, std::string> awkward = {{"comma", "a,b"},
                                                            {"semicolon", "x;y#z"},
                                                            {"quotes", "say \"hi\""},
                                                            {"spaces", "  lead  "},
                                                            {"at", "@home"},
                                                            {"backslash", "c:\\dir\\"},
                                                            {"equals", "a=b"},
                                                            {"newline", "l1\nl2"},
                                                            {"control", "a\x01"
                                                                        "b"},
                                                            {"utf", "\xc4\x83\xc3\xae"}};
        // Values written by setIniValues must come back from QSettings byte for byte, including
        // newlines, control bytes and leading spaces.
        put(file.toStdString(), setIniValues("", "update", awkward));
        QCOMPARE(readWithQSettings(file), awkward);

        // The Qt and std::filesystem forms of the default settings path must name the same file.
        QCOMPARE(defaultSettingsFileName().toStdString(), defaultSettingsFile().string());
    }

    // On the bundled data, as before the update client existed: no network, no
    // box, no file written, whether the settings file is missing or has no host.
    void withoutAHostStartUpTouchesNothing() {
        if (!bundledDataExists()) QSKIP("no bundled data");
        const auto copy = copyOfBundledData();
        QVERIFY(copy);
        const std::filesystem::path bundled = copy->path().toStdString();
        const FolderSnapshot before = snapshot(bundled);
        put(home.filePath("nohost.ini").toStdString(), "[update]\nport=2121\n");
        // The three cases are no settings path, a path to a missing file, and a file whose update
        // group has a port but no host.
        for (const QString& settings :
             {QString(), home.filePath("missing.ini"), home.filePath("nohost.ini")}) {
            FakeFtp ftp;
            int spoken = 0;
            UpdateDialogs dialogs;
            // Answering yes means a question would have let the check go on, and the counter would
            // show that anything was asked at all.
            dialogs.ask = [&spoken](UpdateQuestion) { return ++spoken, true; };
            dialogs.tell = [&spoken](const QString&) { ++spoken; };
            const UpdateResult r = runStartupUpdateCheck(bundled, settings, ftp, dialogs);
            QCOMPARE(r.outcome, UpdateOutcome::Skipped);
            QCOMPARE(ftp.calls, 0);
            QCOMPARE(spoken, 0);
            const auto windows = QApplication::topLevelWidgets();
            QVERIFY(std::none_of(windows.begin(), windows.end(),
                                 [](QWidget* w) { return w->isVisible(); }));
            QCOMPARE(snapshot(bundled), before);
        }
        // Even with no settings file, the check must not create one at the default place.
        QVERIFY(!QFile::exists(defaultSettingsFileName())); // nothing written there either
    }

    void yesInTheBoxFetchesTheFaresWithProgress() {
        // Only the fares go up, from 3 to 4, so the single question is the database one and only
        // PRETURI.DAT is fetched.
        prepare("VTRENURI-5;VPRETURI-4;VKIT-2;");
        FtpServer server(home.filePath("root").toStdString(), "zadmin_kalvinor", kPassword);
        configure(server.port());
        UserAtTheScreen user;
        CurlFtpClient ftp;
        const UpdateResult r = runStartupUpdateCheck(data, config, ftp);
        QCOMPARE(r.outcome, UpdateOutcome::Updated);
        QCOMPARE(contentOf(data / "PRETURI.DAT"), contentOf(remote / "PRETURI.DAT"));
        QCOMPARE(user.boxes.size(), 1);
        QCOMPARE(user.boxes[0].title, QStringLiteral("Mesaj de confirmare !"));
        QCOMPARE(user.boxes[0].text,
                 QStringLiteral(" Exista o noua versiune a Bazei de Date Trenuri/Preturi ! \n"
                                " Doriti realizarea unui update ?"));
        QVERIFY(user.boxes[0].onTop);
        QCOMPARE(user.boxes[0].icon, QMessageBox::Information);
        QCOMPARE(user.progressTexts.size(), 1);
        QVERIFY2(user.progressTexts[0].startsWith("PRETURI.DAT: "),
                 qPrintable(user.progressTexts[0]));
        // Busy while the server works, the normal cursor for the question and after.
        QCOMPARE(user.progressBusyCursor, QList<bool>{true});
        QVERIFY(!user.boxes[0].busyCursor);
        // No override cursor is left behind once the check returns.
        QVERIFY(!QApplication::overrideCursor());
    }

    void cancellingTheDownloadChangesNothing() {
        // The trains go from 5 to 6, so TREN1N.DAT is among the downloads, and the server stalls
        // on it so the delayed cancel lands while the transfer is still running.
        prepare("VTRENURI-6;VPRETURI-3;VKIT-2;");
        FtpServer server(home.filePath("root").toStdString(), "zadmin_kalvinor", kPassword,
                         {"--stall", "TREN1N.DAT:500"});
        configure(server.port());
        const FolderSnapshot before = snapshot(data);
        UserAtTheScreen user;
        user.cancelDownload = true;
        CurlFtpClient ftp;
        const UpdateResult r = runStartupUpdateCheck(data, config, ftp);
        QCOMPARE(r.outcome, UpdateOutcome::Failed);
        QVERIFY(!r.tellUser);
        QCOMPARE(user.boxes.size(), 1); // the question only: a cancel needs no box
        // A cancelled download leaves the data folder exactly as it was before the check.
        QCOMPARE(snapshot(data), before);
    }

    void unsignedInstallerIsNotStartedAndTheBoxSaysWhere() {
        // Only the kit version rises. The installer on the server is a shell script, so it is not
        // started, and a second, critical box names where it was saved in the cache.
        prepare("VTRENURI-5;VPRETURI-3;VKIT-3;");
        FtpServer server(home.filePath("root").toStdString(), "zadmin_kalvinor", kPassword);
        configure(server.port());
        UserAtTheScreen user;
        CurlFtpClient ftp;
        const UpdateResult r = runStartupUpdateCheck(data, config, ftp);
        QCOMPARE(r.outcome, UpdateOutcome::Failed);
        QVERIFY(!r.installerStarted);
        QCOMPARE(user.boxes.size(), 2);
        QVERIFY(user.boxes[0].text.startsWith("Un nou Kit de upgrade"));
        QCOMPARE(user.boxes[1].icon, QMessageBox::Critical);
        QVERIFY(!user.boxes[1].busyCursor);
        const QString saved = home.filePath("cache") + "/kalvinor/INSTALLKIT.exe";
        QVERIFY2(user.boxes[1].text.startsWith("Kitul de upgrade nu a fost pornit.\n"),
                 qPrintable(user.boxes[1].text));
        QVERIFY2(user.boxes[1].text.contains(saved), qPrintable(user.boxes[1].text));
        QVERIFY(QFile::exists(saved));
    }
};

QTEST_MAIN(StartupUpdateTest)
#include "startup_update_test.moc"
