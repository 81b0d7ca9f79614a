// Every record decoder and encoder, the editors' working files (TREN1S.DAT,
// GARA.DAT, VIIS.DAT, NUMG, NUMG1) included: each record of the input decodes
// without reading past it, and encodes back to exactly the bytes it came from.
#include "fuzz_support.h"

#include "core/data/segment_record.h"
#include "core/data/train_record.h"
#include "core/map/map_records.h"
#include "core/routing/fare_record.h"

#include <cstring>

using namespace kalvinor;

namespace {

// Decodes the input's first `size` bytes and checks the round trip.
template <typename Decode, typename Encode>
void roundTrip(Bytes in, std::size_t size, Decode decode, Encode encode) {
    if (in.size() < size) return;
    const auto value = decode(in.first(size));
    std::vector<std::uint8_t> out(size);
    encode(value, MutableBytes(out));
    if (std::memcmp(out.data(), in.data(), size) != 0) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes in = fuzz::input(data, size);
    roundTrip(in, TTren::kSize, decodeTTren, encodeTTren);
    roundTrip(in, TTrenS::kSize, decodeTTrenS, encodeTTrenS);
    roundTrip(in, TSegment::kSize, decodeTSegment, encodeTSegment);
    roundTrip(in, TSegmentEditat::kSize, decodeTSegmentEditat, encodeTSegmentEditat);
    roundTrip(in, TTronson::kSize, decodeTTronson, encodeTTronson);
    roundTrip(in, TGara::kSize, decodeTGara, encodeTGara);
    roundTrip(in, TEticheta::kSize, decodeTEticheta, encodeTEticheta);
    roundTrip(in, TLinieHarta::kSize, decodeTLinieHarta, encodeTLinieHarta);
    roundTrip(in, TPreturi::kSize, decodeTPreturi, encodeTPreturi);
    roundTrip(in, kNumgRecordSize, decodeStationName, encodeStationName);
    roundTrip(in, kNumg1RecordSize, decodeNumg1Record, encodeNumg1Record);
    roundTrip(in, kNrSegFileSize, decodeNrSeg, encodeNrSeg);
    roundTrip(in, kCodGariFileSize, decodeCodGari, encodeCodGari);
    // Files larger than any input: the input repeated to their size (for one
    // input in 16, as they take a thousand times longer than a record).
    if (size % 16 != 0) return 0;
    const auto repeated = [&](std::size_t n) {
        std::vector<std::uint8_t> v(n);
        for (std::size_t i = 0; i < n && !in.empty(); ++i)
            v[i] = in[i % in.size()];
        return v;
    };
    static std::vector<std::uint8_t> vii, viiS, mesaje;
    vii = repeated(kZone * kViiRecordSize);
    roundTrip(vii, vii.size(), decodeVii, encodeVii);
    viiS = repeated(kZone * kViiSRecordSize);
    roundTrip(viiS, viiS.size(), decodeViiS, encodeViiS);
    mesaje = repeated(kMesajeFileSize);
    roundTrip(mesaje, mesaje.size(), decodeMessageFile, encodeMessageFile);
    return 0;
}
