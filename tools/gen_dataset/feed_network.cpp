/*
 * Builds stations and links from a GTFS feed alone. deriveNetworkFromFeed first counts, for each
 * stop, the trips calling there. It then turns each called stop that has coordinates and a name
 * into a station with a comma-below spelling and an ASCII spelling. Next it makes a link for every
 * pair of stops that follow each other in some trip. A link also counts as adjacent only when no
 * trip passes that pair with stops in between. Finally it attaches the built-in border and coast
 * outlines.
 */
#include "gen_dataset/feed_network.h"

#include "gen_dataset/builtin_outlines.h"
#include "gen_dataset/projection.h"
#include "gen_dataset/station_naming.h"

#include <map>
#include <set>

namespace kalvinor::gen {

namespace {

// Maps one UTF-16 unit to one ASCII character. Units below 0x80 pass unchanged, a listed accented
// Latin letter becomes its base letter, and anything else becomes '?'. The table is built once, on
// the first call.
char asciiOf(char16_t c) {
    if (c < 0x80) return static_cast<char>(c);
    static const std::map<char16_t, char> table = [] {
        std::map<char16_t, char> t;
        const auto add = [&](std::u16string_view letters, char base) {
            for (char16_t l : letters)
                t[l] = base;
        };
        add(u"àáâãäåāăą", 'a');
        add(u"ÀÁÂÃÄÅĀĂĄ", 'A');
        add(u"çćĉċč", 'c');
        add(u"ÇĆĈĊČ", 'C');
        add(u"ďđ", 'd');
        add(u"ĎĐ", 'D');
        add(u"èéêëēĕėęě", 'e');
        add(u"ÈÉÊËĒĔĖĘĚ", 'E');
        add(u"ĝğġģ", 'g');
        add(u"ĜĞĠĢ", 'G');
        add(u"ìíîïĩīĭįı", 'i');
        add(u"ÌÍÎÏĨĪĬĮİ", 'I');
        add(u"ĺļľŀł", 'l');
        add(u"ĹĻĽĿŁ", 'L');
        add(u"ñńņň", 'n');
        add(u"ÑŃŅŇ", 'N');
        add(u"òóôõöøōŏő", 'o');
        add(u"ÒÓÔÕÖØŌŎŐ", 'O');
        add(u"ŕŗř", 'r');
        add(u"ŔŖŘ", 'R');
        add(u"śŝşšș", 's');
        add(u"ŚŜŞŠȘ", 'S');
        add(u"ţťŧț", 't');
        add(u"ŢŤŦȚ", 'T');
        add(u"ùúûüũūŭůűų", 'u');
        add(u"ÙÚÛÜŨŪŬŮŰŲ", 'U');
        add(u"ýÿ", 'y');
        add(u"ÝŸ", 'Y');
        add(u"źżž", 'z');
        add(u"ŹŻŽ", 'Z');
        return t;
    }();
    const auto it = table.find(c);
    return it == table.end() ? '?' : it->second;
}

} // namespace

std::string withCommaBelow(std::string_view utf8) {
    std::u16string w = utf8ToUtf16(utf8);
    for (char16_t& c : w) {
        // Only the four cedilla forms change; letters that already carry a comma below pass
        // through as they are.
        if (c == u'ş') c = u'ș';
        if (c == u'Ş') c = u'Ș';
        if (c == u'ţ') c = u'ț';
        if (c == u'Ţ') c = u'Ț';
    }
    return utf16ToUtf8(w);
}

std::string asciiLetters(std::string_view utf8) {
    std::string out;
    for (char16_t c : utf8ToUtf16(utf8))
        out += asciiOf(c);
    return out;
}

void deriveNetworkFromFeed(SourceData& data, GenReport& report) {
    std::map<std::string, int> calls; // trips calling at each stop
    for (const auto& t : data.trips) {
        // Collecting the stops in a set first means a trip that calls twice at the same stop
        // counts once for it.
        std::set<std::string> ids;
        for (const auto& st : t.stops)
            ids.insert(st.stopId);
        for (const auto& id : ids)
            ++calls[id];
    }
    std::map<std::string, GeoPoint> where;
    int withoutPlace = 0, withoutName = 0;
    for (const FeedStop& f : data.feedStops) {
        const auto n = calls.find(f.id);
        // Stops that no trip calls at are dropped without being counted in the warning.
        if (n == calls.end()) continue;
        // A stop at exactly latitude 0 and longitude 0 is taken as having no coordinates.
        if (f.lat == 0 && f.lon == 0) {
            ++withoutPlace;
            continue;
        }
        if (f.name.find_first_not_of(' ') == std::string::npos) {
            ++withoutName;
            continue;
        }
        SourceStation s;
        s.code = f.id;
        s.nameComma = withCommaBelow(f.name);
        s.nameAscii = asciiLetters(f.name);
        s.lat = f.lat;
        s.lon = f.lon;
        s.inFeed = true;
        s.trainsStopping = n->second;
        where[f.id] = {f.lon, f.lat};
        data.stations.push_back(std::move(s));
    }
    if (withoutPlace || withoutName)
        report.warn("stops left out (their trips too): " + std::to_string(withoutPlace) +
                    " without coordinates, " + std::to_string(withoutName) + " without a name");

    // Consecutive stops, and the pairs a trip passes with stops in between.
    struct Pair {
        int trains = 0;
    };
    std::map<std::pair<std::string, std::string>, Pair> consecutive;
    std::set<std::pair<std::string, std::string>> passed;
    // Each pair is stored with the smaller id first, so trips running A→B and B→A count toward the
    // same link.
    const auto key = [](const std::string& a, const std::string& b) {
        return a < b ? std::make_pair(a, b) : std::make_pair(b, a);
    };
    for (const auto& t : data.trips) {
        for (std::size_t i = 0; i + 1 < t.stops.size(); ++i) {
            const auto& a = t.stops[i].stopId;
            const auto& b = t.stops[i + 1].stopId;
            // A stop repeated back to back is not a link to itself.
            if (a != b) ++consecutive[key(a, b)].trains;
            // For trip1 A, B, C and trip2 A, C, the pair A–C is consecutive (from trip2) but also
            // passed (from trip1). It therefore goes only into allLinks, not into adjacentLinks.
            for (std::size_t j = i + 2; j < t.stops.size(); ++j)
                if (t.stops[j].stopId != a) passed.insert(key(a, t.stops[j].stopId));
        }
    }
    for (const auto& [k, p] : consecutive) {
        const auto a = where.find(k.first), b = where.find(k.second);
        // Pairs touching a stop left out above, for lack of a place or a name, get no link.
        if (a == where.end() || b == where.end()) continue;
        // Length is the straight line times 1.05: 40 km apart gives 42 km. The train count is the
        // number of times the pair was consecutive across all trips.
        SourceLink l{k.first, k.second, distanceKm(a->second, b->second) * 1.05, p.trains};
        data.allLinks.push_back(l);
        if (!passed.count(k)) data.adjacentLinks.push_back(l);
    }
    data.border = builtinBorder();
    data.seaCoast = builtinSeaCoast();
    report.note("network from the feed alone: " + std::to_string(data.stations.size()) +
                " stations, " + std::to_string(data.adjacentLinks.size()) +
                " links between neighbours (km: the straight line x 1.05)");
}

} // namespace kalvinor::gen
