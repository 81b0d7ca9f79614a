/*
 * Puts the edited geometry back into the record files. Each function decodes the file bytes it is
 * given, overwrites the coordinates and style fields from the in-memory tables, and encodes the
 * records again. Coordinates are converted back to design units with the screen scale.
 */
#include "core/maintenance/graphic_files.h"

#include "core/maintenance/segment_network.h"
#include "core/map/map_records.h"

namespace kalvinor {

namespace {

// Each coordinate is passed to designCoordinate together with the record's stored value, while the
// four style fields are copied as they are.
template <typename Record>
void applyGeometry(Record& r, const DrawingSegment& g, const Screen& screen) {
    r.X1 = designCoordinate(g.X1, screen.ScaraX, r.X1);
    r.Y1 = designCoordinate(g.Y1, screen.ScaraY, r.Y1);
    r.X2 = designCoordinate(g.X2, screen.ScaraX, r.X2);
    r.Y2 = designCoordinate(g.Y2, screen.ScaraY, r.Y2);
    r.Grosime = g.Grosime;
    r.Culoare = g.Culoare;
    r.Sens = g.Sens;
    r.Bulina = g.Bulina;
}

} // namespace

std::vector<std::uint8_t> segmentFileWithGeometry(Bytes segmentFile, const Network& network,
                                                  const Screen& screen) {
    std::vector<TSegment> records = decodeSegments(segmentFile);
    for (TSegment& r : records)
        if (r.Nr >= 1 && r.Nr <= kMaxSegments) applyGeometry(r, network.Segmente[r.Nr], screen);
    return encodeSegments(records);
}

std::vector<std::uint8_t> editedFileWithGeometry(Bytes editedFile, const Network& network,
                                                 const Screen& screen) {
    std::vector<TSegmentEditat> records = decodeEditedSegments(editedFile);
    // GARA.DAT is matched by position. With records numbered 5, 0, 7, the first takes segment 1's
    // geometry and the third takes segment 2's. Matching stops after kMaxSegments.
    std::size_t n = 0;
    for (TSegmentEditat& r : records) {
        if (r.Nr == 0) continue;
        if (++n > kMaxSegments) break;
        applyGeometry(r, network.Segmente[n], screen);
    }
    return encodeEditedSegments(records);
}

std::vector<std::uint8_t> labelFileOf(const MapGeometry& map, const Screen& screen,
                                      Bytes labelFile) {
    const auto old = decodeLabelFile(labelFile);
    std::array<TEticheta, kLabelsCount> labels{};
    // The in-memory labels start at index 1 while the file array starts at 0, so slot k takes
    // label k+1 and uses old[k] as the stored position.
    for (std::size_t k = 0; k < kLabelsCount; ++k) {
        TEticheta e = map.Etichete[k + 1];
        e.XEticheta = designCoordinate(e.XEticheta, screen.ScaraX, old[k].XEticheta);
        e.YEticheta = designCoordinate(e.YEticheta, screen.ScaraY, old[k].YEticheta);
        labels[k] = e;
    }
    std::vector<std::uint8_t> bytes(kLabelFileSize);
    encodeLabelFile(labels, bytes);
    return bytes;
}

} // namespace kalvinor
