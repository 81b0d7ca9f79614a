#pragma once
// SHA-256 (FIPS 180-4), to tell whether a data file is still the one installed.

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace kalvinor {

class Sha256 {
  public:
    Sha256();
    void update(std::span<const std::uint8_t> bytes);
    // The digest as 64 lower-case hex digits; the object is spent afterwards.
    std::string hex();

  private:
    void block(const std::uint8_t* p);
    std::array<std::uint32_t, 8> h_;
    std::array<std::uint8_t, 64> buffer_{};
    std::size_t used_ = 0;
    std::uint64_t length_ = 0; // bytes hashed
};

std::string sha256Hex(std::span<const std::uint8_t> bytes);

} // namespace kalvinor
