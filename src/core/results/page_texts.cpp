#include "core/results/page_texts.h"

#include "core/data/calendar.h"
#include "core/data/train_record.h"
#include "core/results/interface_words.h"
#include "core/results/unicode_text.h"

#include <array>
#include <cstdio>

namespace kalvinor {

namespace {

std::u16string ascii(std::string_view s) {
    return std::u16string(s.begin(), s.end());
}

} // namespace

std::u16string textPret(double lei, bool Engleza) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%7.2f", lei);
    std::string s = buf;
    if (Engleza) return ascii(s);
    const std::size_t punct = s.find('.');
    if (punct == std::string::npos) return ascii(s); // inf or nan: nothing to localise
    s[punct] = ',';
    // Digits before the comma, leading blanks and sign left out.
    std::size_t inceput = s.find_first_of("0123456789");
    if (inceput != std::string::npos && inceput < punct && punct - inceput > 3)
        s.insert(punct - 3, 1, '.');
    return ascii(s);
}

std::u16string textPretClasa2(double lei, bool Engleza) {
    if (Engleza) return u"Full price 2nd Class:" + textPret(lei, true) + u" Lei";
    return std::u16string(Cuvinte[4]) + u" Clasa 2:" + textPret(lei, false) + u" Lei";
}

std::u16string textPretClasa1(double lei, bool Engleza) {
    if (Engleza) return u"Full price 1st  Class:" + textPret(lei, true) + u" Lei";
    return std::u16string(Cuvinte[4]) + u" Clasa 1:" + textPret(lei, false) + u" Lei";
}

std::u16string textDistanta(std::int32_t km, bool Engleza) {
    return (Engleza ? std::u16string(u"Distance  : ") : std::u16string(Cuvinte[5])) +
           numarText(km) + u" Km";
}

std::u16string textDurata(std::int32_t minute, bool Engleza) {
    const std::int32_t h = minute / 60, mm = minute % 60;
    std::u16string text = Engleza ? std::u16string(u"Travel time :") : std::u16string(Cuvinte[6]);
    text += u" " + numarText(h) + u" h ";
    if (mm < 10) text += u'0';
    return text + numarText(mm) + u" min";
}

std::u16string ordinalPagina(int pagina) {
    switch (pagina) {
    case 1:
        return u"1st";
    case 2:
        return u"2nd";
    case 3:
        return u"3rd";
    default:
        return numarText(pagina) + u"th";
    }
}

std::u16string textSubsol(int pagina, bool continua, bool Engleza) {
    if (!Engleza) {
        const std::u16string inceput = u"Pagina " + numarText(pagina);
        return continua ? inceput + u" LISTA" + std::u16string(Cuvinte[1]) + u" !"
                        : inceput + u"  " + std::u16string(Cuvinte[3]);
    }
    // From page 4 on the program writes two blanks before the dash.
    const std::u16string pag = ordinalPagina(pagina) + (pagina <= 3 ? u" Page - " : u" Page  - ");
    return pag + (continua ? u"The List Continues !" : u"END  OF  LIST  !");
}

std::u16string textAntetLista(bool Engleza) {
    return Engleza ? u"The List with " : u"LISTA  cu ";
}

std::u16string textAntetNumar(int NrLegaturi, bool Engleza) {
    return numarText(NrLegaturi) +
           (Engleza ? std::u16string(u" connections ") : std::u16string(Cuvinte[0]));
}

std::u16string textAntetData(std::u16string_view data, bool Engleza) {
    return (Engleza ? std::u16string(u"from ") : std::u16string(u"din  ")) + std::u16string(data);
}

std::u16string textDataScurta(TDate data) {
    const DataCalendaristica d = ymdFromDate(data);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.zi, d.luna, d.an);
    return ascii(buf);
}

bool inPerioadaValabilitate(TDate data, TDate ValabilDeLa, TDate ValabilPanaLa) {
    const std::int32_t zi = ziIntreaga(data);
    return zi >= ziIntreaga(ValabilDeLa) && zi <= ziIntreaga(ValabilPanaLa);
}

std::u16string textFaraLegaturi(bool Engleza) {
    return Engleza ? u"    NO CONNECTIONS !" : u"NU EXISTA LEGATURI, VEZI OPTIUNI !";
}

std::u16string textInAfaraValabilitatii(bool Engleza) {
    return Engleza ? u"  OUT OF VALIDITY !" : u"IN AFARA PERIOADEI DE VALABILITATE !";
}

std::u16string textDoarDeLa(std::string_view gara) {
    return u"SE POT CALCULA LEGATURI DOAR DE LA GARA   -" + dinOctetiLatin1(gara) + u"-";
}

std::u16string textDoarPanaLa(std::string_view gara) {
    return u"SE POT CALCULA LEGATURI DOAR PANA LA GARA   -" + dinOctetiLatin1(gara) + u"-";
}

std::u16string numeAfisatTren(std::string_view nume) {
    if (esteTransbordare(nume)) return u"Transfer";
    if (nume.size() > 8 && nume.substr(0, 2) == "PM") {
        const std::size_t plus = nume.find('+');
        if (plus != std::string_view::npos) return dinOctetiLatin1(nume.substr(0, plus));
    }
    return dinOctetiLatin1(nume);
}

std::u16string textNumarLegatura(int n) {
    std::u16string text = numarText(n);
    if (text.size() < 2) text.insert(text.begin(), 2 - text.size(), u' ');
    return text;
}

int deplasareNumarLegatura(int n) {
    return n <= 10 ? 6 : 4;
}

bool esteGaraCheie(const Network& retea, std::uint16_t gara, std::uint16_t GaraSosire) {
    if (gara == GaraSosire) return true;
    if (gara >= retea.NumeGariW.size()) return false;
    const std::u16string nume = faraSedila(laMajuscule(retea.NumeGariW[gara]));
    const std::u16string bucuresti = faraSedila(laMajuscule(Cuvinte[15]));
    static constexpr std::array<std::u16string_view, 4> cartiere = {u" Basarab", u" Obor",
                                                                    u" Progresu", u" Baneasa"};
    for (std::u16string_view cartier : cartiere)
        if (nume == bucuresti + laMajuscule(cartier)) return true;
    return nume == laMajuscule(u"Titan Sud Hm");
}

} // namespace kalvinor
