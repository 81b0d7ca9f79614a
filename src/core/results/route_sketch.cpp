#include "core/results/route_sketch.h"

#include "core/map/station_position.h"

#include <algorithm>
#include <cstdint>

namespace kalvinor {

namespace {

std::int64_t patratDistanta(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    const std::int64_t dx = x1 - x2, dy = y1 - y2;
    return dx * dx + dy * dy;
}

class Planificator {
  public:
    explicit Planificator(const DateSchita& d) : d_(d) {}

    const SegmentDesen& segment(int k) const {
        static const SegmentDesen gol{};
        if (k < 1 || k >= static_cast<int>(d_.DrumSegmente.size())) return gol;
        const std::uint16_t s = d_.DrumSegmente[static_cast<std::size_t>(k)];
        if (!d_.retea || s >= d_.retea->Segmente.size()) return gol;
        return d_.retea->Segmente[s];
    }
    int culoareDrum(int k) const {
        return k >= 1 && k < static_cast<int>(d_.culori.CuloriDrum.size())
                   ? d_.culori.CuloriDrum[static_cast<std::size_t>(k)]
                   : 0;
    }
    PunctHarta inceput(int k) const { return {segment(k).X1, segment(k).Y1}; }
    PunctHarta sfarsit(int k) const { return {segment(k).X2, segment(k).Y2}; }
    PunctHarta imbinare(int k) const { return punctImbinare(segment(k), segment(k + 1)); }
    PunctHarta origine() const { return {d_.capete.XPlecare, d_.capete.YPlecare}; }
    PunctHarta destinatie() const { return {d_.capete.XSosire, d_.capete.YSosire}; }

    void linie(PunctHarta a, PunctHarta b, int culoare) {
        ElementSchita e;
        e.a = a;
        e.b = b;
        e.culoare = culoare;
        elemente.push_back(e);
    }
    void segmentul(int k, int culoare) { linie(inceput(k), sfarsit(k), culoare); }
    void eticheta(PunctHarta p, bool start) {
        ElementSchita e;
        e.tip = ElementSchita::Tip::Eticheta;
        e.a = p;
        e.gara = start ? d_.GaraStart : d_.GaraFinal;
        e.start = start;
        elemente.push_back(e);
    }

    std::vector<ElementSchita> elemente;

  private:
    const DateSchita& d_;
};

} // namespace

PunctHarta punctImbinare(const SegmentDesen& A, const SegmentDesen& B) {
    const std::int64_t ff = patratDistanta(A.X1, A.Y1, B.X1, B.Y1);
    const std::int64_t fs = patratDistanta(A.X1, A.Y1, B.X2, B.Y2);
    const std::int64_t sf = patratDistanta(A.X2, A.Y2, B.X1, B.Y1);
    const std::int64_t ss = patratDistanta(A.X2, A.Y2, B.X2, B.Y2);
    if (std::min(ff, fs) <= std::min(sf, ss)) return {A.X1, A.Y1};
    if (sf <= ss) return {B.X1, B.Y1};
    return {B.X2, B.Y2};
}

DateSchita dateSchita(const Network& retea, const RouteState& drum, const TraseuSchita& culori,
                      bool tren, std::uint16_t PrimaGaraTren, std::uint16_t UltimaGaraTren,
                      const CapeteSchita& capete) {
    DateSchita d;
    d.retea = &retea;
    d.NrSegmenteDrum =
        static_cast<std::uint16_t>(std::min<std::size_t>(drum.NrSegmenteDrum, kMaxDrum));
    d.DrumSegmente.assign(drum.DrumSegmente.begin(),
                          drum.DrumSegmente.begin() + d.NrSegmenteDrum + 1);
    d.culori = culori;
    d.tren = tren;
    d.GaraStart = tren ? PrimaGaraTren : drum.GaraPlecare;
    d.GaraFinal = tren ? UltimaGaraTren : drum.GaraSosire;
    d.capete = capete;
    if (!tren && d.NrSegmenteDrum > 0) {
        if (d.capete.XPlecare == 0 && d.capete.YPlecare == 0)
            Calcul_CoXY(retea, d.DrumSegmente[1], drum.GaraPlecare, d.capete.XPlecare,
                        d.capete.YPlecare);
        if (d.capete.XSosire == 0 && d.capete.YSosire == 0)
            Calcul_CoXY(retea, d.DrumSegmente[d.NrSegmenteDrum], drum.GaraSosire, d.capete.XSosire,
                        d.capete.YSosire);
    }
    return d;
}

std::vector<ElementSchita> planAftraseu(const DateSchita& date, int a, int m, int c) {
    Planificator p(date);
    const int d = date.NrSegmenteDrum;
    if (d == 0) return {};

    if (d == 1) {
        if (date.tren) {
            p.segmentul(1, c);
            p.eticheta(p.inceput(1), true);
            p.eticheta(p.sfarsit(1), false);
        } else {
            p.linie(p.origine(), p.destinatie(), p.culoareDrum(1));
            p.eticheta(p.origine(), true);
            p.eticheta(p.destinatie(), false);
        }
        return std::move(p.elemente);
    }

    if (a == m) {
        if (date.tren) {
            p.segmentul(1, c);
            p.eticheta(p.inceput(1), true);
            if (m >= d) {
                for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
                    p.segmentul(k, c);
                p.segmentul(d, c);
                p.eticheta(p.sfarsit(d), false);
            } else {
                for (int k = 2; k <= m; ++k)
                    p.segmentul(k, c);
            }
        } else {
            p.linie(p.origine(), p.imbinare(1), p.culoareDrum(1));
            p.eticheta(p.origine(), true);
            if (m < d) {
                for (int k = 2; k <= m; ++k)
                    p.segmentul(k, p.culoareDrum(k));
            } else {
                for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
                    p.segmentul(k, p.culoareDrum(k));
                p.linie(p.imbinare(d - 1), p.destinatie(), p.culoareDrum(d));
                p.eticheta(p.destinatie(), false);
            }
        }
        return std::move(p.elemente);
    }

    if (date.tren) {
        p.segmentul(1, c);
        p.eticheta(p.inceput(1), true);
        for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
            p.segmentul(k, c);
        p.segmentul(d, c);
        p.eticheta(p.sfarsit(d), false);
    } else {
        p.linie(p.origine(), p.imbinare(1), c);
        p.eticheta(p.origine(), true);
        for (int k = 2; k <= std::min(m - 1, d - 1); ++k)
            p.segmentul(k, c);
        p.linie(p.imbinare(d - 1), p.destinatie(), c);
        p.eticheta(p.destinatie(), false);
    }
    return std::move(p.elemente);
}

AnimatieSchita::Tick AnimatieSchita::Timer1Timer(int d) {
    if (d <= 0) return {};
    if (PasTraseu <= d) {
        const int pas = PasTraseu;
        pasColorat = pas;
        ++PasTraseu;
        return {Desen::Pas, pas};
    }
    albDesenat = true;
    pasColorat = 0;
    PasTraseu = 1;
    return {Desen::Alb, 0};
}

int xTextEticheta(int x, int latime, int LatimeEcran) {
    if (x + latime + 10 < LatimeEcran) return x + 5;
    return LatimeEcran - latime - 5;
}

} // namespace kalvinor
