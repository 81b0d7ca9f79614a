/*
 * Maps a pair of local and server version numbers to an offer and lists the data files a data
 * offer fetches. It also bounds and checks each downloaded file by size against its record format.
 * The file names must agree across offeredDataFiles, maxDownloadSize and checkDownloadedFile. An
 * unknown name gets a zero download limit and a refusal from the check.
 */
#include "core/update/update_offer.h"

#include "core/data/segment_record.h"
#include "core/data/timetable.h"
#include "core/data/train_record.h"
#include "core/routing/fare_record.h"

namespace kalvinor {

UpdateDecision decideUpdate(const VersionNumbers& local, const VersionNumbers& server) {
    UpdateDecision d;
    // Example: local kit 3 and server kit 4 give Installer, and the trains and prices flags stay
    // false even if those numbers differ too.
    if (server.kit != local.kit) {
        d.offer = UpdateOffer::Installer;
        return d;
    }
    d.trains = server.trains != local.trains;
    d.prices = server.prices != local.prices;
    d.offer = d.trains || d.prices ? UpdateOffer::Data : UpdateOffer::None;
    return d;
}

std::vector<std::string> offeredDataFiles(const UpdateDecision& d) {
    std::vector<std::string> files;
    if (d.offer != UpdateOffer::Data) return files;
    // This is an assignment, not an append, so the timetable names come first and PRETURI.DAT
    // comes last when both differ.
    if (d.trains) files = {"TREN1.DAT", "TREN1N.DAT", "VII.DAT", "MESAJE1.DAT", "MESAJE1N.DAT"};
    if (d.prices) files.push_back("PRETURI.DAT");
    return files;
}

const char* offerName(UpdateOffer offer) {
    switch (offer) {
    case UpdateOffer::Installer:
        return "installer";
    case UpdateOffer::Data:
        return "data";
    case UpdateOffer::None:
        break;
    }
    return "none";
}

std::uint64_t maxDownloadSize(const std::string& name) {
    // Allows one record more than kMaxTrains, so an oversized file still arrives whole and the
    // check can report its record count.
    if (name == "TREN1.DAT" || name == "TREN1N.DAT") return (kMaxTrains + 1) * TTren::kSize;
    if (name == "MESAJE1.DAT" || name == "MESAJE1N.DAT") return kMesajeFileSize;
    if (name == "VII.DAT") return kZone * kViiRecordSize;
    if (name == "PRETURI.DAT") return TPreturi::kSize;
    return 0;
}

std::optional<std::string> checkDownloadedFile(const std::string& name,
                                               std::span<const std::uint8_t> bytes) {
    const std::size_t n = bytes.size();
    const auto exactly = [&](std::size_t size) -> std::optional<std::string> {
        if (n == size) return std::nullopt;
        return name + ": " + std::to_string(n) + " bytes, expected " + std::to_string(size);
    };
    if (name == "TREN1.DAT" || name == "TREN1N.DAT") {
        // At least the header record that carries the validity, and no more
        // records than the program holds.
        if (n < TTren::kSize || n % TTren::kSize != 0)
            return name + ": " + std::to_string(n) + " bytes, not a whole number of " +
                   std::to_string(TTren::kSize) + "-byte train records";
        // n is already a positive multiple of the record size here, so n / kSize is the exact
        // record count: kMaxTrains records pass, and one more fails.
        if (n / TTren::kSize > kMaxTrains)
            return name + ": " + std::to_string(n / TTren::kSize) + " records, more than the " +
                   std::to_string(kMaxTrains) + " the program holds";
        return std::nullopt;
    }
    if (name == "MESAJE1.DAT" || name == "MESAJE1N.DAT") return exactly(kMesajeFileSize);
    if (name == "VII.DAT") return exactly(kZone * kViiRecordSize);
    if (name == "PRETURI.DAT") return exactly(TPreturi::kSize);
    // Any other name is refused, so a file the offer did not list is never put in place.
    return name + ": not a data file the update fetches";
}

} // namespace kalvinor
