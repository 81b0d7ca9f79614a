/*
 * Maps the first one to three characters of a train name to a category word and a Culori colour
 * index. It uses three separate rules: trainCategory for the panel texts, pageTrainColour for the
 * connections page and sketchColourCode for the route sketch. All three read characters through
 * letter, so short names never index past their end.
 */
#include "core/results/train_category.h"

namespace kalvinor {

namespace {

// Returns the character at i, or '\0' past the end, so the switches can test the second or third
// letter of a one- or two-letter name without a size check.
char letter(std::string_view name, std::size_t i) {
    return i < name.size() ? name[i] : '\0';
}

} // namespace

TrainCategory trainCategory(std::string_view name) {
    switch (letter(name, 0)) {
    case 'A':
        return {u"Accelerat ", kRed};
    case 'E':
        // An "E" alone or an "EC..." name is Euro City; any other second letter, such as "EN 472",
        // is Euro Night.
        if (name.size() == 1 || letter(name, 1) == 'C') return {u"Euro City ", kGreen};
        return {u"Euro Night ", kGreen};
    case 'I':
        if (name.size() == 1) return {u"Intercity ", kGreen};
        if (letter(name, 1) == 'C')
            return letter(name, 2) == 'N' ? TrainCategory{u"Intercity Night ", kGreen}
                                          : TrainCategory{u"Intercity ", kGreen};
        if (letter(name, 1) == 'R')
            return letter(name, 2) == 'N' ? TrainCategory{u"Interregio Night ", kRed}
                                          : TrainCategory{u"Interregio ", kRed};
        // An "I" followed by anything but C or R, such as "I 123", still counts as Intercity here.
        return {u"Intercity ", kGreen};
    case 'P':
        return {u"Personal ", kBlue};
    case 'R':
        return {u"Regio ", kBlue};
    case 'T':
        return {u"Transbordare ", kBlack};
    default:
        return {u"", kBlack};
    }
}

std::optional<int> pageTrainColour(std::string_view name) {
    switch (letter(name, 0)) {
    case 'A':
        return kRed;
    case 'E':
        return kGreen;
    case 'I':
        // Unlike trainCategory, any "I" name whose second letter is not C is red here, so "I 123"
        // is red, while a lone "I" stays green.
        return (name.size() < 2 || letter(name, 1) == 'C') ? kGreen : kRed;
    case 'P':
    case 'R':
        return kBlue;
    case 'T':
        return kBlack;
    default:
        return std::nullopt;
    }
}

int sketchColourCode(std::string_view name) {
    switch (letter(name, 0)) {
    case 'A':
        return kRed;
    case 'I':
        // The same test as pageTrainColour written the other way round; "T" and unknown letters
        // fall to the default black instead of returning nothing.
        return (name.size() >= 2 && letter(name, 1) != 'C') ? kRed : kGreen;
    case 'E':
        return kGreen;
    case 'P':
    case 'R':
        return kBlue;
    default:
        return kBlack;
    }
}

} // namespace kalvinor
