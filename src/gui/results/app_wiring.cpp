#include "gui/results/app_wiring.h"

#include "core/dialogs/relation_query.h"
#include "core/map/map_controller.h"
#include "gui/dialogs/options_dialog.h"
#include "gui/dialogs/relation_dialog.h"
#include "gui/map/map_widget.h"
#include "gui/results/calendar_export.h"
#include "gui/results/connections_window.h"
#include "gui/shell/main_window.h"

#include <QAction>

namespace kalvinor {

namespace {

std::u16string u16(const QString& s) {
    return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()),
                          static_cast<std::size_t>(s.size()));
}

} // namespace

ConexiuneLegaturi::ConexiuneLegaturi(MainWindow& principala, LoadedData& date)
    : QObject(&principala), principala_(principala), date_(date),
      interogare_(std::make_unique<StareInterogare>()) {
    StareInterogare& q = *interogare_;
    q.optiuni = optiuniLaPornire(date_.DataCalatoriei);
    q.optiuni.ModelGrafic =
        static_cast<std::uint16_t>(principala_.harta()->controller().ModelGrafic);

    legaturi_ = new TForm4(date_, q, principala_.limba(), &principala_);
    legaturi_->ContorInactivitate = &principala_.ContorInactivitate;
    legaturi_->timerInactivitate = [this](bool pornit) { principala_.timerInactivitate(pornit); };
    legaturi_->avertisment = [this](const QString& text) { principala_.avertizeaza(text); };
    principala_.inchideLegaturile = [this] {
        if (!legaturi_->isVisible()) return false;
        legaturi_->close();
        return true;
    };
    connect(legaturi_, &TForm4::fereastraInchisa, this, &ConexiuneLegaturi::dupaInchidere);
    new CalendarExport(*legaturi_); // Ctrl+S and a number's context menu: save to a calendar

    relatie_ = new TForm3(date_.retea, q.drum, q.candidate, q.stare.DialogRelatie, date_.ecran,
                          principala_.limba(), &principala_);
    connect(relatie_, &TForm3::relatieGata, this, [this] {
        const RezultatRelatie& r = relatie_->ultimaRelatie();
        interogare_->capete = {r.XPlecare, r.YPlecare, r.XSosire, r.YSosire};
        interogare_->drum.Intoarcere = false;
        legaturi_->deschide();
    });
    connect(relatie_, &TForm3::relatieInchisa, principala_.harta(), qOverload<>(&QWidget::update));

    optiuni_ = new TForm5(q.optiuni, date_.ecran, principala_.limba(), &principala_);
    connect(optiuni_, &TForm5::optiuniAplicate, this, [this] {
        principala_.harta()->controller().ModelGrafic = interogare_->optiuni.ModelGrafic;
        principala_.harta()->update();
    });

    for (QAction* a : {principala_.meniuSelectie(), principala_.actiune(GlifBara::Relatie)}) {
        a->setEnabled(true);
        // The dialog offers the origin already clicked on the map.
        connect(a, &QAction::triggered, this, [this] {
            interogare_->drum.GaraPlecare = static_cast<std::uint16_t>(
                principala_.harta()->controller().selectie().GaraPlecare);
            relatie_->open();
        });
    }
    for (QAction* a : {principala_.meniuOptiuni(), principala_.actiune(GlifBara::Optiuni)}) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, optiuni_, &QDialog::open);
    }
    connect(principala_.harta(), &MapWidget::destinatieAleasa, this,
            &ConexiuneLegaturi::interogareDinHarta);
    // The map's double click: today's date (the main window has just set it)
    // and the options' start values.
    connect(principala_.harta(), &MapWidget::interogareResetata, this,
            [this] { optiuni_->ResetareOptiuni(date_.DataCalatoriei); });
}

ConexiuneLegaturi::~ConexiuneLegaturi() {
    principala_.inchideLegaturile = nullptr;
    // The windows read the query this object owns: they go first.
    delete legaturi_;
    delete relatie_;
    delete optiuni_;
}

void ConexiuneLegaturi::interogareDinHarta() {
    const MapController& c = principala_.harta()->controller();
    const SelectieHarta& s = c.selectie();
    StareInterogare& q = *interogare_;
    RouteState& d = q.drum;
    d.GaraPlecare = static_cast<std::uint16_t>(s.GaraPlecare);
    d.GaraSosire = static_cast<std::uint16_t>(s.GaraSosire);
    d.Vii.fill(0);
    d.ViiManuale.fill(0);
    for (int k = 1; k <= s.NrViiManuale && k <= kMaxViiManuale; ++k) {
        d.Vii[static_cast<std::size_t>(k)] =
            static_cast<std::uint16_t>(s.ViiManuale[static_cast<std::size_t>(k)]);
        d.ViiManuale[static_cast<std::size_t>(k)] = d.Vii[static_cast<std::size_t>(k)];
    }
    d.NrViiManuale = static_cast<std::int16_t>(s.NrViiManuale);
    d.TraseuManual = s.TraseuManual;
    d.ZonaPlecare = s.ZonaPlecare;
    d.ZonaSosire = c.stareMouse().ZonaSosire;
    d.Intoarcere = false;
    d.DrumGari[0] = d.GaraPlecare;
    d.DistantaTotala = 0;
    q.capete = {s.XPlecare, s.YPlecare, c.stareMouse().XSosire, c.stareMouse().YSosire};
    q.stare.DialogRelatie = false;
    legaturi_->deschide();
}

bool ConexiuneLegaturi::interogareDinNume(const QString& origine, const QString& via,
                                          const QString& destinatie) {
    StareInterogare& q = *interogare_;
    const RezultatRelatie r = calculeazaRelatia(date_.retea, q.drum, q.candidate,
                                                {u16(origine), u16(via), u16(destinatie)},
                                                date_.ecran.LatimeEcran, date_.ecran.InaltimeEcran);
    if (!r.valida) return false;
    q.capete = {r.XPlecare, r.YPlecare, r.XSosire, r.YSosire};
    q.drum.Intoarcere = false;
    q.drum.DrumGari[0] = q.drum.GaraPlecare;
    q.drum.DistantaTotala = 0;
    q.stare.DialogRelatie = false;
    return true;
}

// The rest of the closing's reset, on the main window's side: the map's query
// keeps its origin only, and the map is drawn again without the old relation.
void ConexiuneLegaturi::dupaInchidere() {
    SelectieHarta& s = principala_.harta()->controller().selectie();
    s.GaraSosire = 0;
    s.ViiManuale.fill(0);
    s.NrViiManuale = 0;
    s.TraseuManual = false;
    principala_.harta()->controller().dupaCautare(); // GaraSubMouse := 0
    principala_.harta()->update();
    if (interogare_->stare.DialogRelatie) relatie_->open();
}

} // namespace kalvinor
