#include "core/text/json_writer.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kalvinor;

TEST(JsonWriter, NestsValuesWithSeparatorsAndEscapes) {
    JsonWriter j;
    j.beginObject().field("n", 5).field("ok", true).key("none").null();
    j.key("list")
        .beginArray()
        .value("a\"b\\c")
        .value("line\nnext\x01")
        .beginObject()
        .endObject()
        .endArray();
    j.field("x", 0.5).endObject();
    EXPECT_EQ(j.str(),
              R"({"n":5,"ok":true,"none":null,"list":["a\"b\\c","line\nnext\u0001",{}],"x":0.5})");
    EXPECT_EQ(JsonWriter::escape("Brașov"), "Brașov");
}

// Whatever bytes a name or a batch line brings, the output stays valid UTF-8 and
// valid JSON: a byte outside a valid sequence becomes U+FFFD, a number that is
// not finite becomes null.
TEST(JsonWriter, ForeignBytesAndNonFiniteNumbersStayValidJson) {
    struct Case {
        std::string_view in, out;
    };
    const Case cases[] = {
        {"Bra\xc8\x99ov", "Bra\xc8\x99ov"},                                 // ș, two bytes
        {"\xe2\x82\xac \xf0\x9f\x9a\x82", "\xe2\x82\xac \xf0\x9f\x9a\x82"}, // €, a train
        {"Bra\xbaov", "Bra\\ufffdov"},                        // a Latin-1/1250 byte alone
        {"\xc8", "\\ufffd"},                                  // cut short at the end
        {"\xc0\xaf", "\\ufffd\\ufffd"},                       // an overlong '/'
        {"\xed\xa0\x80", "\\ufffd\\ufffd\\ufffd"},            // a surrogate
        {"\xf4\x90\x80\x80", "\\ufffd\\ufffd\\ufffd\\ufffd"}, // above U+10FFFF
        {"\xff\xfe", "\\ufffd\\ufffd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonWriter::escape(c.in), c.out) << c.in;
    JsonWriter j;
    j.beginArray()
        .value(std::numeric_limits<double>::quiet_NaN())
        .value(std::numeric_limits<float>::infinity())
        .value(-std::numeric_limits<double>::infinity())
        .value(1.5f)
        .endArray();
    EXPECT_EQ(j.str(), "[null,null,null,1.5]");
}
