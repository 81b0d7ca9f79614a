/*
 * Turns the editor's train records and message table into the byte images of TREN1.DAT, TREN1S.DAT
 * and MESAJE1.DAT, and writes them as one set. The two train encoders place fixed-size records
 * back to back. The code file first runs each record through withStationCodes. The message encoder
 * shifts the 1-based table into a 0-based array. writeTrainFiles runs only after all encoding is
 * done, so the data-folder lock is held just for the commit.
 */
#include "core/maintenance/train_files.h"

#include "core/data/station_tables.h"
#include "core/io/atomic_writer.h"
#include "core/io/data_folder_lock.h"

#include <chrono>

namespace kalvinor {

namespace {

// The longest wait DataFolderLock::acquire is given before writeTrainFiles gives up with its error
// text.
constexpr std::chrono::milliseconds kLockWait{2000};

std::int32_t stationCode(std::uint16_t number, const Network& network) {
    // A 0 marks an unused slot, so it skips the lookup and stays 0 in the code file.
    if (number == 0) return 0;
    // A number with no code falls back to itself, so the code file may hold a plain station number
    // in that slot.
    return codeFromStationNumber(network, number).value_or(number);
}

} // namespace

TTrenS withStationCodes(const TTren& t, const Network& network) {
    TTrenS s;
    s.Stare = t.Stare;
    s.Nume = t.Nume;
    s.Rezerva1 = t.Rezerva1;
    s.Rezerva2 = t.Rezerva2;
    s.Perioade = t.Perioade;
    s.Zile = t.Zile;
    // Every one of the kStopsPerTrain slots is converted, empty ones included, which stay 0.
    for (std::size_t k = 0; k < kStopsPerTrain; ++k)
        s.CoduriGari[k] = stationCode(t.Gari[k], network);
    s.Sosiri = t.Sosiri;
    s.Plecari = t.Plecari;
    s.SegmenteTraseu = t.SegmenteTraseu;
    for (std::size_t k = 0; k < kRelationStations; ++k)
        s.CoduriRelatie[k] = stationCode(t.Relatie[k], network);
    s.MesajeTren = t.MesajeTren;
    return s;
}

std::vector<std::uint8_t> encodeTrainFile(const std::vector<TTren>& records) {
    // Record i occupies bytes i*kSize to (i+1)*kSize; 3 records give 3*TTren::kSize bytes, with
    // the last record starting at 2*kSize.
    std::vector<std::uint8_t> bytes(records.size() * TTren::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        encodeTTren(records[i], MutableBytes(bytes).subspan(i * TTren::kSize, TTren::kSize));
    return bytes;
}

std::vector<std::uint8_t> encodeTrainCodeFile(const std::vector<TTren>& records,
                                              const Network& network) {
    std::vector<std::uint8_t> bytes(records.size() * TTrenS::kSize);
    for (std::size_t i = 0; i < records.size(); ++i)
        encodeTTrenS(withStationCodes(records[i], network),
                     MutableBytes(bytes).subspan(i * TTrenS::kSize, TTrenS::kSize));
    return bytes;
}

std::vector<std::uint8_t> encodeMessageFile(const std::vector<TMesaj>& messages) {
    std::array<TMesaj, kMessagesCount> all{};
    // Input index 0 is skipped and input k+1 goes to slot k. With 3 input messages, slots 0 and 1
    // take messages[1] and messages[2], and the rest keep their default value.
    for (std::size_t k = 0; k < kMessagesCount && k + 1 < messages.size(); ++k)
        all[k] = messages[k + 1];
    std::vector<std::uint8_t> bytes(kMesajeFileSize);
    encodeMessageFile(all, bytes);
    return bytes;
}

std::optional<std::string> writeTrainFiles(const std::filesystem::path& folder,
                                           const TrainFileSet& files) {
    std::string error;
    // The lock lives until the function returns, so the commit below runs while it is held; a
    // failed acquire returns its error text and writes nothing.
    const std::optional<DataFolderLock> lock = DataFolderLock::acquire(folder, kLockWait, error);
    if (!lock) return error;
    AtomicFileSet set(folder);
    set.keepBackups();
    set.add("TREN1.DAT", files.train);
    set.add("TREN1S.DAT", files.trainS);
    // With no message image the set leaves MESAJE1.DAT as it is.
    if (files.messages) set.add("MESAJE1.DAT", *files.messages);
    // The failure's text becomes the result; nullopt means every file was committed.
    if (const std::optional<WriteFailure> failure = set.commit()) return failure->text();
    return std::nullopt;
}

} // namespace kalvinor
