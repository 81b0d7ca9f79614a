/*
 * Supports tests that run the fast connection search against the literal oracle and compare the
 * two. differences names every caller-visible field on which two search states disagree, and
 * describe renders a state's connections and pages as text for failure messages. SearchFixture
 * lets a test build a small network and timetable by hand: station and link set up the graph, and
 * train appends trains after the header entry. find then runs both searches from the same starting
 * state, checks that their results and their logs match, and returns the fast side's description.
 */
#include "search_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalvinor::test {

namespace {

// Uses only operator==, so it works for scalars, strings and whole arrays alike; it reports the
// field name but not the values, which describe shows instead.
template <typename T>
void compare(std::ostringstream& out, const char* field, const T& a, const T& b) {
    if (!(a == b)) out << field << " differs\n";
}

} // namespace

std::string differences(const SearchState& a, const SearchState& b) {
    std::ostringstream out;
    const ConnectionTable& x = a.table;
    const ConnectionTable& y = b.table;
    // Connection counts are compared first, and the per-connection fields only over the shorter
    // count, so a table with an extra connection still reports every difference in the common
    // part.
    compare(out, "NrLegaturi", x.NrLegaturi, y.NrLegaturi);
    for (int n = 0; n < x.NrLegaturi && n < y.NrLegaturi; ++n) {
        const TLegatura& l = x.Legaturi[static_cast<std::size_t>(n)];
        const TLegatura& m = y.Legaturi[static_cast<std::size_t>(n)];
        const std::string c = "connection " + std::to_string(n) + ": ";
        compare(out, (c + "LegGari").c_str(), l.LegGari, m.LegGari);
        compare(out, (c + "LegOre").c_str(), l.LegOre, m.LegOre);
        compare(out, (c + "LegKm").c_str(), l.LegKm, m.LegKm);
        compare(out, (c + "LegTrenuri").c_str(), l.LegTrenuri, m.LegTrenuri);
        compare(out, (c + "LegValida").c_str(), l.LegValida, m.LegValida);
        compare(out, (c + "LegDirecta").c_str(), l.LegDirecta, m.LegDirecta);
        compare(out, (c + "LegTrenDirect").c_str(), l.LegTrenDirect, m.LegTrenDirect);
        compare(out, (c + "LegPrimaEtapa").c_str(), l.LegPrimaEtapa, m.LegPrimaEtapa);
        compare(out, (c + "LegPozitieAtinsa").c_str(), l.LegPozitieAtinsa, m.LegPozitieAtinsa);
        compare(out, (c + "LegVii").c_str(), l.LegVii, m.LegVii);
    }
    compare(out, "NrPagini", x.NrPagini, y.NrPagini);
    compare(out, "LegPePagina", x.LegPePagina, y.LegPePagina);
    compare(out, "BaraStanga", x.BaraStanga, y.BaraStanga);
    compare(out, "LegaturaOptima", x.LegaturaOptima, y.LegaturaOptima);
    compare(out, "LegaturaCurenta", x.LegaturaCurenta, y.LegaturaCurenta);
    compare(out, "PretCl1", x.PretCl1, y.PretCl1);
    compare(out, "PretCl2", x.PretCl2, y.PretCl2);
    compare(out, "km", x.km, y.km);
    // Leg times are compared over the same common count as the connections above.
    for (int n = 0; n < x.NrLegaturi && n < y.NrLegaturi; ++n) {
        const auto i = static_cast<std::size_t>(n);
        compare(out, "TimpMers", x.times[i].TimpMers.value, y.times[i].TimpMers.value);
        compare(out, "TimpAsteptare", x.times[i].TimpAsteptare.value,
                y.times[i].TimpAsteptare.value);
    }
    compare(out, "DoarDeLa", a.state.DoarDeLa, b.state.DoarDeLa);
    compare(out, "DoarPanaLa", a.state.DoarPanaLa, b.state.DoarPanaLa);
    compare(out, "TimpMinim", a.state.TimpMinim, b.state.TimpMinim);
    compare(out, "PaginaCurenta", a.state.PaginaCurenta, b.state.PaginaCurenta);
    const RouteState& d = a.route;
    const RouteState& e = b.route;
    // Route fields are compared as well, since either search may rewrite the route it was given,
    // for example its vias and distances.
    compare(out, "Vii", d.Vii, e.Vii);
    compare(out, "ViiManuale", d.ViiManuale, e.ViiManuale);
    compare(out, "NrViiManuale", d.NrViiManuale, e.NrViiManuale);
    compare(out, "TraseuManual", d.TraseuManual, e.TraseuManual);
    compare(out, "DrumGari", d.DrumGari, e.DrumGari);
    compare(out, "DrumKm", d.DrumKm, e.DrumKm);
    compare(out, "DrumSegmente", d.DrumSegmente, e.DrumSegmente);
    compare(out, "DistantaTotala", d.DistantaTotala, e.DistantaTotala);
    compare(out, "NrSegmenteDrum", d.NrSegmenteDrum, e.NrSegmenteDrum);
    return out.str();
}

std::string describe(const SearchState& s) {
    std::ostringstream out;
    const ConnectionTable& T = s.table;
    // Station 0 marks an empty position and prints as "-".
    const auto name = [&](int g) {
        return g == 0 ? std::string("-") : s.network.NumeGari[static_cast<std::size_t>(g)];
    };
    for (int n = 0; n < T.NrLegaturi; ++n) {
        const TLegatura& l = T.Legaturi[static_cast<std::size_t>(n)];
        // Connections are numbered from 1 to match LegaturaOptima, and a star marks the best one.
        out << n + 1 << (T.LegaturaOptima == n + 1 ? "* " : "  ");
        std::string km;
        for (std::size_t p = 1; p + 1 <= kConnectionPositions && l.LegGari[p] != 0; p += 2) {
            if (p > 1) {
                out << " / ";
                km += "+";
            }
            out << name(l.LegGari[p]) << " " << hhmm(l.LegOre[p]) << " " << l.LegTrenuri[p] << " "
                << name(l.LegGari[p + 1]) << " " << hhmm(l.LegOre[p + 1]);
            // Each leg's km is read at its alighting position, and legs are joined with "+", e.g.
            // "12+30 km" for one change.
            km += std::to_string(l.LegKm[p + 1]);
        }
        out << " (" << km << " km)\n";
    }
    out << "pages:";
    // LegPePagina is indexed from 1 to NrPagini; int{} makes each entry print as a number even if
    // its element type is a character type.
    for (std::size_t p = 1; p <= T.NrPagini; ++p)
        out << " " << int{T.LegPePagina[p]};
    out << "\n";
    if (!s.state.DoarDeLa.empty()) out << "only from: " << s.state.DoarDeLa << "\n";
    if (!s.state.DoarPanaLa.empty()) out << "only to: " << s.state.DoarPanaLa << "\n";
    return out.str();
}

// Every fixture travels on the date built from kAn, kMonth and kDay; entry 1 is the header with a
// wide ±100-day period, and NrTrenuri starts at 1 so the first train() lands at index 2; both
// zones default to 1.
SearchFixture::SearchFixture() : state_(std::make_unique<SearchState>()) {
    SearchState& st = s();
    const TDate data = dateFromYmd(kAn, kMonth, kDay);
    st.options = optionsAtStartup(data);
    // Trenuri[1] is the timetable's header; every scan visits it like a train.
    TTren& header = st.timetable.Trenuri[1];
    header.Perioade[0] = {data - 100, data + 100};
    st.timetable.NrTrenuri = 1;
    st.route.ZonaPlecare = st.route.ZonaSosire = 1;
}

void SearchFixture::station(std::uint16_t n, const std::string& name) {
    Network& r = s().network;
    // The counts grow to the highest station number used, so stations can be added in any order
    // and gaps are allowed.
    if (n > r.NrNoduri) r.NrNoduri = n;
    if (n > r.NrGari) r.NrGari = n;
    r.Noduri[n].CodGara = n;
    r.NumeGari[n] = name;
}

void SearchFixture::link(std::uint16_t a, std::uint16_t b, std::uint16_t km,
                         std::uint16_t segment) {
    Network& r = s().network;
    // Each direction is pushed onto the head of its node's Vecini chain, and Urm keeps the
    // previous head, so a node's edges are walked newest first.
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        TMuchie m;
        m.Nod = to;
        m.Km = km;
        m.Segment = segment;
        m.Urm = r.Noduri[from].Vecini;
        r.Edges.push_back(m);
        r.Noduri[from].Vecini = static_cast<std::int32_t>(r.Edges.size() - 1);
    }
    auto& list = r.GariSegment[segment];
    // Each endpoint is added to the segment's 1-based station list once, and only while the list
    // has room.
    for (const std::uint16_t g : {a, b}) {
        bool are = false;
        for (std::size_t i = 1; i <= r.NrGariSegment[segment]; ++i)
            are = are || list[i] == g;
        if (!are && r.NrGariSegment[segment] < kStationsPerSegment)
            list[++r.NrGariSegment[segment]] = g;
    }
    // Every linked segment is marked as having trains.
    s().timetable.SegmentCuTrenuri[segment] = 1;
}

TTren& SearchFixture::train(const std::string& name, const std::vector<Stop>& stops) {
    Timetable& m = s().timetable;
    // The slot is reset to TTren{} so nothing left in it from earlier survives; the train is
    // active and runs for 30 days either side of the fixture date.
    TTren& t = m.Trenuri[static_cast<std::size_t>(++m.NrTrenuri)];
    t = TTren{};
    t.Stare = 1;
    t.Nume.set(name);
    const TDate data = dateFromYmd(kAn, kMonth, kDay);
    t.Perioade[0] = {data - 30, data + 30};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        t.Gari[i] = stops[i].station;
        t.Sosiri[i] = hour(stops[i].arrival);
        t.Plecari[i] = hour(stops[i].departure);
    }
    return t;
}

std::string SearchFixture::find() {
    // The literal side is copy-constructed from the fixture state before the fast search runs, so
    // both searches start from identical inputs.
    auto literal = std::make_unique<SearchState>(s());
    Log literalLog;
    // The member log is cleared so that it holds only this search's events, for both the
    // comparison and later checks by the test.
    log.events.clear();
    search_.CalculLegaturi(s().query(), &log);
    oracle::CalculLegaturiLiteral(literal->query(), literal->candidate, &literalLog);
    EXPECT_EQ(differences(s(), *literal), "") << "fast:\n"
                                              << describe(s()) << "literal:\n"
                                              << describe(*literal);
    EXPECT_EQ(log.events, literalLog.events);
    // The fast side's description is returned so that tests can match it against expected text.
    return describe(s());
}

} // namespace kalvinor::test
