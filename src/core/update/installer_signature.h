#pragma once
// The installer's detached Ed25519 signature (libsodium): a downloaded
// installer is started only when its signature verifies against the key in
// the settings.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kalvinor {

using PublicKey = std::array<std::uint8_t, 32>;
inline constexpr std::size_t kSignatureSize = 64; // the whole .sig file: the raw signature

// The key from its text: 32 bytes in base64 (44 characters) or hex (64).
std::optional<PublicKey> decodePublicKey(std::string_view text);

enum class SignatureCheck {
    Valid,
    NoKey,        // no installer_public_key configured
    BadKey,       // the configured key cannot be read
    NoSignature,  // the server has no signature file
    BadSignature, // not 64 bytes, or made by another key or for other bytes
};

SignatureCheck verifyInstallerSignature(std::span<const std::uint8_t> installer,
                                        std::optional<std::span<const std::uint8_t>> signature,
                                        std::string_view publicKeyText);

} // namespace kalvinor
