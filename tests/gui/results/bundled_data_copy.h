#pragma once
// A private copy of the bundled data directory: start-up swaps the current and
// the next timetable in place when the current one has expired, and a test
// must not rewrite the repository's files.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <memory>

namespace kalvinor::test {

inline bool bundledDataExists() {
    return std::filesystem::exists(std::filesystem::path(KALVINOR_BUNDLED_DATA_DIR) / "TREN1.DAT");
}

// Copies every file of the bundled data directory; null when that fails.
inline std::unique_ptr<QTemporaryDir> copyOfBundledData() {
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid()) return nullptr;
    const QDir source(QStringLiteral(KALVINOR_BUNDLED_DATA_DIR));
    for (const QString& name : source.entryList(QDir::Files))
        if (!QFile::copy(source.filePath(name), dir->filePath(name))) return nullptr;
    return dir;
}

} // namespace kalvinor::test
