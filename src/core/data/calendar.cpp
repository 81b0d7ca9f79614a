#include "core/data/calendar.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace kalvinor {

namespace {

// Day 0 of TDate (1899-12-30) counted from 1970-01-01.
constexpr std::int32_t kZiuaZeroFata1970 = -25569;
// 0001-01-01 and 9999-12-31 as TDate.
constexpr std::int32_t kPrimaZi = -693593;
constexpr std::int32_t kUltimaZi = 2958465;

// Days from 1970-01-01 to a proleptic Gregorian date (H. Hinnant's algorithm).
std::int32_t zileDinCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

DataCalendaristica civilDinZile(std::int32_t z) {
    z += 719468;
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2), m, d};
}

int zileInLuna(int an, int luna) {
    static constexpr std::array<int, 12> zile{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool bisect = (an % 4 == 0 && an % 100 != 0) || an % 400 == 0;
    return luna == 2 && bisect ? 29 : zile[static_cast<std::size_t>(luna - 1)];
}

// Fixed public holidays and the first year each one was observed.
struct SarbatoareFixa {
    int luna, zi, dinAnul;
};
constexpr std::array<SarbatoareFixa, 11> kSarbatoriFixe{{
    {1, 1, 0},
    {1, 2, 0},
    {5, 1, 0},
    {8, 15, 0},
    {11, 30, 0},
    {12, 1, 0},
    {12, 25, 0},
    {12, 26, 0},
    {1, 24, 2017},
    {6, 1, 2017}, // Union Day, Children's Day
    {1, 6, 2024}, // Epiphany; St John (7 January) below
}};
constexpr int kSfantulIoanDinAnul = 2024;
constexpr int kVinereaMareDinAnul = 2018;

} // namespace

std::int32_t ziIntreaga(TDate data) {
    if (std::isnan(data)) return 0;
    const double zi = std::floor(data);
    if (zi < kPrimaZi) return kPrimaZi;
    if (zi > kUltimaZi) return kUltimaZi;
    return static_cast<std::int32_t>(zi);
}

TDate dateFromYmd(int an, int luna, int zi) {
    return static_cast<TDate>(zileDinCivil(an, luna, zi) - kZiuaZeroFata1970);
}

DataCalendaristica ymdFromDate(TDate data) {
    return civilDinZile(ziIntreaga(data) + kZiuaZeroFata1970);
}

int ziuaSaptamanii(TDate data) {
    // TDate 0 (1899-12-30) was a Saturday.
    const int r = ((ziIntreaga(data) + 5) % 7 + 7) % 7; // 0 = Monday
    return r + 1;
}

std::optional<TDate> parseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto numar = [&](std::size_t from, std::size_t len) -> std::optional<int> {
        int v = 0;
        for (std::size_t i = from; i < from + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const auto an = numar(0, 4), luna = numar(5, 2), zi = numar(8, 2);
    if (!an || !luna || !zi || *an < 1 || *luna < 1 || *luna > 12) return std::nullopt;
    if (*zi < 1 || *zi > zileInLuna(*an, *luna)) return std::nullopt;
    return dateFromYmd(*an, *luna, *zi);
}

std::string formatIsoDate(TDate data) {
    const auto d = ymdFromDate(data);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.an, d.luna, d.zi);
    return buf;
}

TDate todayFromSystemClock() {
    const std::time_t acum = std::time(nullptr);
    std::tm local{};
    localtime_r(&acum, &local);
    return dateFromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TDate pasteOrtodox(int an) {
    // Meeus' Julian computus gives the Julian calendar date of Easter Sunday.
    const int a = an % 4, b = an % 7, c = an % 19;
    const int d = (19 * c + 15) % 30;
    const int e = (2 * a + 4 * b - d + 34) % 7;
    const int luna = (d + e + 114) / 31;
    const int zi = (d + e + 114) % 31 + 1;
    // Julian → Gregorian: the calendars drift apart by this many days from March of
    // a century year on, which is all Easter needs.
    const int decalaj = an / 100 - an / 400 - 2;
    return dateFromYmd(an, luna, zi) + decalaj;
}

bool esteSarbatoareLegala(TDate data) {
    const std::int32_t zi = ziIntreaga(data);
    const auto d = civilDinZile(zi + kZiuaZeroFata1970);
    for (const auto& s : kSarbatoriFixe)
        if (s.luna == d.luna && s.zi == d.zi && d.an >= s.dinAnul) return true;
    if (d.luna == 1 && d.zi == 7 && d.an >= kSfantulIoanDinAnul) return true;
    const auto paste = static_cast<std::int32_t>(pasteOrtodox(d.an));
    if (zi == paste - 2 && d.an >= kVinereaMareDinAnul) return true;
    const std::int32_t rusalii = paste + 49;
    return zi == paste || zi == paste + 1 || zi == rusalii || zi == rusalii + 1;
}

MascaZiData calculMascaZi(TDate data) {
    MascaZiData m;
    const int zi = ziuaSaptamanii(data);
    m.MascaZi = static_cast<std::uint16_t>(zi == 7 ? 1 : 1 << zi);
    if (esteSarbatoareLegala(data)) {
        m.EsteSarbatoare = kNumaiSarbatori;
        m.MascaZi |= kNuSarbatori;
    }
    return m;
}

} // namespace kalvinor
