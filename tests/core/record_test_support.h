#pragma once
// Helpers shared by the record codec tests: seeded random buffers, hex
// comparison at an offset and the two round-trip checks.

#include "core/data/byte_io.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::test {

inline std::vector<std::uint8_t> randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> out(size);
    for (auto& b : out)
        b = static_cast<std::uint8_t>(byte(rng));
    return out;
}

// "01 a0 ff" → bytes.
inline std::vector<std::uint8_t> fromHex(std::string_view hex) {
    std::vector<std::uint8_t> out;
    std::istringstream in{std::string(hex)};
    std::string word;
    while (in >> word)
        out.push_back(static_cast<std::uint8_t>(std::stoul(word, nullptr, 16)));
    return out;
}

inline std::string toHex(Bytes bytes) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) s += ' ';
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

// The bytes at [offset, offset + n) of buf, as hex, for EXPECT_EQ against a literal.
inline std::string hexAt(const std::vector<std::uint8_t>& buf, std::size_t offset, std::size_t n) {
    if (offset + n > buf.size()) return "<out of range>";
    return toHex(Bytes(buf).subspan(offset, n));
}

struct FieldBytes {
    std::size_t offset;
    const char* hex;
};

// Each field's bytes, as hex, at its offset in an encoded record.
inline void expectFields(const std::vector<std::uint8_t>& buf,
                         std::initializer_list<FieldBytes> fields) {
    for (const auto& f : fields) {
        const auto want = fromHex(f.hex);
        EXPECT_EQ(hexAt(buf, f.offset, want.size()), toHex(want)) << "at offset " << f.offset;
    }
}

// encode(decode(bytes)) == bytes for seeded random buffers, into an output
// buffer whose every byte starts different, so a byte the encoder skips shows;
// and decode(encode(x)) == x wherever x compares equal to itself (no NaN).
template <typename Decode, typename Encode>
void expectRoundTrips(std::size_t size, Decode decode, Encode encode, int rounds = 8) {
    for (int seed = 1; seed <= rounds; ++seed) {
        SCOPED_TRACE(seed);
        const auto bytes = randomBytes(size, static_cast<unsigned>(seed));
        const auto x = decode(Bytes(bytes));
        std::vector<std::uint8_t> out(size);
        for (std::size_t i = 0; i < size; ++i)
            out[i] = static_cast<std::uint8_t>(~bytes[i]);
        encode(x, MutableBytes(out));
        EXPECT_TRUE(out == bytes) << "first difference at byte "
                                  << (std::mismatch(out.begin(), out.end(), bytes.begin()).first -
                                      out.begin());
        if (x == x) {
            EXPECT_TRUE(decode(Bytes(out)) == x);
        }
    }
}

// A span one byte short decodes as the empty value and is never written to.
template <typename Decode, typename Encode>
void expectShortSpanIsRefused(std::size_t size, Decode decode, Encode encode) {
    const auto bytes = randomBytes(size, 99);
    const auto empty = decltype(decode(Bytes(bytes))){};
    EXPECT_TRUE(decode(Bytes(bytes).first(size - 1)) == empty);
    const auto x = decode(Bytes(bytes));
    std::vector<std::uint8_t> out(size - 1, 0x5A);
    encode(x, MutableBytes(out));
    EXPECT_TRUE(out == std::vector<std::uint8_t>(size - 1, 0x5A));
}

} // namespace kalvinor::test
