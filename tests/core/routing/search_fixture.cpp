#include "search_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalvinor::test {

namespace {

template <typename T>
void compara(std::ostringstream& out, const char* camp, const T& a, const T& b) {
    if (!(a == b)) out << camp << " differs\n";
}

} // namespace

std::string diferente(const SearchState& a, const SearchState& b) {
    std::ostringstream out;
    const ConnectionTable& x = a.tabela;
    const ConnectionTable& y = b.tabela;
    compara(out, "NrLegaturi", x.NrLegaturi, y.NrLegaturi);
    for (int n = 0; n < x.NrLegaturi && n < y.NrLegaturi; ++n) {
        const TLegatura& l = x.Legaturi[static_cast<std::size_t>(n)];
        const TLegatura& m = y.Legaturi[static_cast<std::size_t>(n)];
        const std::string c = "connection " + std::to_string(n) + ": ";
        compara(out, (c + "LegGari").c_str(), l.LegGari, m.LegGari);
        compara(out, (c + "LegOre").c_str(), l.LegOre, m.LegOre);
        compara(out, (c + "LegKm").c_str(), l.LegKm, m.LegKm);
        compara(out, (c + "LegTrenuri").c_str(), l.LegTrenuri, m.LegTrenuri);
        compara(out, (c + "LegValida").c_str(), l.LegValida, m.LegValida);
        compara(out, (c + "LegDirecta").c_str(), l.LegDirecta, m.LegDirecta);
        compara(out, (c + "LegTrenDirect").c_str(), l.LegTrenDirect, m.LegTrenDirect);
        compara(out, (c + "LegPrimaEtapa").c_str(), l.LegPrimaEtapa, m.LegPrimaEtapa);
        compara(out, (c + "LegPozitieAtinsa").c_str(), l.LegPozitieAtinsa, m.LegPozitieAtinsa);
        compara(out, (c + "LegVii").c_str(), l.LegVii, m.LegVii);
    }
    compara(out, "NrPagini", x.NrPagini, y.NrPagini);
    compara(out, "LegPePagina", x.LegPePagina, y.LegPePagina);
    compara(out, "BaraStanga", x.BaraStanga, y.BaraStanga);
    compara(out, "LegaturaOptima", x.LegaturaOptima, y.LegaturaOptima);
    compara(out, "LegaturaCurenta", x.LegaturaCurenta, y.LegaturaCurenta);
    compara(out, "RegistruLegaturi", x.RegistruLegaturi, y.RegistruLegaturi);
    compara(out, "DoarDeLa", a.stare.DoarDeLa, b.stare.DoarDeLa);
    compara(out, "DoarPanaLa", a.stare.DoarPanaLa, b.stare.DoarPanaLa);
    compara(out, "TimpMinim", a.stare.TimpMinim, b.stare.TimpMinim);
    compara(out, "PaginaCurenta", a.stare.PaginaCurenta, b.stare.PaginaCurenta);
    const RouteState& d = a.drum;
    const RouteState& e = b.drum;
    compara(out, "Vii", d.Vii, e.Vii);
    compara(out, "ViiManuale", d.ViiManuale, e.ViiManuale);
    compara(out, "NrViiManuale", d.NrViiManuale, e.NrViiManuale);
    compara(out, "TraseuManual", d.TraseuManual, e.TraseuManual);
    compara(out, "DrumGari", d.DrumGari, e.DrumGari);
    compara(out, "DrumKm", d.DrumKm, e.DrumKm);
    compara(out, "DrumSegmente", d.DrumSegmente, e.DrumSegmente);
    compara(out, "DistantaTotala", d.DistantaTotala, e.DistantaTotala);
    compara(out, "NrSegmenteDrum", d.NrSegmenteDrum, e.NrSegmenteDrum);
    compara(out, "TrenuriCandidate", a.candidate.TrenuriCandidate, b.candidate.TrenuriCandidate);
    compara(out, "NrCandidate", a.candidate.NrCandidate, b.candidate.NrCandidate);
    return out.str();
}

std::string descrie(const SearchState& s) {
    std::ostringstream out;
    const ConnectionTable& T = s.tabela;
    const auto nume = [&](int g) {
        return g == 0 ? std::string("-") : s.retea.NumeGari[static_cast<std::size_t>(g)];
    };
    for (int n = 0; n < T.NrLegaturi; ++n) {
        const TLegatura& l = T.Legaturi[static_cast<std::size_t>(n)];
        out << n + 1 << (T.LegaturaOptima == n + 1 ? "* " : "  ");
        std::string km;
        for (std::size_t p = 1; p + 1 <= kPozitiiLegatura && l.LegGari[p] != 0; p += 2) {
            if (p > 1) {
                out << " / ";
                km += "+";
            }
            out << nume(l.LegGari[p]) << " " << hhmm(l.LegOre[p]) << " " << l.LegTrenuri[p] << " "
                << nume(l.LegGari[p + 1]) << " " << hhmm(l.LegOre[p + 1]);
            km += std::to_string(l.LegKm[p + 1]);
        }
        out << " (" << km << " km)\n";
    }
    out << "pages:";
    for (std::size_t p = 1; p <= T.NrPagini; ++p)
        out << " " << int{T.LegPePagina[p]};
    out << "\n";
    if (!s.stare.DoarDeLa.empty()) out << "only from: " << s.stare.DoarDeLa << "\n";
    if (!s.stare.DoarPanaLa.empty()) out << "only to: " << s.stare.DoarPanaLa << "\n";
    return out.str();
}

SearchFixture::SearchFixture() : stare_(std::make_unique<SearchState>()) {
    SearchState& st = s();
    const TDate data = dateFromYmd(kAn, kLuna, kZi);
    st.optiuni = optiuniLaPornire(data);
    // Trenuri[1] is the timetable's header; every scan visits it like a train.
    TTren& antet = st.mers.Trenuri[1];
    antet.Perioade[0] = {data - 100, data + 100};
    st.mers.NrTrenuri = 1;
    st.drum.ZonaPlecare = st.drum.ZonaSosire = 1;
}

void SearchFixture::gara(std::uint16_t n, const std::string& nume) {
    Network& r = s().retea;
    if (n > r.NrNoduri) r.NrNoduri = n;
    if (n > r.NrGari) r.NrGari = n;
    r.Noduri[n].CodGara = n;
    r.NumeGari[n] = nume;
}

void SearchFixture::leaga(std::uint16_t a, std::uint16_t b, std::uint16_t km,
                          std::uint16_t segment) {
    Network& r = s().retea;
    for (const auto& [de, la] : {std::pair{a, b}, std::pair{b, a}}) {
        TMuchie m;
        m.Nod = la;
        m.Km = km;
        m.Segment = segment;
        m.Urm = r.Noduri[de].Vecini;
        r.Muchii.push_back(m);
        r.Noduri[de].Vecini = static_cast<std::int32_t>(r.Muchii.size() - 1);
    }
    auto& lista = r.GariSegment[segment];
    for (const std::uint16_t g : {a, b}) {
        bool are = false;
        for (std::size_t i = 1; i <= r.NrGariSegment[segment]; ++i)
            are = are || lista[i] == g;
        if (!are && r.NrGariSegment[segment] < kGariPeSegment)
            lista[++r.NrGariSegment[segment]] = g;
    }
    s().mers.SegmentCuTrenuri[segment] = 1;
}

TTren& SearchFixture::tren(const std::string& nume, const std::vector<Oprire>& opriri) {
    Timetable& m = s().mers;
    TTren& t = m.Trenuri[static_cast<std::size_t>(++m.NrTrenuri)];
    t = TTren{};
    t.Stare = 1;
    t.Nume.set(nume);
    const TDate data = dateFromYmd(kAn, kLuna, kZi);
    t.Perioade[0] = {data - 30, data + 30};
    for (std::size_t i = 0; i < opriri.size(); ++i) {
        t.Gari[i] = opriri[i].gara;
        t.Sosiri[i] = ora(opriri[i].sosire);
        t.Plecari[i] = ora(opriri[i].plecare);
    }
    return t;
}

std::string SearchFixture::cauta() {
    auto literal = std::make_unique<SearchState>(s());
    Jurnal jurnalLiteral;
    jurnal.evenimente.clear();
    cautare_.CalculLegaturi(s().interogare(), &jurnal);
    oracle::CalculLegaturiLiteral(literal->interogare(), &jurnalLiteral);
    EXPECT_EQ(diferente(s(), *literal), "") << "fast:\n"
                                            << descrie(s()) << "literal:\n"
                                            << descrie(*literal);
    EXPECT_EQ(jurnal.evenimente, jurnalLiteral.evenimente);
    return descrie(s());
}

} // namespace kalvinor::test
