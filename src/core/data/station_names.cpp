#include "core/data/station_names.h"

namespace kalvinor {

namespace {

// One rule for both texts. The tests are case-sensitive and each suffix is cut
// where it first occurs; " H" only when that first occurrence ends the name.
template <typename Char>
std::basic_string<Char> withoutExtension(std::basic_string_view<Char> name) {
    using View = std::basic_string_view<Char>;
    std::basic_string<Char> s(name);
    auto find = [&](const char* ascii) {
        std::basic_string<Char> ac;
        for (const char* p = ascii; *p; ++p)
            ac.push_back(static_cast<Char>(*p));
        return std::pair{View(s).find(ac), ac.size()};
    };
    for (const char* suffix : {" Hm", " hcv", " hc", " h"}) {
        const auto [pos, len] = find(suffix);
        if (pos != View::npos) return s.erase(pos, len);
    }
    const auto [pos, len] = find(" H");
    if (pos != View::npos && pos + len == s.size()) s.erase(pos, len);
    return s;
}

} // namespace

std::string FaraExtensie(std::string_view name) {
    return withoutExtension(name);
}
std::u16string FaraExtensiedia(std::u16string_view name) {
    return withoutExtension(name);
}

std::string asciiCapitals(std::string_view name) {
    std::string s(name);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace kalvinor
