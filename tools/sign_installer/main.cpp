// kalvinor-sign-installer: the update server's signing tool.
//   kalvinor-sign-installer keygen SECRET_KEY_FILE
//       makes an Ed25519 key pair, writes the secret key (owner-only) and prints
//       the public key in base64, the value of installer_public_key
//   kalvinor-sign-installer sign SECRET_KEY_FILE INSTALLER
//       writes INSTALLER.sig, the 64-byte detached signature to publish beside it

#include "core/io/atomic_writer.h"

#include <sodium.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Exit code 2 marks a wrong invocation, apart from the exit code 1 that the commands return when
// they fail.
int usage() {
    std::fputs("usage: kalvinor-sign-installer keygen SECRET_KEY_FILE\n"
               "       kalvinor-sign-installer sign SECRET_KEY_FILE INSTALLER\n",
               stderr);
    return 2;
}

// A read that reaches end of file sets only eofbit and failbit, so only badbit counts as a read
// error; an empty file gives an empty vector and true.
bool readAll(const char* path, std::vector<unsigned char>& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

// Writes a file whole, readable by its owner only when `secret`.
bool write(const std::filesystem::path& path, const unsigned char* bytes, std::size_t n,
           bool secret) {
    // A bare file name has an empty parent path, so the set then works in the current directory.
    kalvinor::AtomicFileSet set(path.parent_path().empty() ? "." : path.parent_path());
    if (secret) set.mode(0600);
    set.add(path.filename().string(), std::vector<std::uint8_t>(bytes, bytes + n));
    if (const auto failure = set.commit()) {
        std::fprintf(stderr, "%s\n", failure->text().c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // libsodium must be initialised before key generation, signing or base64; a negative result
    // means it could not be.
    if (sodium_init() < 0) return 1;
    // With no command the empty string matches neither branch and falls through to usage.
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "keygen" && argc == 3) {
        std::error_code ec;
        if (std::filesystem::exists(argv[2], ec)) {
            std::fprintf(stderr, "%s: exists; a secret key is never overwritten\n", argv[2]);
            return 1;
        }
        unsigned char pub[crypto_sign_PUBLICKEYBYTES], sec[crypto_sign_SECRETKEYBYTES];
        crypto_sign_keypair(pub, sec);
        const bool ok = write(argv[2], sec, sizeof sec, true);
        // The secret key is wiped from the stack whether or not the write succeeded.
        sodium_memzero(sec, sizeof sec);
        if (!ok) return 1;
        // The encoded length macro includes the terminating NUL that sodium_bin2base64 writes.
        char text[sodium_base64_ENCODED_LEN(sizeof pub, sodium_base64_VARIANT_ORIGINAL)];
        sodium_bin2base64(text, sizeof text, pub, sizeof pub, sodium_base64_VARIANT_ORIGINAL);
        std::printf("%s\n", text);
        return 0;
    }
    if (command == "sign" && argc == 4) {
        std::vector<unsigned char> sec, installer;
        // Only a file of exactly the secret key length is accepted, so any other file is refused
        // before signing.
        if (!readAll(argv[2], sec) || sec.size() != crypto_sign_SECRETKEYBYTES) {
            std::fprintf(stderr, "%s: not a secret key made by keygen\n", argv[2]);
            return 1;
        }
        if (!readAll(argv[3], installer)) {
            std::perror(argv[3]);
            return 1;
        }
        unsigned char sig[crypto_sign_BYTES];
        // The signature covers every byte of the installer; its length is always
        // crypto_sign_BYTES, so the length output is not needed.
        crypto_sign_detached(sig, nullptr, installer.data(), installer.size(), sec.data());
        sodium_memzero(sec.data(), sec.size());
        const std::string out = std::string(argv[3]) + ".sig";
        if (!write(out, sig, sizeof sig, false)) return 1;
        std::printf("%s\n", out.c_str());
        return 0;
    }
    return usage();
}
