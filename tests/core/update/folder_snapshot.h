#pragma once
// A folder's files by name with their size and a digest of their bytes (the
// data-folder lock file aside): two snapshots are equal when every file is
// byte-identical, and short enough to print when they are not.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace kalvinor::test {

using FolderSnapshot = std::map<std::string, std::string>;

inline std::string contentOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline FolderSnapshot snapshot(const std::filesystem::path& dir) {
    FolderSnapshot f;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (!e.is_regular_file() || name == ".kalvinor.lock") continue;
        const std::string bytes = contentOf(e.path());
        f[name] = std::to_string(bytes.size()) + " bytes, " +
                  std::to_string(std::hash<std::string>{}(bytes));
    }
    return f;
}

} // namespace kalvinor::test
