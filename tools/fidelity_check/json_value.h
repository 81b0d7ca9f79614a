#pragma once
// A small JSON reader for the command-line tool's JSON Lines output.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor::fidelity {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> fields;

    // The named field, or a null value when absent.
    const JsonValue& operator[](const std::string& name) const;
};

// nullopt on malformed text.
std::optional<JsonValue> parseJson(std::string_view text);

} // namespace kalvinor::fidelity
