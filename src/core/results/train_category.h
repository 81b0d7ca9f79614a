#pragma once
// Train categories read from the first letters of a train's name, and the
// palette index (into Culori) each window paints that category in. The panel
// texts, the list page and the route sketch each have their own rule.

#include <optional>
#include <string_view>

namespace kalvinor {

// Palette indices of Culori used by the result windows.
enum IndexCuloare : int {
    kNegru = 0,
    kAlbastru = 1,
    kVerde = 2,
    kAcva = 3,
    kRosu = 4,
    kMov = 7,
    kArgintiu = 11,
    kGalben = 14,
    kAlb = 15,
};

struct CategorieTren {
    std::u16string_view cuvant; // "Accelerat ", "Intercity ", ...; empty = no word
    int cifra = kNegru;         // colour digit of the panel lines, also CodCuloare
};

// Category word and colour digit of the train information texts.
CategorieTren categorieTren(std::string_view nume);

// Colour of a train on the connections page; nothing for a first letter that
// names no category (the text colour then stays as it was).
std::optional<int> culoareTrenPagina(std::string_view nume);

// Colour code of a train on the route sketch ("T" and unknown letters: black).
int codCuloareSchita(std::string_view nume);

// A transfer between two stations by other means: the name begins with "T".
inline bool esteTransbordare(std::string_view nume) {
    return !nume.empty() && nume[0] == 'T';
}

} // namespace kalvinor
