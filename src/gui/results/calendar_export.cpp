/*
 * Adds calendar saving to a connections window (TForm4), which is also this object's Qt parent.
 * Two routes lead to save: a Ctrl+S shortcut on the window, and an event filter that offers a menu
 * on a connection's number. save gets the connection's legs and file name from the core, lets
 * chooseFile_ pick the path, and writes the iCalendar text atomically. chooseFile_ is a save
 * dialog unless replaced. A write failure is reported through the window's warningRaised signal.
 */
#include "gui/results/calendar_export.h"

#include "core/export/calendar_texts.h"
#include "core/export/connection_calendar.h"
#include "core/io/atomic_writer.h"
#include "core/results/connections_window_rules.h"
#include "gui/results/connections_window.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>

namespace kalvinor {

namespace {

QString qs(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

CalendarExport::CalendarExport(TForm4& window) : QObject(&window), f_(window) {
    // Set here so save always has a chooser until setFileChooser replaces it.
    chooseFile_ = [this](const QString& proposal) { return chooseWithDialog(proposal); };
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &f_);
    connect(key, &QShortcut::activated, this, [this] {
        if (const int n = connectionOnShow()) save(n);
    });
    f_.installEventFilter(this);
}

// Returns 0 in information mode, before the search has run, or when the list is empty. Otherwise
// it returns LegaturaCurenta if that lies in 1..NrLegaturi, else LegaturaOptima. With NrLegaturi 5
// and LegaturaCurenta 0, the best connection is returned.
int CalendarExport::connectionOnShow() const {
    const ConnectionTable& t = f_.query().table;
    if (f_.ModInformatii || !f_.computed() || t.NrLegaturi == 0) return 0;
    if (t.LegaturaCurenta >= 1 && t.LegaturaCurenta <= t.NrLegaturi) return t.LegaturaCurenta;
    return t.LegaturaOptima;
}

bool CalendarExport::save(int number) {
    PlannerSession& query = f_.query();
    LoadedData& data = f_.data();
    const CalendarConnection c = calendarConnection(query.table, number, data.network, data.Preturi,
                                                    query.options.DataCalatoriei);
    // A number that yields no legs saves nothing and shows no dialog.
    if (c.legs.empty()) return false;
    // The proposal goes in the documents folder, or in the home folder when Qt reports no
    // documents location.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString proposal = QDir(documents.isEmpty() ? QDir::homePath() : documents)
                                 .filePath(QString::fromStdString(calendarFileName(c)));
    QString file = chooseFile_(proposal);
    if (file.isEmpty()) return false;
    // The check ignores case, so "trip.ICS" stays as it is, while "trip" becomes "trip.ics".
    if (!file.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) file += ".ics";
    const std::string text = connectionIcs(c, {f_.Engleza(), QDateTime::currentSecsSinceEpoch()});
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // writeFileAtomic returns a failure only when the write did not succeed. The name is encoded
    // with QFile::encodeName for the local file system.
    if (const auto failure = writeFileAtomic(QFile::encodeName(file).toStdString(), bytes)) {
        const QString reason = file + ": " + QString::fromStdString(failure->message);
        const QString message = qs(saveFailedText(reason.toStdU16String(), f_.Engleza()));
        emit f_.warningRaised(message);
        return false;
    }
    return true;
}

QString CalendarExport::chooseWithDialog(const QString& proposal) {
    return QFileDialog::getSaveFileName(&f_, qs(saveToCalendarTitle(f_.Engleza())), proposal,
                                        QStringLiteral("iCalendar (*.ics)"));
}

bool CalendarExport::eventFilter(QObject* obj, QEvent* e) {
    // Returning false passes the event on. That happens for other objects, for other event types,
    // and in information mode.
    if (obj != &f_ || e->type() != QEvent::ContextMenu || f_.ModInformatii) return false;
    const auto* ev = static_cast<QContextMenuEvent*>(e);
    const ListSelection s =
        selectionAtClick(f_.shownPage(), f_.data().screen, ev->pos().x(), ev->pos().y());
    // Only a right click on a connection's number gets the menu; any other spot leaves the event
    // to the window.
    if (s.kind != SelectionKind::Connection) return false;
    auto* menu = new QMenu(&f_);
    // The menu frees itself once closed. The connection number is captured by value, so it stays
    // valid after the menu opens.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int number = s.connection;
    QAction* entry = menu->addAction(qs(saveToCalendarText(f_.Engleza())), this,
                                     [this, number] { save(number); });
    // The shortcut text is only displayed here. WidgetShortcut keeps the action from firing
    // alongside the window's own QShortcut.
    entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)); // shown; the window's key acts
    entry->setShortcutContext(Qt::WidgetShortcut);
    entry->setShortcutVisibleInContextMenu(true);
    menu->popup(ev->globalPos());
    return true;
}

} // namespace kalvinor
