#include "gui/results/scripted_query.h"

#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>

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

} // namespace kalvinor
