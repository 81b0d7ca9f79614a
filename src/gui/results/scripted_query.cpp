#include "gui/results/scripted_query.h"

#include "core/results/print_texts.h"
#include "gui/dialogs/panel_button.h"
#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"
#include "gui/results/print_dialog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>

#include <algorithm>

namespace kalvinor {

std::optional<QString> ruleazaInterogarea(ConexiuneLegaturi& conexiune, const OptiuniProgram& o) {
    if (!o.deLa || !o.panaLa) return QStringLiteral("--from and --to go together");
    StareInterogare& q = conexiune.interogare();
    if (o.dataCalatoriei) q.optiuni.DataCalatoriei = *o.dataCalatoriei;
    if (!conexiune.interogareDinNume(*o.deLa, o.prin.value_or(QString()), *o.panaLa))
        return QStringLiteral(
                   "no relation from \"%1\" to \"%2\"%3: a name matches no station on the "
                   "network, or both are the same")
            .arg(*o.deLa, *o.panaLa,
                 o.prin ? QStringLiteral(" via \"%1\"").arg(*o.prin) : QString());
    TForm4& f = conexiune.legaturi();
    f.deschide();
    QElapsedTimer ceas;
    ceas.start();
    while (!f.calculat() && ceas.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!f.calculat()) return QStringLiteral("the search did not finish");
    const int nrPagini = std::max<int>(1, q.tabela.NrPagini);
    q.stare.PaginaCurenta = static_cast<std::uint16_t>(std::clamp(o.pagina, 1, nrPagini));
    f.update();
    QCoreApplication::processEvents();
    return std::nullopt;
}

std::optional<QString> printToPdf(TForm4& f, const QString& pdf,
                                  const std::optional<QString>& selection) {
    f.tiparire().setPdfFile(pdf);
    f.TntColorButton7MouseDown();
    if (!f.ModInformatii) {
        TForm2* dialog = f.dialogTiparire();
        if (!dialog) return QStringLiteral("the print dialog did not open");
        dialog->Edit1->setText(selection.value_or(QString()));
        emit dialog->Button1->clicked();
    }
    QCoreApplication::processEvents();
    const PrintOutcome& r = f.ultimaTiparire();
    switch (r.kind) {
    case PrintOutcome::Kind::Printed:
        return std::nullopt;
    case PrintOutcome::Kind::NothingChosen: {
        const std::u16string_view text = printDialogTexts(false).nothingChosen;
        return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).trimmed() +
               QStringLiteral(" (--print \"%1\")").arg(selection.value_or(QString()));
    }
    case PrintOutcome::Kind::Failed:
        return r.error;
    default:
        return QStringLiteral("nothing was printed");
    }
}

} // namespace kalvinor
