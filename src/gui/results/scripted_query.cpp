#include "gui/results/scripted_query.h"

#include "gui/results/app_wiring.h"
#include "gui/results/connections_window.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>

namespace kalvinor {

std::optional<QString> runQuery(QueryController& controller, const ProgramOptions& o) {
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
    QElapsedTimer clock;
    clock.start();
    while (!f.computed() && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!f.computed()) return QStringLiteral("the search did not finish");
    const int pageCount = std::max<int>(1, q.table.NrPagini);
    q.state.PaginaCurenta = static_cast<std::uint16_t>(std::clamp(o.page, 1, pageCount));
    f.update();
    QCoreApplication::processEvents();
    return std::nullopt;
}

} // namespace kalvinor
