/*
 * Checks the installed-data manifest: manifestText and parseManifest must round-trip a map from
 * file names to records, and the parser must reject a text when any part of it is damaged. The
 * hand-made inputs show the layout: a title line, then one line per record with four tab-separated
 * fields. The fields are the name, a 64-character hash and two numbers.
 */
#include "core/install/data_manifest.h"

#include <gtest/gtest.h>

namespace kalvinor {
namespace {

// 64 characters, the length of a hex SHA-256 digest; the parser refuses one character fewer.
const std::string kHash(64, 'a');

TEST(DataManifest, ReadsBackWhatItWrites) {
    // The second record has size zero and a negative last field, and both must read back
    // unchanged.
    const DataManifest m = {{"TREN1.DAT", {kHash, 1857710, 1765600000123456789}},
                            {"Help1.rtf", {std::string(64, '0'), 0, -5}}};
    EXPECT_EQ(parseManifest(manifestText(m)), m);
    // An empty manifest round-trips as well.
    EXPECT_EQ(parseManifest(manifestText({})), DataManifest{});
}

TEST(DataManifest, ADamagedRecordCountsAsNone) {
    const std::string title = "# kalvinor installed data 1\n";
    // One bad line makes parseManifest return an empty result rather than a partial map. The cases
    // are an empty text, a wrong title, three fields, five fields, a 63-character hash, non-hex
    // letters, a negative size, junk after a number and an empty name. A negative value is
    // accepted only in the last field.
    for (const std::string& text : {
             std::string(""),
             std::string("# something else\n"),
             title + "TREN1.DAT\t" + kHash + "\t12\n",              // a field missing
             title + "TREN1.DAT\t" + kHash + "\t12\t3\tx\n",        // one too many
             title + "TREN1.DAT\t" + kHash.substr(1) + "\t12\t3\n", // short hash
             title + "TREN1.DAT\t" + std::string(64, 'G') + "\t12\t3\n",
             title + "TREN1.DAT\t" + kHash + "\t-1\t3\n",
             title + "TREN1.DAT\t" + kHash + "\t12\t3x\n",
             title + "\t" + kHash + "\t12\t3\n",
         })
        EXPECT_FALSE(parseManifest(text)) << text;
}

} // namespace
} // namespace kalvinor
