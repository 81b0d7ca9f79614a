/*
 * Tests verifyInstallerSignature and decodePublicKey with libsodium's crypto_sign keys. Each
 * KeyPair makes a fresh key pair, prints its public key as base64 or hex, and signs a buffer with
 * a detached signature. The tests show which key texts are accepted and which SignatureCheck value
 * each kind of failure gives: a wrong key, changed bytes, a cut signature, no signature, no key or
 * an unreadable key.
 */
#include "core/update/installer_signature.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <string>
#include <vector>

namespace kalvinor {
namespace {

struct KeyPair {
    unsigned char pub[crypto_sign_PUBLICKEYBYTES];
    unsigned char sec[crypto_sign_SECRETKEYBYTES];
    KeyPair() {
        // sodium_init returns 0 on its first success and 1 when already initialised, so every
        // KeyPair may call it again.
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(pub, sec);
    }
    std::string base64() const {
        // libsodium's macro sizes the buffer to include the terminating NUL that sodium_bin2base64
        // writes, so returning it as a C string stops at the right place.
        char out[sodium_base64_ENCODED_LEN(sizeof pub, sodium_base64_VARIANT_ORIGINAL)];
        sodium_bin2base64(out, sizeof out, pub, sizeof pub, sodium_base64_VARIANT_ORIGINAL);
        return out;
    }
    std::string hex() const {
        // Two hex digits per key byte, plus one for the NUL that sodium_bin2hex writes.
        char out[2 * sizeof pub + 1];
        sodium_bin2hex(out, sizeof out, pub, sizeof pub);
        return out;
    }
    std::vector<std::uint8_t> sign(const std::vector<std::uint8_t>& m) const {
        std::vector<std::uint8_t> sig(crypto_sign_BYTES);
        crypto_sign_detached(sig.data(), nullptr, m.data(), m.size(), sec);
        return sig;
    }
};

TEST(InstallerSignature, OnlyTheRightKeyOverTheSameBytesVerifies) {
    const KeyPair keys, other;
    const std::vector<std::uint8_t> installer = {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h'};
    const auto sig = keys.sign(installer);
    using Sig = std::optional<std::span<const std::uint8_t>>;

    EXPECT_EQ(verifyInstallerSignature(installer, Sig(sig), keys.base64()), SignatureCheck::Valid);
    EXPECT_EQ(verifyInstallerSignature(installer, Sig(sig), keys.hex()), SignatureCheck::Valid);
    EXPECT_EQ(verifyInstallerSignature(installer, Sig(sig), other.base64()),
              SignatureCheck::BadSignature);

    auto changed = installer;
    // Flipping the lowest bit of one byte is enough to make the same signature fail.
    changed.back() ^= 1;
    EXPECT_EQ(verifyInstallerSignature(changed, Sig(sig), keys.base64()),
              SignatureCheck::BadSignature);
    // A signature one byte short is reported as BadSignature, the same as a wrong one.
    const std::vector<std::uint8_t> shortSig(sig.begin(), sig.end() - 1);
    EXPECT_EQ(verifyInstallerSignature(installer, Sig(shortSig), keys.base64()),
              SignatureCheck::BadSignature);
    EXPECT_EQ(verifyInstallerSignature(installer, std::nullopt, keys.base64()),
              SignatureCheck::NoSignature);
    // An empty key text counts as no key, while text that does not decode counts as a bad key.
    EXPECT_EQ(verifyInstallerSignature(installer, Sig(sig), ""), SignatureCheck::NoKey);
    EXPECT_EQ(verifyInstallerSignature(installer, Sig(sig), "not a key"), SignatureCheck::BadKey);
}

TEST(InstallerSignature, KeyTextMustHoldExactly32Bytes) {
    const KeyPair keys;
    // A trailing newline after base64 is tolerated. Hex that decodes to 31 or 33 bytes, a cut
    // base64 text and the empty text are refused.
    EXPECT_TRUE(decodePublicKey(keys.base64() + "\n"));
    EXPECT_TRUE(decodePublicKey(keys.hex()));
    EXPECT_FALSE(decodePublicKey(keys.hex().substr(2)));
    EXPECT_FALSE(decodePublicKey(keys.hex() + "00"));
    EXPECT_FALSE(decodePublicKey(keys.base64().substr(4)));
    EXPECT_FALSE(decodePublicKey(""));
}

} // namespace
} // namespace kalvinor
