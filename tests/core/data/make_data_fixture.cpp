// Writes the small data directory of the tests into a folder, for the command-line
// tests: make_data_fixture DIR [--remove FILE] [--truncate FILE BYTES]

#include "fixture_builder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: make_data_fixture DIR [--remove FILE] [--truncate FILE BYTES]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::remove_all(dir);
    kalvinor::test::DataFixture::small().write(dir);
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--remove" && i + 1 < argc) {
            kalvinor::test::removeFile(dir, argv[++i]);
        } else if (a == "--truncate" && i + 2 < argc) {
            const std::string file = argv[++i];
            kalvinor::test::truncateFile(dir, file, std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::fprintf(stderr, "make_data_fixture: unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    return 0;
}
