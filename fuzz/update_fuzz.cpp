// The update check's readers: the local version file VERSIUNILOCO.TXT, the
// server's line VERSIUNISERVER.TXT, the offer they lead to and the checks of the
// files it fetches, and the settings file's INI text, read and rewritten.
// Properties: the local numbers survive being written and read back; the offer
// is none exactly when all three numbers agree; values set in the settings text
// read back unchanged (or the text has a quote or backslash that hides them, and
// writers refuse it), every other key of the group as it was.
#include "core/update/ini_file.h"
#include "core/update/update_offer.h"
#include "core/update/update_settings.h"
#include "core/update/version_file.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <map>
#include <string>

using namespace kalvinor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string local = in.ConsumeRandomLengthString(300);
    const std::string server = in.ConsumeRandomLengthString(300);
    const std::string ini = in.ConsumeRandomLengthString(2000);
    const std::string value = in.ConsumeRandomLengthString(200);
    const std::string download = in.ConsumeRemainingBytesAsString();

    const VersionNumbers l = readLocalVersions(local);
    if (readLocalVersions(localVersionsText(l)) != l) __builtin_trap();
    const VersionNumbers s = readServerVersions(server);
    const UpdateDecision d = decideUpdate(l, s);
    if ((d.offer == UpdateOffer::None) != (l == s)) __builtin_trap();
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(download.data());
    for (const std::string& name : offeredDataFiles(d)) {
        const std::size_t n = std::min<std::size_t>(download.size(), maxDownloadSize(name));
        (void)checkDownloadedFile(name, {bytes, n});
    }

    const auto before = readIniGroup(ini, kSettingsGroup);
    (void)settingsFromValues(
        [&before](std::string_view key) -> std::optional<std::string> {
            const auto it = before.find(std::string(key));
            if (it == before.end()) return std::nullopt;
            return it->second;
        },
        "/nonexistent/kalvinor.ini");

    // A writer refuses a text whose new values would not read back; only a quote
    // or a backslash in the old text can hide them.
    const std::map<std::string, std::string> set{{"directory", value}, {"host", value}};
    const std::string written = setIniValues(ini, kSettingsGroup, set);
    if (!iniGroupHolds(written, kSettingsGroup, set)) {
        if (ini.find_first_of("\"\\") == std::string::npos) __builtin_trap();
        return 0;
    }
    const auto after = readIniGroup(written, kSettingsGroup);
    for (const auto& [key, v] : before) {
        if (set.count(key)) continue;
        const auto it = after.find(key);
        if (it == after.end() || it->second != v) __builtin_trap();
    }
    return 0;
}
