#pragma once
// Station names without their station-kind suffix (" H", " Hm", " h", " hc", " hcv"),
// as the map and the connection details show them.

#include <string>
#include <string_view>

namespace kalvinor {

std::string FaraExtensie(std::string_view nume);
std::u16string FaraExtensiedia(std::u16string_view nume);

} // namespace kalvinor
