/*
 * Decodes the configured Ed25519 public key and checks an installer's detached signature against
 * it with libsodium. verifyInstallerSignature checks the key before the signature, so a missing or
 * unreadable key is reported even when the server has no signature file.
 */
#include "core/update/installer_signature.h"

#include <sodium.h>

#include <string>

namespace kalvinor {

namespace {

bool sodiumReady() {
    // sodium_init runs once, on first use; the function-local static keeps its result for every
    // later call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::optional<PublicKey> decodePublicKey(std::string_view text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!sodiumReady()) return std::nullopt;
    const std::string t(text);
    PublicKey key{};
    std::size_t length = 0;
    const char* end = nullptr;
    // Hex is tried only for exactly 64 characters. A decode counts only when it fills all 32 bytes
    // and consumes the whole text, so trailing characters are rejected.
    if (t.size() == 2 * key.size() &&
        sodium_hex2bin(key.data(), key.size(), t.c_str(), t.size(), nullptr, &length, &end) == 0 &&
        length == key.size() && end == t.c_str() + t.size())
        return key;
    // Base64 is tried with the standard alphabet, then the URL-safe one, under the same
    // full-length rule.
    for (const int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_URLSAFE}) {
        if (sodium_base642bin(key.data(), key.size(), t.c_str(), t.size(), nullptr, &length, &end,
                              variant) == 0 &&
            length == key.size() && end == t.c_str() + t.size())
            return key;
    }
    return std::nullopt;
}

SignatureCheck verifyInstallerSignature(std::span<const std::uint8_t> installer,
                                        std::optional<std::span<const std::uint8_t>> signature,
                                        std::string_view publicKeyText) {
    if (publicKeyText.empty()) return SignatureCheck::NoKey;
    const auto key = decodePublicKey(publicKeyText);
    if (!key) return SignatureCheck::BadKey;
    if (!signature) return SignatureCheck::NoSignature;
    if (signature->size() != kSignatureSize) return SignatureCheck::BadSignature;
    if (crypto_sign_verify_detached(signature->data(), installer.data(), installer.size(),
                                    key->data()) != 0)
        return SignatureCheck::BadSignature;
    return SignatureCheck::Valid;
}

} // namespace kalvinor
