/*
 * Checks the SHA-256 implementation against known digests, both through the one-shot sha256Hex and
 * through the incremental Sha256 object fed in pieces. The pieces test shows that update() may be
 * called any number of times, with chunks of any size, before hex(). Block boundaries that fall
 * inside a chunk or between chunks must not change the result.
 */
#include "core/install/sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvinor {
namespace {

// Views the string's bytes without copying, so the string must outlive the span. At the update
// call below, the substr temporary lives until the end of that full expression, which is long
// enough for update to read it.
std::span<const std::uint8_t> bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The empty input checks a message made of padding alone.
TEST(Sha256, KnownDigests) {
    const struct {
        std::string text;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sha256Hex(bytes(c.text)), c.digest) << c.text;
}

TEST(Sha256, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    const std::string million(1000000, 'a');
    // A piece of 7 does not divide 64, so pieces straddle block boundaries and the last piece is 1
    // byte (1000000 = 7 × 142857 + 1). A piece of 64 feeds whole blocks, 65 is one byte over, and
    // 1000000 passes the whole input in one call.
    for (const std::size_t piece : {7u, 64u, 65u, 1000000u}) {
        Sha256 s;
        for (std::size_t i = 0; i < million.size(); i += piece)
            s.update(bytes(million.substr(i, piece)));
        EXPECT_EQ(s.hex(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0")
            << "pieces of " << piece;
    }
}

} // namespace
} // namespace kalvinor
