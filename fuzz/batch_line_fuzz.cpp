// kalvinor-cli connections --batch: the input is a batch file; every line is
// read with its bound, split, and its station names looked up in the bundled
// network (with the close matches of an unknown name) and written into the
// error JSON, which must stay valid UTF-8.
#include "fuzz_support.h"

#include "cli/batch_line.h"
#include "core/routing/station_lookup.h"
#include "core/text/json_writer.h"

#include <sstream>

using namespace kalvinor;

namespace {

// The JSON text is valid UTF-8 with no raw control character.
bool validJsonText(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20) return false;
        std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Network& network = fuzz::bundledStations();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    while (const auto line = cli::nextBatchLine(in)) {
        if (line->text.size() > cli::kMaxBatchLine) __builtin_trap();
        if (line->tooLong) continue;
        const auto query = cli::parseBatchLine(line->text);
        if (!query) continue;
        for (const std::string* name : {&query->from, &query->to}) {
            if (name->size() > 100 || findStation(network, *name) != 0) continue;
            std::string message = "unknown station \"" + *name + "\"; close matches:";
            for (const std::uint16_t g : similarStations(network, *name, 5))
                message += " " + network.NumeGari[g];
            JsonWriter j;
            j.beginObject().field("error", message).endObject();
            if (!validJsonText(j.str())) __builtin_trap();
        }
    }
    return 0;
}
