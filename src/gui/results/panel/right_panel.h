#pragma once
// The right half of the connections window: the route sketch on the miniature
// map above, the detail panel with its page buttons below, and the sketch's
// animation timer. The window creates one, keeps it informed of the query
// (language, map style, the ends' map positions) and calls its selections; the
// panel draws itself in two child widgets so that an animation tick repaints
// only the sketch.

#include "core/data/startup.h"
#include "core/results/route_preparation.h"
#include "core/results/route_sketch.h"
#include "core/results/train_information.h"
#include "gui/results/panel/miniature_map.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QPainter;
class QWidget;

namespace kalvinor {

class ColorButton;

class PanouDreapta : public QObject {
    Q_OBJECT
  public:
    // `gazda` is the window the panel's widgets go into; `tabela` and `drum` are
    // the query's connection table and route state, read on every selection.
    // The page buttons are the window's TntColorButton1 and TntColorButton2
    // when given, else the panel makes its own.
    PanouDreapta(QWidget* gazda, LoadedData& date, const ConnectionTable& tabela,
                 const RouteState& drum, ColorButton* anterior = nullptr,
                 ColorButton* urmator = nullptr);
    ~PanouDreapta() override;

    // The query's surroundings.
    void setEngleza(bool engleza);
    void setModelGrafic(int model);
    void setModInformatii(bool mod) { ModInformatii_ = mod; }
    void setFurnizorCapete(std::function<CapeteSchita()> furnizor) {
        capete_ = std::move(furnizor);
    }
    // The station board's marker on the sketch; nothing = none.
    void setMarcajGara(std::optional<MarcajGara> marcaj);
    // Places the widgets for the current screen values and resolves the map labels again.
    void aplicaEcran();

    // Calcul_trenuri for connection n, shown from page 1 with its route on the sketch.
    void afiseazaLegatura(int n);
    // Calcul_tren for the train or transfer `nume`, with its path on the sketch.
    // False, and the panel as it was, when no train has that name.
    bool afiseazaTren(std::string_view nume);
    // The connection a train box belongs to (LegaturaCurenta) before its train is described.
    void setLegatura(int n) { legatura_ = n; }
    // The animation from its first step again (a new query from the menu).
    void reiaAnimatia() { animatie_ = AnimatieSchita{}; }
    // An empty panel and no route (the window is shown again, the station board).
    void golesteText();
    // ScrieDreapta: the text is drawn with the frame (off while the station board repaints the
    // frame).
    void setScrieDreapta(bool scrie);

    // The panel's page buttons (TntColorButton1MouseDown / TntColorButton2MouseDown).
    void paginaAnterioara();
    void paginaUrmatoare();

    // Timer1: started by every selection, stopped by the station board and on closing.
    void pornesteAnimatia();
    void opresteAnimatia();
    void Timer1Timer();

    // DrawDreapta and Ecran onto any painter, in window pixels.
    void deseneaza(QPainter& p) const;

    const InformatiiPanou& informatii() const { return informatii_; }
    int PaginaDreapta() const { return PaginaDreapta_; }
    const AnimatieSchita& animatie() const { return animatie_; }
    const DateSchita& schita() const { return schita_; }
    QTimer& Timer1() { return timer1_; }
    ColorButton* TntColorButton1() const { return butonAnterior_; }
    ColorButton* TntColorButton2() const { return butonUrmator_; }
    QWidget* widgetSchita() const { return widgetSchita_; }
    QWidget* widgetText() const { return widgetText_; }

  signals:
    // A press in the panel: ContorInactivitate := 120 and the idle timer on.
    void activitate();
    // The next-page button stops the main window's idle timer before acting.
    void inactivitateOprita();

  private:
    ContextInformatii context() const;
    void pregatesteSchita();
    void dupaText();
    void paintSchita(QPainter& p) const;
    void paintText(QPainter& p) const;
    friend class WidgetPanou;

    LoadedData& date_;
    const ConnectionTable& tabela_;
    const RouteState& drum_;
    std::function<CapeteSchita()> capete_;
    bool Engleza_ = false;
    int ModelGrafic_ = 1;
    bool ModInformatii_ = false;
    bool ScrieDreapta_ = true;
    int legatura_ = 0; // the connection whose route the sketch shows when TrenSchita is 0

    InformatiiPanou informatii_;
    int PaginaDreapta_ = 1;
    AnimatieSchita animatie_;
    DateSchita schita_;
    std::optional<MarcajGara> marcaj_;
    // The sketch computes its route on its own copy of the query, so that the
    // query's manual vias survive for the return journey.
    std::unique_ptr<RouteState> drumSchita_;
    std::unique_ptr<CandidateList> candidate_;
    std::array<EtichetaHarta, kNrEtichete + 1> etichete_{};

    QTimer timer1_;
    QWidget* widgetSchita_ = nullptr;
    QWidget* widgetText_ = nullptr;
    ColorButton* butonAnterior_ = nullptr;
    ColorButton* butonUrmator_ = nullptr;
};

// Pixel width of a panel text in the measuring font of the descriptions
// ("Times New Roman" from 900 pixels of width, else "Arial"; size 12, bold).
int latimeTextPanou(const Screen& ecran, std::u16string_view text);

} // namespace kalvinor
