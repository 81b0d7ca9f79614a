#include "core/data/data_file.h"

#include "core/app/startup.h"
#include "core/data/calendar.h"
#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <sys/stat.h>

using namespace kalvinor;
using namespace kalvinor::test;
namespace fs = std::filesystem;

// Only regular files are read, and never beyond what the format holds: a FIFO
// must not block the program, a device or a huge (sparse) file must not fill
// the memory.
TEST(DataFile, OnlyRegularFilesAreReadAndOnlyUpToTheLimit) {
    TempDir dir("data-file");
    ASSERT_EQ(::mkfifo((dir.path() / "FIFO.DAT").c_str(), 0600), 0);
    fs::create_directory(dir.path() / "DIR.DAT");
    fs::create_symlink("/dev/zero", dir.path() / "ZERO.DAT");
    fs::create_symlink("LOOP.DAT", dir.path() / "LOOP.DAT");
    std::ofstream(dir.path() / "BIG.DAT") << "abcdef";
    fs::resize_file(dir.path() / "BIG.DAT", std::uint64_t{2} << 30); // sparse 2 GB
    struct Case {
        const char* name;
        const char* failure;
    };
    for (const Case& c :
         {Case{"FIFO.DAT", "not a regular file"}, Case{"ZERO.DAT", "not a regular file"},
          Case{"DIR.DAT", "Is a directory"}, Case{"LOOP.DAT", "Too many levels of symbolic links"},
          Case{"NONE.DAT", "No such file or directory"}}) {
        const FileContent f = readDataFile(dir.path(), c.name, 100);
        ASSERT_TRUE(f.failure) << c.name;
        EXPECT_EQ(f.failure->file, c.name);
        EXPECT_EQ(f.failure->message, c.failure);
    }
    const FileContent big = readRecordFile(dir.path(), "BIG.DAT", 2, 1, PartialRecord::Refused, 3);
    ASSERT_FALSE(big.failure);
    EXPECT_EQ(std::string(big.bytes.begin(), big.bytes.end()), "abcdef");
    EXPECT_EQ(big.extraBytes, (std::uint64_t{2} << 30) - 6);
    EXPECT_EQ(extraBytesWarning(big),
              "BIG.DAT: 2147483642 bytes beyond the 6 its format holds, ignored");
}

// Through start-up: a FIFO stops it at its step with a message, a file longer
// than its format loads what the format holds and says so.
TEST(DataFile, StartUpRefusesAFifoAndReportsAnOverlongFile) {
    TempDir dir("data-file-startup");
    DataFixture::small().write(dir.path());
    fs::resize_file(dir.path() / "NRGSEG.DAT", 1 << 20);
    fs::remove(dir.path() / "VII.DAT");
    ASSERT_EQ(::mkfifo((dir.path() / "VII.DAT").c_str(), 0600), 0);
    auto data = std::make_unique<LoadedData>();
    StartupOptions o;
    o.CaleDate = dir.path();
    o.today = [] { return dateFromYmd(2026, 3, 1); };
    const StartupReport r = runStartup(*data, o);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->text(), "start-up stopped at the vias: VII.DAT: not a regular file");
    EXPECT_EQ(r.warnings, (std::vector<std::string>{"NRGSEG.DAT: 1048476 bytes beyond the 100 its "
                                                    "format holds, ignored"}));
}
