#pragma once
// The aids the maintenance editors switch on the map: the zone grid with its
// cell numbers, the two cells the via editor highlights, and the numbers of
// the segments (segment modes) or of the labels (label mode).

namespace kalvinor {

struct MapAids {
    bool ArataCaroiaj = false;             // zone grid with the cell numbers
    int ViaOrigine = 0, ViaDestinatie = 0; // cells 1..100 filled white / olive; 0 = none
    bool ArataNrSegmente = false;          // numbers at segment midpoints, "-k" after label k
    // The segment an editor works on, drawn over the others with its start
    // marked, so that the clicked ends show at once; 0 = none.
    int highlightedSegment = 0;

    // The editors' "Caroiaj" button: no highlighted cells, the grid toggled.
    void toggleZoneGrid() {
        ViaOrigine = 0;
        ViaDestinatie = 0;
        ArataCaroiaj = !ArataCaroiaj;
    }
    void toggleNumbers() { ArataNrSegmente = !ArataNrSegmente; }
};

} // namespace kalvinor
