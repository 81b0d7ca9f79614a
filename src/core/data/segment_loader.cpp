/*
 * Loads FISGARIS.DAT into the segment tables. Each record's design coordinates are scaled to base
 * pixels with the screen's scale factors. The station codes it lists are turned into station
 * numbers through the stations already loaded, so GariSirues and NrGari must be filled first.
 */
#include "core/data/segment_loader.h"

#include <string>
#include <unordered_map>

namespace kalvinor {

void loadSegments(Network& network, const Screen& screen, Bytes file, LoadWarnings& warnings) {
    static constexpr const char* kFile = "FISGARIS.DAT";

    std::unordered_map<std::int32_t, std::uint16_t> numberByCode;
    // Walking down from NrGari lets lower indices overwrite higher ones, so a code shared by
    // several stations maps to the NrGara of the lowest-indexed one.
    for (std::size_t k = network.NrGari; k >= 1; --k) // first match wins
        numberByCode[network.GariSirues[k].CodSirues] =
            static_cast<std::uint16_t>(network.GariSirues[k].NrGara);

    network.NrSegmente = 0;
    // A trailing partial record is dropped by this division.
    const std::size_t recordCount = file.size() / TSegment::kSize;
    for (std::size_t r = 0; r < recordCount; ++r) {
        const TSegment s = decodeTSegment(file.subspan(r * TSegment::kSize, TSegment::kSize));
        if (s.Nr == 0) continue; // an empty record
        // A larger Nr would index past Segmente, so the whole record is skipped.
        if (s.Nr > kMaxSegments) {
            warnings.add(std::string(kFile) + " record " + std::to_string(r) +
                         ": Nr = " + std::to_string(s.Nr) + " outside 0..399, record skipped");
            continue;
        }

        DrawingSegment& d = network.Segmente[s.Nr];
        // Each coordinate is scaled and saturated to int16: design x = 100 at ScaraX 994/1024
        // gives 97.07, rounded to 97.
        d.X1 = roundHalfEven16(s.X1 * static_cast<double>(screen.ScaraX));
        d.Y1 = roundHalfEven16(s.Y1 * static_cast<double>(screen.ScaraY));
        d.X2 = roundHalfEven16(s.X2 * static_cast<double>(screen.ScaraX));
        d.Y2 = roundHalfEven16(s.Y2 * static_cast<double>(screen.ScaraY));
        d.Grosime = s.Grosime;
        d.Culoare = s.Culoare;
        d.Sens = s.Sens;
        d.Bulina = s.Bulina;

        // More than 30 stations is reported and cut to 30.
        network.NrGariSegment[s.Nr] =
            warnings.limited(kFile, r, "NrGariPeSegment", s.NrGariPeSegment,
                             static_cast<std::uint8_t>(kStationsPerSegment));

        for (std::size_t k = 0; k < kStationsPerSegment; ++k) {
            std::int32_t v = s.CoduriGariSegment[k];
            // 0 is "no station" whatever codes the station file holds.
            if (v != 0) {
                if (const auto it = numberByCode.find(v); it != numberByCode.end()) v = it->second;
            }
            // A nonzero code with no matching station is kept as a number when it lies within
            // 0..NrGari; otherwise it is reported and cleared to 0.
            if (v < 0 || v > network.NrGari)
                v = warnings.checked(kFile, r, fieldAt("CoduriGariSegment", k + 1), v,
                                     network.NrGari);
            network.GariSegment[s.Nr][k + 1] = static_cast<std::uint16_t>(v);
        }
        // Counts accepted records, so a number repeated in the file overwrites its earlier tables
        // but is counted again.
        ++network.NrSegmente;
    }
    // This is the first free number only when the file filled numbers 1..NrSegmente.
    network.PrimSegmentLiber = static_cast<std::int16_t>(network.NrSegmente + 1);
}

} // namespace kalvinor
