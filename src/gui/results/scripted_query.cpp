/*
 * Drives the connections window from the command line as a user would. runQuery sets the travel
 * date, looks up the relation by station names, opens the window, runs the search at once and
 * clamps the page. printToPdf aims the printer choice at a PDF file and presses the print button.
 * In connections mode it then types the selection into the dialog and presses its print button,
 * and finally reads the window's last print outcome. Both return an error text on failure and
 * nothing on success.
 */
#include "gui/results/scripted_query.h"

#include "core/results/print_texts.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/print_dialog.h"
#include "gui/widgets/bevel_button.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace kalvinor {

std::optional<QString> runQuery(QueryController& controller, const ProgramOptions& o) {
    // Both names are needed; a query with only one of them is refused with this text.
    if (!o.from || !o.to) return QStringLiteral("--from and --to go together");
    PlannerSession& q = controller.query();
    if (o.travelDate) q.options.DataCalatoriei = *o.travelDate;
    if (!controller.queryFromName(*o.from, o.via.value_or(QString()), *o.to))
        return QStringLiteral(
                   "no relation from \"%1\" to \"%2\"%3: a name matches no station on the "
                   "network, or both are the same")
            .arg(*o.from, *o.to, o.via ? QStringLiteral(" via \"%1\"").arg(*o.via) : QString());
    TForm4& f = controller.connections();
    f.openWindow();
    // A scripted query wants the list, not the busy picture first: the search
    // runs now rather than on a timer after the first paint, which a loaded
    // machine may delay past anything that closes the window meanwhile.
    f.runPlannedSearch();
    if (!f.computed()) return QStringLiteral("the connections window closed before its search ran");
    const int pageCount = std::max<int>(1, q.table.NrPagini);
    // For example, --page 9 with 4 pages shows page 4, and --page 0 shows page 1; a table with no
    // pages counts as one page.
    q.state.PaginaCurenta = static_cast<std::uint16_t>(std::clamp(o.page, 1, pageCount));
    f.update();
    // Lets the repaint and any pending close run before visibility is checked.
    QCoreApplication::processEvents();
    if (!f.isVisible())
        return QStringLiteral("the connections window closed before its list showed");
    return std::nullopt;
}

std::optional<QString> printToPdf(TForm4& f, const QString& pdf,
                                  const std::optional<QString>& selection) {
    f.printerChoice().setPdfFile(pdf);
    f.TntColorButton7MouseDown();
    // In an information mode the print button prints the list on show, so there is no dialog to
    // fill.
    if (!f.ModInformatii) {
        TForm2* dialog = f.printDialog();
        if (!dialog) return QStringLiteral("the print dialog did not open");
        dialog->Edit1->setText(selection.value_or(QString()));
        // Emitting clicked goes through the same printRequested path as a real press.
        emit dialog->Button1->clicked();
    }
    QCoreApplication::processEvents();
    const PrintOutcome& r = f.lastPrint();
    switch (r.kind) {
    case PrintOutcome::Kind::Printed:
        return std::nullopt;
    case PrintOutcome::Kind::NothingChosen: {
        // The Romanian nothing-chosen text, trimmed, followed by the selection that was tried.
        const std::u16string_view text = printDialogTexts(false).nothingChosen;
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).trimmed() +
               QStringLiteral(" (--print \"%1\")").arg(selection.value_or(QString()));
    }
    case PrintOutcome::Kind::Failed:
        return r.error;
    // NotAsked and Cancelled both end here.
    default:
        return QStringLiteral("nothing was printed");
    }
}

} // namespace kalvinor
