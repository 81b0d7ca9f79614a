#pragma once
// Little-endian field access at fixed offsets of a record buffer. Every record
// decoder and encoder is built on these; nothing reinterprets file bytes as structs.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace kalvinor {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

template <typename T>
requires std::is_integral_v<T> T readLe(Bytes bytes, std::size_t offset) {
    using U = std::make_unsigned_t<T>;
    U value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<U>(static_cast<U>(bytes[offset + i]) << (8 * i));
    return static_cast<T>(value);
}

template <typename T>
requires std::is_integral_v<T>
void writeLe(MutableBytes bytes, std::size_t offset, T value) {
    using U = std::make_unsigned_t<T>;
    const U u = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(u >> (8 * i));
}

inline float readFloatLe(Bytes bytes, std::size_t offset) {
    return std::bit_cast<float>(readLe<std::uint32_t>(bytes, offset));
}
inline void writeFloatLe(MutableBytes bytes, std::size_t offset, float value) {
    writeLe<std::uint32_t>(bytes, offset, std::bit_cast<std::uint32_t>(value));
}
inline double readDoubleLe(Bytes bytes, std::size_t offset) {
    return std::bit_cast<double>(readLe<std::uint64_t>(bytes, offset));
}
inline void writeDoubleLe(MutableBytes bytes, std::size_t offset, double value) {
    writeLe<std::uint64_t>(bytes, offset, std::bit_cast<std::uint64_t>(value));
}

// A length-prefixed single-byte string of capacity N as stored on disk: one
// length byte and N character bytes. The raw bytes are kept so that bytes past
// the length (undefined, but present in shipped files) survive a round trip.
template <std::size_t N> struct ShortString {
    static constexpr std::size_t capacity = N;
    static constexpr std::size_t size_on_disk = N + 1;
    std::array<std::uint8_t, N + 1> raw{};

    // The text; a length byte above N (a damaged file) is clamped to N.
    std::string_view view() const {
        const std::size_t len = raw[0] > N ? N : raw[0];
        return {reinterpret_cast<const char*>(raw.data() + 1), len};
    }
    std::string str() const { return std::string(view()); }
    bool empty() const { return raw[0] == 0; }
    std::size_t length() const { return raw[0] > N ? N : raw[0]; }
    // Sets the text, cut to N characters; the bytes past the new length are zeroed.
    void set(std::string_view text) {
        raw.fill(0);
        const std::size_t len = text.size() > N ? N : text.size();
        raw[0] = static_cast<std::uint8_t>(len);
        std::memcpy(raw.data() + 1, text.data(), len);
    }
    bool operator==(const ShortString&) const = default;
};

template <std::size_t N> ShortString<N> readShortString(Bytes bytes, std::size_t offset) {
    ShortString<N> s;
    std::memcpy(s.raw.data(), bytes.data() + offset, N + 1);
    return s;
}
template <std::size_t N>
void writeShortString(MutableBytes bytes, std::size_t offset, const ShortString<N>& s) {
    std::memcpy(bytes.data() + offset, s.raw.data(), N + 1);
}

template <typename T, std::size_t N> std::array<T, N> readLeArray(Bytes bytes, std::size_t offset) {
    std::array<T, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = readLe<T>(bytes, offset + i * sizeof(T));
    return out;
}
template <typename T, std::size_t N>
void writeLeArray(MutableBytes bytes, std::size_t offset, const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        writeLe<T>(bytes, offset + i * sizeof(T), values[i]);
}

} // namespace kalvinor
