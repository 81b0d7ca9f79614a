// kalvinor-gen-dataset [SOURCES [OUTPUT]]: builds the bundled data directory
// from the public source data (default ../shared/data into data/). The report
// goes to standard output (docs/dataset-report.txt keeps the bundled one).

#include "gen_dataset/generator.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    const std::string sources = argc > 1 ? argv[1] : "../shared/data";
    const std::string output = argc > 2 ? argv[2] : "data";
    if (argc > 3 ||
        (argc > 1 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: kalvinor-gen-dataset [SOURCES [OUTPUT]]\n"
                             "  SOURCES  the source data folder (default ../shared/data)\n"
                             "  OUTPUT   the data directory to write (default data)\n");
        return 2;
    }
    try {
        auto result = kalvinor::gen::generateDataset(sources);
        kalvinor::gen::writeDataDirectory(output, result.files);
        for (const auto& line : result.report.lines)
            std::printf("%s\n", line.c_str());
        std::fprintf(stderr, "wrote %zu files into %s\n", result.files.size(), output.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kalvinor-gen-dataset: %s\n", e.what());
        return 1;
    }
    return 0;
}
