// kalvinor-cli connections: the connections between two stations on a date, as
// the relation dialog and the connections window find them — the relation and
// its map zones, the search with the options given (start-up defaults
// otherwise), the list with trains, times, km, travel time and both fares, the
// best one marked; --json prints one object, --batch FILE one object per line of
// FILE (FROM<TAB>TO<TAB>YYYY-MM-DD), loading the data once. Exit status 1 when a
// station is unknown, the data did not load or FILE cannot be read, 2 on a
// malformed command line.

#include "cli/cli_options.h"
#include "cli/commands.h"
#include "core/data/calendar.h"
#include "core/dialogs/dialog_texts.h"
#include "core/dialogs/relation_query.h"
#include "core/export/connection_calendar.h"
#include "core/io/atomic_writer.h"
#include "core/results/unicode_text.h"
#include "core/routing/connection_search.h"
#include "core/routing/fares.h"
#include "core/routing/journey_times.h"
#include "core/routing/station_lookup.h"
#include "core/text/json_writer.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace kalvinor::cli {

namespace {

constexpr const char* kUsage =
    "usage: kalvinor-cli connections [--data DIR] --from NAME --to NAME [--via NAME] [--date "
    "YYYY-MM-DD]\n"
    "         [--after HH:MM] [--before HH:MM] [--wait HH:MM] [--changes N] [--count N]\n"
    "         [--ranks regio|interregio|interregio-night|intercity|all] [--return] [--screen WxH] "
    "[--json]\n"
    "         [--ics FILE [--select N]]\n"
    "       kalvinor-cli connections [--data DIR] --batch FILE [the options above but --from, "
    "--to, --date]\n";

// Minutes of "H:MM" or "HH:MM" as the dialog's time pickers give them (00:00..23:59).
std::optional<std::int32_t> minuteDin(const std::string& text) {
    const auto doua = text.find(':');
    if (doua == std::string::npos || doua == 0 || doua > 2 || text.size() != doua + 3)
        return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != doua && (text[i] < '0' || text[i] > '9')) return std::nullopt;
    const int ore = std::stoi(text.substr(0, doua)), minute = std::stoi(text.substr(doua + 1));
    if (ore > 23 || minute > 59) return std::nullopt;
    return ore * 60 + minute;
}

std::string hhmm(int minute) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", minute / 60, minute % 60);
    return buf;
}

// What the command line sets for every query.
struct Setari {
    TOptiuni optiuni;
    bool dataData = false; // --date given
    std::string via;
    bool retur = false;
    int latime = 1024, inaltime = 768;
};

// Reads the query options; an error text when one is malformed.
std::string citesteSetari(const CliOptions& o, Setari& s) {
    const auto timp = [&](const char* nume, auto& camp) -> std::string {
        const auto v = o.get(nume);
        if (!v) return {};
        const auto m = minuteDin(*v);
        if (!m) return std::string("--") + nume + ": not a time HH:MM from 00:00 to 23:59: " + *v;
        camp = static_cast<std::remove_reference_t<decltype(camp)>>(*m);
        return {};
    };
    for (const std::string& e :
         {timp("after", s.optiuni.PlecareDupa), timp("before", s.optiuni.SosireInainte),
          timp("wait", s.optiuni.AsteptareMaxima)})
        if (!e.empty()) return e;
    std::string eroare;
    if (const auto n = o.getInt("changes", eroare)) {
        if (*n < 0 || *n > 6) return "--changes: must be 0..6";
        s.optiuni.NrMaximSchimbari = static_cast<std::int16_t>(*n);
    }
    if (const auto n = o.getInt("count", eroare)) {
        if (*n < 1 || *n > 255) return "--count: must be 1..255";
        s.optiuni.NrLegaturiAfisate = static_cast<std::uint8_t>(*n);
    }
    if (!eroare.empty()) return eroare;
    if (const auto r = o.get("ranks")) {
        const auto alegere = alegereRangDinText(*r);
        if (!alegere)
            return "--ranks: one of regio, interregio, interregio-night, intercity, all: " + *r;
        aplicaAlegereRang(s.optiuni, *alegere);
    }
    if (const auto d = o.get("date")) {
        const auto data = parseIsoDate(*d);
        if (!data) return "--date: not a date of the form YYYY-MM-DD: " + *d;
        s.optiuni.DataCalatoriei = *data;
        s.dataData = true;
    }
    if (const auto e = o.get("screen")) {
        const auto x = e->find('x');
        int w = 0, h = 0;
        if (x != std::string::npos && x > 0 && x + 1 < e->size() &&
            e->find_first_not_of("0123456789", 0) == x &&
            e->find_first_not_of("0123456789", x + 1) == std::string::npos && x <= 5 &&
            e->size() - x - 1 <= 5) {
            w = std::stoi(e->substr(0, x));
            h = std::stoi(e->substr(x + 1));
        }
        if (w < 100 || h < 100) return "--screen: WIDTHxHEIGHT of at least 100x100 pixels: " + *e;
        s.latime = w;
        s.inaltime = h;
    }
    if (const auto v = o.get("via")) s.via = *v;
    s.retur = o.has("return");
    return {};
}

// Why a name is not a usable station, with close matches.
std::string numeNecunoscut(const Network& retea, const std::string& nume, const char* rol) {
    std::string mesaj = "unknown " + std::string(rol) + " station \"" + nume + "\"";
    const auto apropiate = gariAsemanatoare(retea, nume, 5);
    if (!apropiate.empty()) {
        mesaj += "; close matches:";
        for (std::size_t i = 0; i < apropiate.size(); ++i)
            mesaj += (i ? ", " : " ") + retea.NumeGari[apropiate[i]];
    }
    return mesaj;
}

// Counts the records beyond 800 instead of showing a box for each.
struct ObservatorCli : ObservatorCautare {
    std::int32_t peste800 = 0;
    std::string primul;
    void preaMulteLegaturi(std::int32_t, std::string_view mesaj) override {
        if (peste800++ == 0) primul = mesaj;
    }
};

// The tables of one query, kept for the next one in a batch.
struct Cautare {
    LoadedData& data;
    CautareLegaturi motor;
    std::unique_ptr<RouteState> drum = std::make_unique<RouteState>();
    std::unique_ptr<ConnectionTable> tabela = std::make_unique<ConnectionTable>();
    CandidateList candidate;
    StareCautare stare;
    TOptiuni optiuni;

    explicit Cautare(LoadedData& d) : data(d) {}

    // Sets the relation and runs the search (and the return search); an error
    // text when the stations are not usable.
    std::string ruleaza(const Setari& s, const std::string& deLa, const std::string& panaLa,
                        TDate dataCalatoriei) {
        Network& retea = data.retea;
        *drum = RouteState{};
        stare = StareCautare{};
        optiuni = s.optiuni;
        optiuni.DataCalatoriei = dataCalatoriei;
        deschideRelatia(*drum, stare.DialogRelatie);
        const NumeRelatie nume{dinOctetiLatin1(deLa), dinOctetiLatin1(s.via),
                               dinOctetiLatin1(panaLa)};
        if (!calculeazaRelatia(retea, *drum, candidate, nume, s.latime, s.inaltime).valida) {
            std::string mesaj = std::string(kMesajGariIncorecte);
            if (cautaGara(retea, deLa) == 0)
                mesaj += " " + numeNecunoscut(retea, deLa, "origin");
            else if (cautaGara(retea, panaLa) == 0)
                mesaj += " " + numeNecunoscut(retea, panaLa, "destination");
            else if (drum->GaraPlecare == drum->GaraSosire)
                mesaj += " origin and destination are the same station";
            else
                mesaj += " a station is not on the network graph";
            return mesaj;
        }
        ObservatorCli observator;
        const InterogareLegaturi q{retea, data.mers, optiuni, *drum, candidate, *tabela, stare};
        motor.CalculLegaturi(q, &observator);
        if (s.retur) {
            std::swap(drum->GaraPlecare, drum->GaraSosire);
            std::swap(drum->ZonaPlecare, drum->ZonaSosire);
            drum->Intoarcere = !drum->Intoarcere;
            observator = ObservatorCli{};
            motor.CalculLegaturi(q, &observator);
        }
        if (observator.peste800 > 0)
            std::fprintf(
                stderr,
                "kalvinor-cli connections: Mesaj de atentionare ! %s (%d records beyond 800)\n",
                observator.primul.c_str(), observator.peste800);
        for (int n = 0; n < tabela->NrLegaturi; ++n) {
            std::int32_t km = 0;
            for (std::size_t p = 1; p <= kPozitiiLegatura; ++p)
                km += tabela->Legaturi[static_cast<std::size_t>(n)].LegKm[p];
            Calcul_Pret(*tabela, data.Preturi, km, n);
        }
        return {};
    }

    const std::string& nume(int g) const {
        return data.retea.NumeGari[static_cast<std::size_t>(g)];
    }

    std::int32_t kmLegatura(const TLegatura& l) const {
        std::int32_t km = 0;
        for (std::size_t p = 1; p <= kPozitiiLegatura; ++p)
            km += l.LegKm[p];
        return km;
    }

    std::string json() const {
        const ConnectionTable& T = *tabela;
        JsonWriter j;
        j.beginObject().key("connections").beginArray();
        for (int n = 0; n < T.NrLegaturi; ++n) {
            const TLegatura& l = T.Legaturi[static_cast<std::size_t>(n)];
            const auto timpi = TimpiLegatura(l);
            j.beginObject().field("number", n + 1).field("best", T.LegaturaOptima == n + 1);
            j.key("legs").beginArray();
            for (std::size_t p = 1; p + 1 <= kPozitiiLegatura && l.LegGari[p] != 0; p += 2)
                j.beginObject()
                    .field("train", l.LegTrenuri[p])
                    .field("from", nume(l.LegGari[p]))
                    .field("dep", hhmm(l.LegOre[p]))
                    .field("to", nume(l.LegGari[p + 1]))
                    .field("arr", hhmm(l.LegOre[p + 1]))
                    .field("km", static_cast<int>(l.LegKm[p + 1]))
                    .endObject();
            j.endArray()
                .field("km", kmLegatura(l))
                .field("riding_min", timpi.TimpMers)
                .field("waiting_min", timpi.TimpAsteptare)
                .field("price_cl1", T.PretCl1[static_cast<std::size_t>(n)])
                .field("price_cl2", T.PretCl2[static_cast<std::size_t>(n)])
                .endObject();
        }
        j.endArray().field("only_from", stare.DoarDeLa).field("only_to", stare.DoarPanaLa);
        j.key("pages").beginArray();
        for (std::size_t p = 1; p <= T.NrPagini; ++p)
            j.value(static_cast<int>(T.LegPePagina[p]));
        j.endArray().endObject();
        return j.str();
    }

    void text() const {
        const ConnectionTable& T = *tabela;
        std::printf("%s - %s, %s: %d connection%s, %u page%s\n", nume(drum->GaraPlecare).c_str(),
                    nume(drum->GaraSosire).c_str(), formatIsoDate(optiuni.DataCalatoriei).c_str(),
                    T.NrLegaturi, T.NrLegaturi == 1 ? "" : "s", T.NrPagini,
                    T.NrPagini == 1 ? "" : "s");
        if (T.NrLegaturi == 0) {
            std::printf("no connections\n");
            if (!stare.DoarDeLa.empty())
                std::printf("the train journey can only start at %s\n", stare.DoarDeLa.c_str());
            else if (!stare.DoarPanaLa.empty())
                std::printf("the train journey can only end at %s\n", stare.DoarPanaLa.c_str());
        }
        int n = 0;
        for (std::size_t pagina = 1; pagina <= T.NrPagini && n < T.NrLegaturi; ++pagina) {
            if (T.NrPagini > 1) std::printf("-- page %zu --\n", pagina);
            for (int k = 0; k < T.LegPePagina[pagina] && n < T.NrLegaturi; ++k, ++n) {
                const TLegatura& l = T.Legaturi[static_cast<std::size_t>(n)];
                for (std::size_t p = 1; p <= kPozitiiLegatura && l.LegGari[p] != 0; ++p) {
                    char numar[16] = "    ";
                    if (p == 1)
                        std::snprintf(numar, sizeof numar, "%3d%c", n + 1,
                                      T.LegaturaOptima == n + 1 ? '*' : ' ');
                    std::printf("%s %-25s %-13s %s %s\n", numar, nume(l.LegGari[p]).c_str(),
                                l.LegTrenuri[p].c_str(), p % 2 == 1 ? "dep." : "arr.",
                                hhmm(l.LegOre[p]).c_str());
                }
                const auto timpi = TimpiLegatura(l);
                const int durata = timpi.TimpMers + timpi.TimpAsteptare;
                std::printf("     %d km, %d h %02d min, 2nd class %.2f lei, 1st class %.2f lei\n",
                            kmLegatura(l), durata / 60, durata % 60,
                            static_cast<double>(T.PretCl2[static_cast<std::size_t>(n)]),
                            static_cast<double>(T.PretCl1[static_cast<std::size_t>(n)]));
            }
        }
    }

    // Writes connection `numar` (1-based; 0 = the best) as an iCalendar file;
    // an error text when there is no such connection or the file cannot be written.
    std::string saveCalendar(const std::string& file, int number) {
        ConnectionTable& T = *tabela;
        if (number == 0) number = T.LegaturaOptima;
        if (number < 1 || number > T.NrLegaturi)
            return "--select: there is no connection " + std::to_string(number) + " (" +
                   std::to_string(T.NrLegaturi) + " found)";
        const CalendarConnection c =
            calendarConnection(T, number, data.retea, data.Preturi, optiuni.DataCalatoriei);
        const std::string icsText =
            connectionIcs(c, CalendarSettings{true, static_cast<std::int64_t>(std::time(nullptr))});
        const std::vector<std::uint8_t> bytes(icsText.begin(), icsText.end());
        if (const auto failure = writeFileAtomic(file, bytes))
            return "cannot write " + file + ": " + failure->message;
        std::fprintf(stderr, "kalvinor-cli connections: connection %d saved to %s (%zu events)\n",
                     number, file.c_str(), c.legs.size());
        return {};
    }
};

std::string jsonEroare(const std::string& mesaj) {
    JsonWriter j;
    j.beginObject().field("error", mesaj).endObject();
    return j.str();
}

// Splits "FROM<TAB>TO<TAB>YYYY-MM-DD"; false when the line has another form.
bool desparteInterogarea(std::string linie, std::string& deLa, std::string& panaLa, TDate& data) {
    if (!linie.empty() && linie.back() == '\r') linie.pop_back();
    const auto t1 = linie.find('\t');
    const auto t2 = t1 == std::string::npos ? t1 : linie.find('\t', t1 + 1);
    if (t2 == std::string::npos || linie.find('\t', t2 + 1) != std::string::npos) return false;
    deLa = linie.substr(0, t1);
    panaLa = linie.substr(t1 + 1, t2 - t1 - 1);
    const auto d = parseIsoDate(linie.substr(t2 + 1));
    if (!d) return false;
    data = *d;
    return true;
}

} // namespace

int runConnections(const Args& args) {
    std::string eroare;
    const auto o = parseCliOptions(args, eroare, {"return"});
    Setari setari;
    if (o) eroare = citesteSetari(*o, setari);
    if (!o || !eroare.empty()) {
        std::fprintf(stderr, "kalvinor-cli connections: %s\n%s", eroare.c_str(), kUsage);
        return 2;
    }
    static const char* const kCunoscute[] = {"from",   "to",     "via",     "date",  "after",
                                             "before", "wait",   "changes", "count", "ranks",
                                             "return", "screen", "batch",   "ics",   "select"};
    for (const auto& [nume, valoare] : o->values)
        if (std::find(std::begin(kCunoscute), std::end(kCunoscute), nume) == std::end(kCunoscute)) {
            std::fprintf(stderr, "kalvinor-cli connections: unknown option --%s\n%s", nume.c_str(),
                         kUsage);
            return 2;
        }
    const auto lot = o->get("batch");
    const bool relatieData = o->has("from") && o->has("to");
    if (!o->positional.empty() || (lot && (o->has("from") || o->has("to") || setari.dataData)) ||
        (!lot && !relatieData) || (lot && o->has("ics")) || (o->has("select") && !o->has("ics"))) {
        std::fputs(kUsage, stderr);
        return 2;
    }

    int selectie = 0;
    if (const auto n = o->getInt("select", eroare); n || !eroare.empty()) {
        if (!n || *n < 1 || *n > static_cast<long>(kNrLegaturi)) {
            std::fprintf(stderr,
                         "kalvinor-cli connections: --select: a connection number from 1\n%s",
                         kUsage);
            return 2;
        }
        selectie = static_cast<int>(*n);
    }

    auto data = std::make_unique<LoadedData>();
    StartupOptions so;
    so.CaleDate = o->dataDir;
    const TDate azi = o->todayOrClock();
    so.today = [azi] { return azi; };
    so.screenWidth = setari.latime;
    so.screenHeight = setari.inaltime;
    const StartupReport raport = runStartup(*data, so);
    if (raport.error) {
        std::fprintf(stderr, "kalvinor-cli: %s\n", raport.error->text().c_str());
        return 1;
    }
    if (!setari.dataData) setari.optiuni.DataCalatoriei = data->DataCalatoriei;
    auto cautare = std::make_unique<Cautare>(*data);

    if (!lot) {
        const std::string mesaj =
            cautare->ruleaza(setari, *o->get("from"), *o->get("to"), setari.optiuni.DataCalatoriei);
        if (!mesaj.empty()) {
            std::fprintf(stderr, "kalvinor-cli connections: %s\n", mesaj.c_str());
            return 1;
        }
        if (o->json)
            std::printf("%s\n", cautare->json().c_str());
        else
            cautare->text();
        if (const auto ics = o->get("ics")) {
            const std::string icsError = cautare->saveCalendar(*ics, selectie);
            if (!icsError.empty()) {
                std::fprintf(stderr, "kalvinor-cli connections: %s\n", icsError.c_str());
                return 1;
            }
        }
        return 0;
    }

    std::ifstream fisier(*lot);
    if (!fisier) {
        std::fprintf(stderr, "kalvinor-cli connections: cannot read %s\n", lot->c_str());
        return 1;
    }
    std::string linie;
    for (long nr = 1; std::getline(fisier, linie); ++nr) {
        if (linie.empty() || linie == "\r") continue;
        std::string deLa, panaLa;
        TDate dataCalatoriei = 0;
        std::string rezultat;
        if (!desparteInterogarea(linie, deLa, panaLa, dataCalatoriei)) {
            rezultat =
                jsonEroare("line " + std::to_string(nr) + ": expected FROM<TAB>TO<TAB>YYYY-MM-DD");
        } else {
            const std::string mesaj = cautare->ruleaza(setari, deLa, panaLa, dataCalatoriei);
            rezultat = mesaj.empty() ? cautare->json() : jsonEroare(mesaj);
        }
        std::printf("%s\n", rezultat.c_str());
    }
    return 0;
}

} // namespace kalvinor::cli
