#pragma once
// The relation the user builds on the map: origin, vias in click order and the
// destination, with the base positions of their markers.

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvinor {

inline constexpr int kMaxViiManuale = 100; // via markers the tables hold

inline constexpr std::string_view kWarningTitle = "Mesaj de atentionare !";
inline constexpr std::string_view kMessageNoDeparture = "Nu ati selectat o gara de plecare !";
inline constexpr std::string_view kMessageNoDestination = "Nu ati selectat gara de destinatie !";
inline constexpr std::string_view kMessageTooManyVias =
    "Nu puteti alege mai mult de 100 de gari intermediare !";

struct MapSelection {
    std::int32_t GaraPlecare = 0; // origin station; 0 = none chosen
    std::int32_t GaraSosire = 0;  // destination station; 0 = none chosen
    // ViiManuale[1..NrViiManuale]: the vias in click order; slot 0 unused.
    std::array<std::int32_t, kMaxViiManuale + 1> ViiManuale{};
    int NrViiManuale = 0;
    bool TraseuManual = false; // the route must pass the vias clicked
    // Marker positions, base coordinates.
    std::int32_t XPlecare = 0, YPlecare = 0;
    std::array<std::int32_t, kMaxViiManuale + 1> XVii{}, YVii{};
    int ZonaPlecare = 1; // map cell of the origin
};

enum class LeftChoice { Nothing, Departure, Via, TooManyVias };
enum class RightChoice { Destination, WithoutDeparture, WithoutDestination };

// A left click on station `station` (0 = none) whose marker goes to (x, y) in cell
// `zone`; nonnullCursor is false when the mouse x or y is 0 (no via is taken there).
LeftChoice chooseLeft(MapSelection& s, std::int32_t station, int x, int y, int zone,
                      bool nonnullCursor);
// A right click on station `station`; nodeCount is the graph's highest node.
RightChoice chooseRight(MapSelection& s, std::int32_t station, int nodeCount);
// Double click: no origin, no destination; the vias stay until the next origin.
void resetSelection(MapSelection& s);

} // namespace kalvinor
