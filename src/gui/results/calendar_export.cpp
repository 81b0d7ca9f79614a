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
#include <QFileDialog>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>

namespace kalvinor {

namespace {

QString q(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

ExportCalendar::ExportCalendar(TForm4& fereastra) : QObject(&fereastra), f_(fereastra) {
    alegeFisier = [this](const QString& propunere) { return alegeCuDialog(propunere); };
    auto* tasta = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), &f_);
    connect(tasta, &QShortcut::activated, this, [this] {
        if (const int n = legaturaAfisata()) salveaza(n);
    });
    f_.installEventFilter(this);
}

int ExportCalendar::legaturaAfisata() const {
    const ConnectionTable& t = f_.interogare().tabela;
    if (f_.ModInformatii || !f_.calculat() || t.NrLegaturi == 0) return 0;
    if (t.LegaturaCurenta >= 1 && t.LegaturaCurenta <= t.NrLegaturi) return t.LegaturaCurenta;
    return t.LegaturaOptima;
}

bool ExportCalendar::salveaza(int legatura) {
    StareInterogare& interogare = f_.interogare();
    LoadedData& date = f_.date();
    const CalendarConnection c = calendarConnection(
        interogare.tabela, legatura, date.retea, date.Preturi, interogare.optiuni.DataCalatoriei);
    if (c.legs.empty()) return false;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString propunere = QDir(docs.isEmpty() ? QDir::homePath() : docs)
                                  .filePath(QString::fromStdString(calendarFileName(c)));
    QString fisier = alegeFisier(propunere);
    if (fisier.isEmpty()) return false;
    if (!fisier.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)) fisier += ".ics";
    const std::string text = connectionIcs(c, {f_.Engleza(), QDateTime::currentSecsSinceEpoch()});
    const std::vector<std::uint8_t> octeti(text.begin(), text.end());
    if (const auto esec = writeFileAtomic(fisier.toStdString(), octeti)) {
        const QString motiv = fisier + ": " + QString::fromStdString(esec->message);
        const QString mesaj = q(textSalvareEsuata(motiv.toStdU16String(), f_.Engleza()));
        if (f_.avertisment) f_.avertisment(mesaj);
        return false;
    }
    return true;
}

QString ExportCalendar::alegeCuDialog(const QString& propunere) {
    return QFileDialog::getSaveFileName(&f_, q(titluSalvareCalendar(f_.Engleza())), propunere,
                                        QStringLiteral("iCalendar (*.ics)"));
}

bool ExportCalendar::eventFilter(QObject* obj, QEvent* e) {
    if (obj != &f_ || e->type() != QEvent::ContextMenu || f_.ModInformatii) return false;
    const auto* ev = static_cast<QContextMenuEvent*>(e);
    const SelectieLista s =
        selectieLaClic(f_.paginaAfisata(), f_.date().ecran, ev->pos().x(), ev->pos().y());
    if (s.tip != TipSelectie::Legatura) return false;
    auto* meniu = new QMenu(&f_);
    meniu->setAttribute(Qt::WA_DeleteOnClose);
    const int legatura = s.legatura;
    QAction* salvare = meniu->addAction(q(textSalvareCalendar(f_.Engleza())), this,
                                        [this, legatura] { salveaza(legatura); });
    salvare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S)); // shown; the window's key acts
    salvare->setShortcutContext(Qt::WidgetShortcut);
    salvare->setShortcutVisibleInContextMenu(true);
    meniu->popup(ev->globalPos());
    return true;
}

} // namespace kalvinor
