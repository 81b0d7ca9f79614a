#include "core/text/json_writer.h"

#include <gtest/gtest.h>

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
