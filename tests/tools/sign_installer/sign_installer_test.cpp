// kalvinor-sign-installer: a key pair and a signature the update check accepts.

#include "core/update/installer_signature.h"

#include "fixture_builder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace kalvinor {
namespace {

// Exit status and the merged stdout/stderr text of one run of the tool.
struct ToolRun {
    int status;
    std::string out;
};

// Runs the tool through the shell with stderr folded into stdout, so a failed assertion can print
// the tool's own error text.
ToolRun tool(const std::string& args) {
    FILE* p = ::popen((std::string(KALVINOR_SIGN_TOOL) + " " + args + " 2>&1").c_str(), "r");
    ToolRun r{0, {}};
    char buf[256];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
        r.out.append(buf, n);
    const int st = ::pclose(p);
    // A tool killed by a signal rather than exiting reports -1.
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Whole file as raw bytes; opened in binary mode so no line-ending translation happens.
std::vector<std::uint8_t> bytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// keygen writes the secret key file and prints the public key on its first line. sign writes
// "<installer>.sig" beside the installer. The signature must check as valid with the printed key
// and as bad with an unrelated key.
TEST(SignInstaller, SignaturesVerifyWithThePrintedKeyOnly) {
    test::TempDir dir("sign_installer");
    const auto secret = dir.path() / "update.key";
    const auto installer = dir.path() / "INSTALLKIT.exe";
    std::ofstream(installer, std::ios::binary) << "#!/bin/sh\necho installed\n";

    const ToolRun keygen = tool("keygen '" + secret.string() + "'");
    ASSERT_EQ(keygen.status, 0) << keygen.out;
    // Only the first output line is the key; anything after the newline is ignored.
    const std::string publicKey = keygen.out.substr(0, keygen.out.find('\n'));
    struct stat st {};
    ASSERT_EQ(::stat(secret.c_str(), &st), 0);
    // The secret key must be readable and writable by its owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(tool("keygen '" + secret.string() + "'").status, 0); // never overwritten

    const ToolRun sign = tool("sign '" + secret.string() + "' '" + installer.string() + "'");
    ASSERT_EQ(sign.status, 0) << sign.out;
    // The signature file takes the installer's name plus ".sig".
    const auto sig = bytesOf(dir.path() / "INSTALLKIT.exe.sig");
    EXPECT_EQ(
        verifyInstallerSignature(bytesOf(installer), std::span<const std::uint8_t>(sig), publicKey),
        SignatureCheck::Valid);

    const auto other = dir.path() / "other.key";
    // A second, unrelated key pair, used only to show that a signature does not verify under a
    // different public key.
    const std::string otherKey = tool("keygen '" + other.string() + "'").out;
    EXPECT_EQ(verifyInstallerSignature(bytesOf(installer), std::span<const std::uint8_t>(sig),
                                       otherKey.substr(0, otherKey.find('\n'))),
              SignatureCheck::BadSignature);
}

} // namespace
} // namespace kalvinor
