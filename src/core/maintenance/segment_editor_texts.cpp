/*
 * Builds the segment editor texts that quote a style box, a segment number, a count or a station
 * name.
 */
#include "core/maintenance/segment_editor_texts.h"

namespace kalvinor::segment_texts {

// Used by arrow(); saveRefusal has its own wording for the same box. A value outside the four
// boxes gives an empty view.
std::string_view arrowRefusal(StyleBox box) {
    switch (box) {
    case StyleBox::Grosime:
        return "Valoarea grosimii segmentului este eronata !";
    case StyleBox::Culoare:
        return "Valoarea culorii segmentului este eronata !";
    case StyleBox::Sens:
        return "Valoarea sensului segmentului este eronata !";
    case StyleBox::Bulina:
        return "Valoarea diametrului bulinei este eronata !";
    }
    return {};
}

std::string_view saveRefusal(StyleBox box) {
    switch (box) {
    case StyleBox::Grosime:
        return "Valoarea grosimii segmentului gresita !";
    case StyleBox::Culoare:
        return "Valoarea culorii segmentului gresita !";
    case StyleBox::Sens:
        return "Valoarea sensului segmentului gresita !";
    case StyleBox::Bulina:
        return "Valoarea diametrului bulinei gresita !";
    }
    return {};
}

std::string notEnteredYet(int segment) {
    return "Segmentul " + std::to_string(segment) + " nu a fost introdus inca !";
}

std::string askDelete(int segment) {
    return "Doriti cu adevarat anularea segmentului " + std::to_string(segment) +
           " din retea si Baza de Date  ? ";
}

std::string unknownGridStation(std::string_view name) {
    return "Gara \"" + std::string(name) + "\" nu exista in tabela garilor !";
}

// Quotes how many links and trains still use the segment, as counted by segmentUses.
std::string segmentInUse(int segment, int links, int trains) {
    return "Segmentul " + std::to_string(segment) + " nu poate fi anulat: pe el se afla " +
           std::to_string(links) + " legaturi din retea si trec " + std::to_string(trains) +
           " trenuri !";
}

// Shared by lock, read and commit failures; the reason is appended after the fixed text.
std::string saveFailed(std::string_view reason) {
    return "Salvarea nu a reusit, fisierele au ramas neschimbate: " + std::string(reason);
}

} // namespace kalvinor::segment_texts
