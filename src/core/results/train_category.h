#pragma once
// Train categories read from the first letters of a train's name, and the
// index into Culori each window paints that category in. The panel
// texts, the list page and the route sketch each have their own rule.

#include "core/data/train_record.h"
#include "core/map/map_colours.h"

#include <optional>
#include <string_view>

namespace kalvinor {

struct TrainCategory {
    std::u16string_view word; // "Accelerat ", "Intercity ", ...; empty = no word
    int digit = kBlack;       // colour digit of the panel lines, also CodCuloare
};

// Category word and colour digit of the train information texts.
TrainCategory trainCategory(std::string_view name);

// Colour of a train on the connections page; nothing for a first letter that
// names no category (the text colour then stays as it was).
std::optional<int> pageTrainColour(std::string_view name);

// Colour code of a train on the route sketch ("T" and unknown letters: black).
int sketchColourCode(std::string_view name);

} // namespace kalvinor
