/*
 * Builds the colour-digit-prefixed lines of the right panel for a connection, a single train or a
 * transfer, and records which train and end stations the route sketch should use. Calcul_trenuri
 * and Calcul_tren clear the buffer and let a Description append titles, wrapped routes, messages
 * and separators to it through a reference. They then call fitLines to break any line that is
 * still too wide, and finish to set the page count and the scroll bar. All widths come from the
 * context's measuring function, so the wrapping depends on it and on LatimeText.
 */
#include "core/results/train_information.h"

#include "core/data/indices.h"
#include "core/results/interface_words.h"
#include "core/results/panel_page.h"
#include "core/results/train_category.h"
#include "core/results/unicode_text.h"
#include "core/routing/journey_times.h"

#include <algorithm>

namespace kalvinor {

namespace {

// An empty black line: colour digit 0 followed by blanks.
constexpr std::u16string_view kEmptyLine = u"0  ";

// A single colour-digit character; d must be 0..9 for the result to be a digit.
std::u16string digit(int d) {
    return std::u16string(1, static_cast<char16_t>(u'0' + d));
}

// Appends to the panel's line vector, which it holds by reference. It must not outlive that
// PanelInformation, and every line it adds lands after what the caller has already pushed.
class Description {
  public:
    Description(const InformationContext& context, std::vector<std::u16string>& lines)
        : ctx_(context), lines_(lines) {}

    // One train of a connection: title, route, a blank line, messages and a separator, all in the
    // train's category colour.
    void trainInConnection(const TTren& train) {
        const TrainCategory cat = trainCategory(train.Nume.view());
        title(train, cat, true);
        routeText(train, cat.digit);
        lines_.emplace_back(kEmptyLine);
        messages(train, cat.digit);
        lines_.emplace_back(kSeparator);
    }

    // inConnection only changes the spacing of the English ending, "  is  :" against " is :".
    // Names that isTransfer accepts get a fixed title without the train name.
    void title(const TTren& train, const TrainCategory& cat, bool inConnection) {
        const std::u16string d = digit(cat.digit);
        const std::u16string name = fromBytesLatin1(train.Nume.view());
        if (ctx_.Engleza) {
            if (isTransfer(train.Nume.view()))
                lines_.push_back(d + u"Transfer on the route :");
            else
                lines_.push_back(d + u"The route of the " + std::u16string(cat.word) + u"train " +
                                 name + (inConnection ? u"  is  :" : u" is :"));
        } else {
            if (isTransfer(train.Nume.view()))
                lines_.push_back(d + u"Transbordare pe traseul :");
            else
                lines_.push_back(d + u"Trenul " + std::u16string(cat.word) + u"  " + name + u" " +
                                 std::u16string(Cuvinte[8]) + u" pe traseul :");
        }
    }

    // Route of the relation stations wrapped at LatimeText; adds every full line
    // and returns the last one, still open. A name joins the line when the line
    // with it and the "-" that may follow still fits, so a full line, which ends
    // in "-", is never wider than the panel.
    std::u16string openRoute(const TTren& train, int trainDigit, bool transfer) {
        const std::u16string d = digit(trainDigit);
        std::u16string current = atCapitals(name(train.Relatie[0]));
        // A non-transfer relation whose first station name contains NORD, and whose departure at
        // the first stop is 0, is shown starting from BUCURESTI BASARAB.
        if (!transfer && current.find(u"NORD") != std::u16string::npos && train.Plecari[0] == 0)
            current = u"BUCURESTI BASARAB";
        for (std::size_t r = 1; r < train.Relatie.size(); ++r) {
            // Zero entries are unused relation slots; they are skipped and do not end the route.
            if (train.Relatie[r] == 0) continue;
            const std::u16string upper = atCapitals(name(train.Relatie[r]));
            // The candidate is measured with the digit and a trailing "-". With LatimeText 485, a
            // candidate measuring exactly 485 already starts a new line.
            if (width(d + current + u"-" + upper + u"-") < ctx_.LatimeText) {
                current += u"-" + upper;
            } else {
                lines_.push_back(d + current + u"-");
                // A transfer continues on the new line with the name as stored rather than
                // capitalised; only its first name went through atCapitals above.
                current = transfer ? name(train.Relatie[r]) : upper;
            }
        }
        return current;
    }

    void routeText(const TTren& train, int trainDigit) {
        // The open last line that openRoute returns is added here, so the route's final line ends
        // without "-".
        lines_.push_back(digit(trainDigit) + openRoute(train, trainDigit, false));
    }

    // Each message on as many lines as the width needs (see breakLines).
    void messages(const TTren& train, int trainDigit) {
        const std::u16string d = digit(trainDigit);
        for (std::uint16_t m : train.MesajeTren) {
            // Message index 0 and indices past the end of Mesaje are skipped.
            if (m == 0 || m >= ctx_.timetable->Mesaje.size()) continue;
            for (std::u16string& line :
                 breakLines(d, fromBytesLatin1(ctx_.timetable->Mesaje[m].view())))
                lines_.push_back(std::move(line));
        }
    }

    // d + text on lines narrower than LatimeText: each takes the longest start
    // of what is left that fits, cut after its last blank when it has one (so
    // dates and words stay whole), else between characters; a line holds at
    // least one character, so a text never runs on without end.
    std::vector<std::u16string> breakLines(const std::u16string& d,
                                           std::u16string_view text) const {
        std::vector<std::u16string> lines;
        while (!text.empty()) {
            // n starts at 1, so a single character wider than the panel is still emitted and the
            // loop always advances.
            std::size_t n = 1;
            // Grows n while the first n+1 characters still fit. For "ab cde", where "ab c" fits
            // and "ab cd" does not, the loop stops at n = 4, and the blank cut below turns that
            // into n = 3.
            while (n < text.size() &&
                   width(d + std::u16string(text.substr(0, n + 1))) < ctx_.LatimeText)
                ++n;
            if (n < text.size()) {
                // The search looks one character past the fitting part, so a blank right after it
                // also counts. A blank at position 0 is ignored, so the cut never yields an empty
                // piece.
                const std::size_t blank = text.substr(0, n + 1).find_last_of(u' ');
                if (blank != std::u16string_view::npos && blank > 0) n = blank + 1;
            }
            std::u16string line(text.substr(0, n));
            // The blanks up to the cut were consumed with the piece, so the next line starts at a
            // word; only the shown copy is trimmed.
            while (line.size() > 1 && line.back() == u' ')
                line.pop_back();
            lines.push_back(d + line);
            text.remove_prefix(n);
        }
        return lines;
    }

    // A line wider than the panel that no rule above has fitted (a header, a
    // title, a fixed text): its leading blanks go first, since they only centre
    // it, then it is broken as breakLines breaks messages. Separators and
    // timetable lines (drawn in columns) stay as they are.
    void fitLines(bool Engleza) {
        std::vector<std::u16string> fitted;
        for (std::u16string& line : lines_) {
            // line.substr(1) drops the colour digit before isTimetableLine sees the text.
            if (line.size() < 2 || line[1] == u'_' || isTimetableLine(line.substr(1), Engleza) ||
                width(line) < ctx_.LatimeText) {
                fitted.push_back(std::move(line));
                continue;
            }
            const std::u16string d = line.substr(0, 1);
            std::u16string text = line.substr(1);
            // Leading blanks are removed only while the line is still too wide, so a header that
            // fits after losing some of them keeps the rest of its centring.
            while (!text.empty() && text.front() == u' ' && width(d + text) >= ctx_.LatimeText)
                text.erase(0, 1);
            for (std::u16string& piece : breakLines(d, text))
                fitted.push_back(std::move(piece));
        }
        // Replaces the whole buffer through the reference, so the caller's PanelInformation holds
        // the fitted lines.
        lines_ = std::move(fitted);
    }

    // A station index beyond NumeGariW gives an empty name instead of reading past the vector.
    std::u16string name(std::uint32_t station) const {
        const auto& name = ctx_.network->NumeGariW;
        return station < name.size() ? name[station] : std::u16string();
    }

  private:
    // Without a measuring function every width is 0, so nothing wraps and breakLines puts each
    // whole text on a single line.
    int width(const std::u16string& text) const { return ctx_.width ? ctx_.width(text) : 0; }

    const InformationContext& ctx_;
    std::vector<std::u16string>& lines_;
};

void finish(PanelInformation& panel) {
    // For example, 16 lines give 1 page and 17 lines give (17 + 13) / 14 = 2 pages.
    panel.NrPaginiDreapta = rightPageCount(panel.lines.size());
    // The right scroll bar appears only when there are at least two pages.
    panel.BaraDreapta = panel.NrPaginiDreapta >= 2;
}

std::u16string informationHeader(bool Engleza, std::u16string_view en, std::u16string_view roSpaces,
                                 std::u16string_view ro) {
    if (Engleza) return std::u16string(en);
    // Romanian headers put Cuvinte[7] between the centring blanks and the rest of the text.
    return std::u16string(roSpaces) + std::u16string(Cuvinte[7]) + std::u16string(ro);
}

void transfers(const InformationContext& ctx, std::string_view t, PanelInformation& panel,
               Description& description) {
    const Timetable& timetable = *ctx.timetable;
    // The count is bounded by both NrTrenuri and the vector size, whose index 0 is not a train, so
    // a NrTrenuri larger than the vector cannot read past its end.
    const int trainCount =
        std::min<int>(timetable.NrTrenuri, static_cast<int>(timetable.Trenuri.size()) - 1);
    for (int i = 1; i <= trainCount; ++i) {
        const TTren& train = timetable.Trenuri[static_cast<std::size_t>(i)];
        // Every train with this exact name adds its own block, so TrenSchita and the end stations
        // end up taken from the last match.
        if (train.Nume.view() != t) continue;
        panel.TrenSchita = static_cast<std::uint16_t>(i);
        panel.lines.push_back(
            ctx.Engleza ? u"0You have to transfer with a vehicle (Taxi, Pedestrian) between :"
                        : u"0Transbordare cu alte mijloace (Taxi, Pe jos, etc.) între garile :");
        // openRoute has already pushed the full route lines into panel.lines; only the open last
        // line comes back, and the duration is appended to it.
        const std::u16string current = description.openRoute(train, kBlack, true);
        // A transfer that ends after midnight ends on the next day.
        std::int32_t minute = std::int32_t{train.Plecari[1]} - std::int32_t{train.Plecari[0]};
        // For example, a first departure of 1430 and a second of 10 give -1420; adding a day of
        // 1440 minutes gives 20.
        if (minute < 0) minute += kMinutesPerDay;
        // Hours and minutes are padded to two digits, so 65 minutes gives 01:05.
        std::u16string hh = textNumber(minute / 60), mm = textNumber(minute % 60);
        if (hh.size() < 2) hh.insert(hh.begin(), u'0');
        if (mm.size() < 2) mm.insert(mm.begin(), u'0');
        panel.lines.push_back(u"0" + current + (ctx.Engleza ? u" in " : u" în circa ") + hh + u":" +
                              mm + (ctx.Engleza ? u" hours" : u" h"));
        panel.lines.emplace_back(kEmptyLine);
        // A transfer's end stations come from its first two Gari entries.
        panel.PrimaGaraTren = train.Gari[0];
        panel.UltimaGaraTren = train.Gari[1];
    }
}

// First stop in purple with its departure, middle stops in the train's colour with arrival and
// departure, and the last stop in purple with its arrival. The first and last stations shown are
// recorded for the sketch.
void timetableLines(const InformationContext& ctx, const TTren& train, int d,
                    PanelInformation& panel, const Description& description) {
    const bool en = ctx.Engleza;
    auto& lines = panel.lines;
    lines.push_back(
        en ? u"0     Station                                       Arrival            -   Departure"
           : u"0     Gara                                          Ora sosire       -   plecare");
    std::size_t k = 0;
    // k counts the stops up to the first zero station, or all of Gari when none is zero.
    while (k < train.Gari.size() && train.Gari[k] != 0)
        ++k;
    // i is the 1-based stop number; the record's arrays are 0-based.
    auto G = [&](std::size_t i) { return train.Gari[i - 1]; };
    auto S = [&](std::size_t i) { return timeText(train.Sosiri[i - 1]); };
    auto P = [&](std::size_t i) { return train.Plecari[i - 1]; };
    const std::u16string pl = en ? u"       dep. " : u"       pl. ";
    const std::u16string sos = en ? u"      arr. " : u"      sos. ";
    for (std::size_t i = 1; i <= k; ++i) {
        // A departure of 0 at the first stop makes the second stop the departure row; the i == 2
        // branch below then adds nothing for it.
        if (P(i) == 0 && i == 1) {
            // Shown from its second stop (index 1 exists: the arrays hold 105 stops).
            lines.push_back(u"7     " + description.name(G(2)) + pl + timeText(P(2)));
            panel.PrimaGaraTren = G(2);
        } else if (P(i) == 0) {
            lines.pop_back();
            lines.push_back(u"7     " + description.name(G(i - 1)) + sos + S(i - 1));
            panel.UltimaGaraTren = G(i - 1);
        } else if (i == 2 && P(1) == 0) {
            // Already the first row.
        } else if (i == 1) {
            lines.push_back(u"7     " + description.name(G(1)) +
                            (en ? u"       dep." : u"       pl. ") + timeText(P(1)));
            panel.PrimaGaraTren = G(1);
        } else if (i == k) {
            lines.push_back(u"7     " + description.name(G(k)) + sos + S(k));
            panel.UltimaGaraTren = G(k);
        } else {
            // Middle stops use the train's colour digit d, while the end rows stay purple (7).
            lines.push_back(digit(d) + u"     " + description.name(G(i)) +
                            (en ? u"    arr. " : u"    sos. ") + S(i) +
                            (en ? u" -  dep. " : u" -  pl. ") + timeText(P(i)));
            panel.UltimaGaraTren = G(i);
        }
    }
}

} // namespace

// Up to 16 lines fit on one page; beyond that each page holds kLinesPerPage lines, rounded up.
std::int32_t rightPageCount(std::size_t lines) {
    if (lines <= 16) return 1;
    return static_cast<std::int32_t>((lines + kLinesPerPage - 1) / kLinesPerPage);
}

std::int32_t TimpMinim(const ConnectionTable& table) {
    // LegaturaOptima is 1-based; 0, or a number beyond NrLegaturi or the vector, gives 0 minutes.
    const std::int32_t n = table.LegaturaOptima;
    if (n < 1 || n > table.NrLegaturi || static_cast<std::size_t>(n) > table.Legaturi.size())
        return 0;
    const ConnectionTimes t = TimpiLegatura(table.Legaturi[static_cast<std::size_t>(n - 1)]);
    return t.total().value;
}

std::uint16_t findTrain(const Timetable& timetable, std::string_view name) {
    const int trainCount =
        std::min<int>(timetable.NrTrenuri, static_cast<int>(timetable.Trenuri.size()) - 1);
    // Index 0 is skipped and the first match wins, so duplicate names resolve to the lowest index.
    for (int i = 1; i <= trainCount; ++i)
        if (timetable.Trenuri[static_cast<std::size_t>(i)].Nume.view() == name)
            return static_cast<std::uint16_t>(i);
    return 0;
}

void Calcul_trenuri(const InformationContext& ctx, const ConnectionTable& table, std::int32_t n,
                    std::int32_t minTime, bool ModInformatii, PanelInformation& panel) {
    panel.lines.clear();
    Description description(ctx, panel.lines);
    if (!ModInformatii) {
        // The best-connection header needs n to equal a non-zero LegaturaOptima. Otherwise the
        // general header appears only when some best connection exists, and with none there is
        // neither a header nor a separator.
        const bool best = n == table.LegaturaOptima && n != 0;
        if (best) {
            const std::u16string duration =
                u" (" + textNumber(minTime / 60) + u" h " + textNumber(minTime % 60) + u" min.)";
            panel.lines.push_back(
                ctx.Engleza
                    ? u"0                    THE BEST CONNECTION IS No " + textNumber(n) + duration
                    : u"0                    " + std::u16string(Cuvinte[10]) +
                          std::u16string(Cuvinte[9]) + u" ESTE Nr. " + textNumber(n) + duration);
        } else if (table.LegaturaOptima != 0) {
            panel.lines.push_back(
                ctx.Engleza ? u"0          INFORMATIONS ABOUT THE CONNECTION No " + textNumber(n)
                            : u"0                   " + std::u16string(Cuvinte[7]) +
                                  u" DESPRE LEGATURA Nr. " + textNumber(n));
        }
        if (best || table.LegaturaOptima != 0) panel.lines.emplace_back(kSeparator);
    }
    // Connection n lives at index n - 1; a number outside the table describes no trains.
    if (n >= 1 && n <= table.NrLegaturi && static_cast<std::size_t>(n) <= table.Legaturi.size()) {
        const TLegatura& leg = table.Legaturi[static_cast<std::size_t>(n - 1)];
        // Only the odd LegTrenuri slots 1, 3, ..., 13 are read as train names; empty slots and
        // names that findTrain does not know are skipped.
        for (std::size_t s = 1; s <= 13; s += 2) {
            if (leg.LegTrenuri[s].empty()) continue;
            const std::uint16_t t = findTrain(*ctx.timetable, leg.LegTrenuri[s]);
            if (t != 0) description.trainInConnection(ctx.timetable->Trenuri[t]);
        }
    }
    // fitLines runs after all the content is in place, so headers and titles wider than the panel
    // are broken as well.
    description.fitLines(ctx.Engleza);
    finish(panel);
}

bool Calcul_tren(const InformationContext& ctx, std::string_view t, PanelInformation& panel) {
    const std::uint16_t index = findTrain(*ctx.timetable, t);
    // Returning before the clear leaves the panel untouched for an unknown name.
    if (index == 0) return false;
    panel.lines.clear();
    // A transfer keeps colour code 0; a train sets it from its category below.
    panel.CodCuloare = 0;
    Description description(ctx, panel.lines);
    const std::u16string name = fromBytesLatin1(t);
    if (isTransfer(t)) {
        panel.lines.push_back(
            informationHeader(ctx.Engleza, u"0                        INFORMATIONS ABOUT TRANSFER",
                              u"0                         ", u" DESPRE TRANSFER"));
        panel.lines.emplace_back(kSeparator);
        // transfers sets TrenSchita and the end stations itself, once for each train of that name.
        transfers(ctx, t, panel, description);
    } else {
        panel.lines.push_back(informationHeader(
            ctx.Engleza, u"0                     INFORMATIONS ABOUT THE TRAIN " + name,
            u"0                     ", u" DESPRE TRENUL " + name));
        panel.lines.emplace_back(kSeparator);
        const TTren& train = ctx.timetable->Trenuri[index];
        panel.TrenSchita = index;
        const TrainCategory cat = trainCategory(train.Nume.view());
        panel.CodCuloare = cat.digit;
        description.title(train, cat, false);
        description.routeText(train, cat.digit);
        panel.lines.emplace_back(kEmptyLine);
        description.messages(train, cat.digit);
        panel.lines.emplace_back(kSeparator);
        // The timetable follows the separator and sets PrimaGaraTren and UltimaGaraTren from the
        // stops it shows.
        timetableLines(ctx, train, cat.digit, panel, description);
    }
    description.fitLines(ctx.Engleza);
    finish(panel);
    return true;
}

} // namespace kalvinor
