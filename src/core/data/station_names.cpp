#include "core/data/station_names.h"

namespace kalvinor {

namespace {

// One rule for both texts. The tests are case-sensitive and each suffix is cut
// where it first occurs; " H" only when that first occurrence ends the name.
template <typename Char> std::basic_string<Char> faraExtensie(std::basic_string_view<Char> nume) {
    using View = std::basic_string_view<Char>;
    std::basic_string<Char> s(nume);
    auto cauta = [&](const char* ascii) {
        std::basic_string<Char> ac;
        for (const char* p = ascii; *p; ++p)
            ac.push_back(static_cast<Char>(*p));
        return std::pair{View(s).find(ac), ac.size()};
    };
    for (const char* sufix : {" Hm", " hcv", " hc", " h"}) {
        const auto [pos, len] = cauta(sufix);
        if (pos != View::npos) return s.erase(pos, len);
    }
    const auto [pos, len] = cauta(" H");
    if (pos != View::npos && pos + len == s.size()) s.erase(pos, len);
    return s;
}

} // namespace

std::string FaraExtensie(std::string_view nume) {
    return faraExtensie(nume);
}
std::u16string FaraExtensiedia(std::u16string_view nume) {
    return faraExtensie(nume);
}

std::string majusculeAscii(std::string_view nume) {
    std::string s(nume);
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

} // namespace kalvinor
