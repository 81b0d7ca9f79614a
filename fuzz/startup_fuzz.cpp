// Start-up as a whole on a data folder: a copy of the bundled one (the train
// files cut to their first 60 records, so that a run takes milliseconds)
// changed by the input, on a day the input chooses around the timetable's
// validity, so that the swap of current and next timetable runs too.
//
// Input: one byte for the day (0..255, the current validity's last day at
// 128), then changes of 5 bytes and their data:
//   kind (low 2 bits: 0 overwrite, 1 cut, 2 remove, 3 append), file (of the 14
//   below), position (16 bits, scaled to the file's size), length n, n bytes.
#include "fuzz_support.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

using namespace kalvinor;
namespace fs = std::filesystem;

namespace {

constexpr std::array<const char*, 14> kFiles{
    "NUMGSIRUESN.DAT", "FISGARIS.DAT",  "COOTEXD1DIA.DAT", "SEG.DAT",     "NRGSEG.DAT",
    "MAREAR.DAT",      "CONTURCFR.DAT", "GARAA.DAT",       "VII.DAT",     "TREN1.DAT",
    "MESAJE1.DAT",     "PRETURI.DAT",   "TREN1N.DAT",      "MESAJE1N.DAT"};

struct Base {
    fs::path folder;
    std::array<std::vector<std::uint8_t>, kFiles.size()> files;
    TDate lastDay = 0;
};

const Base& base() {
    static const Base* b = [] {
        auto* b = new Base;
        const char* tmp = std::getenv("TMPDIR");
        b->folder =
            fs::path(tmp ? tmp : "/tmp") / ("kalvinor-startup-fuzz-" + std::to_string(::getpid()));
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            FileContent c = readDataFile(KALVINOR_BUNDLED_DATA_DIR, kFiles[i]);
            if (c.failure) std::abort();
            if (std::string(kFiles[i]).starts_with("TREN1") && c.bytes.size() > 60 * TTren::kSize)
                c.bytes.resize(60 * TTren::kSize);
            b->files[i] = std::move(c.bytes);
        }
        b->lastDay = decodeTTren(b->files[9]).Perioade[0].PanaLa;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(base().folder, ec);
        });
        return b;
    }();
    return *b;
}

void write(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Base& b = base();
    auto files = b.files;
    std::array<bool, kFiles.size()> removed{};
    const TDate today = b.lastDay + (size > 0 ? static_cast<int>(data[0]) - 128 : 0);
    for (std::size_t i = 1; i + 5 <= size;) {
        const unsigned kind = data[i] & 3u;
        const std::size_t f = data[i + 1] % kFiles.size();
        auto& file = files[f];
        const std::size_t pos =
            static_cast<std::size_t>(data[i + 2] | data[i + 3] << 8) * (file.size() + 1) / 65536;
        const std::size_t n = std::min<std::size_t>(data[i + 4], size - i - 5);
        const std::uint8_t* bytes = data + i + 5;
        i += 5 + n;
        if (kind == 0) {
            for (std::size_t k = 0; k < n && pos + k < file.size(); ++k)
                file[pos + k] = bytes[k];
        } else if (kind == 1) {
            file.resize(pos);
        } else if (kind == 2) {
            removed[f] = true;
        } else {
            file.insert(file.end(), bytes, bytes + n);
        }
    }
    std::error_code ec;
    fs::remove_all(b.folder, ec);
    fs::create_directories(b.folder);
    for (std::size_t f = 0; f < kFiles.size(); ++f)
        if (!removed[f]) write(b.folder / kFiles[f], files[f]);

    auto loaded = std::make_unique<LoadedData>();
    StartupOptions o;
    o.CaleDate = b.folder;
    o.today = [today] { return today; };
    const StartupReport r = runStartup(*loaded, o);
    if (loaded->network.NrGari > kMaxStations ||
        loaded->timetable.NrTrenuri > static_cast<int>(kMaxTrains))
        __builtin_trap();
    // Whatever the files held, the folder still has both timetables, each whole,
    // and trains and messages under the same names come from the same timetable.
    const auto read = [&](const char* name) { return readDataFile(b.folder, name).bytes; };
    const auto present = [&](const char* name) { return fs::exists(b.folder / name); };
    if (removed[9] || removed[10] || removed[12] || removed[13]) return 0;
    const std::array<std::vector<std::uint8_t>, 2> trains{read("TREN1.DAT"), read("TREN1N.DAT")};
    const std::array<std::vector<std::uint8_t>, 2> messages{read("MESAJE1.DAT"),
                                                            read("MESAJE1N.DAT")};
    if (present("TREN0.DAT") || present("MESAJE0.DAT")) __builtin_trap();
    const bool swapped = trains[0] == files[12] && trains[1] == files[9];
    const bool kept = trains[0] == files[9] && trains[1] == files[12];
    if (!swapped && !kept) __builtin_trap();
    if (files[9] != files[12] && files[10] != files[13]) {
        const std::array<std::vector<std::uint8_t>, 2> expected =
            swapped ? std::array{files[13], files[10]} : std::array{files[10], files[13]};
        if (messages != expected) __builtin_trap();
        if (swapped != r.swapped) __builtin_trap();
    }
    return 0;
}
