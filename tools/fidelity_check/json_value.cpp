/*
 * Parses JSON text into a JsonValue tree with a recursive-descent Parser that walks a string_view
 * with a single cursor, and looks up object fields by name. value() dispatches on the first
 * non-blank character to object, array, string, one of the three literal words, or a number.
 * object and array call value() again for each member, so nesting follows the call stack. Any
 * failure unwinds as false, and parseJson succeeds only when one value is read and nothing but
 * whitespace follows it.
 */
#include "fidelity_check/json_value.h"

#include <cstdlib>

namespace kalvinor::fidelity {

// Returns a reference to one shared static null value for a missing name, so chained lookups on an
// absent field give an empty items list and empty text instead of throwing; the reference stays
// valid for the whole run.
const JsonValue& JsonValue::operator[](const std::string& name) const {
    static const JsonValue kNull;
    const auto it = fields.find(name);
    return it == fields.end() ? kNull : it->second;
}

namespace {

class Parser {
  public:
    explicit Parser(std::string_view t) : t_(t) {}

    // Reads one value starting at the cursor and leaves the cursor just past it; when it returns
    // false, v may be partly filled and the cursor sits wherever reading stopped.
    bool value(JsonValue& v) {
        skip();
        if (i_ >= t_.size()) return false;
        const char c = t_[i_];
        if (c == '{') return object(v);
        if (c == '[') return array(v);
        if (c == '"') {
            v.kind = JsonValue::Kind::String;
            return string(v.text);
        }
        // Literal words match by prefix only, so in "[trueish]" true is read and the following
        // check for ',' or ']' then fails on the leftover letters.
        if (word("true")) {
            v.kind = JsonValue::Kind::Bool;
            v.boolean = true;
            return true;
        }
        // boolean keeps its default of false, so only the kind needs setting.
        if (word("false")) {
            v.kind = JsonValue::Kind::Bool;
            return true;
        }
        // A fresh JsonValue is already Null, so nothing is assigned; every caller passes a newly
        // constructed value.
        if (word("null")) return true;
        return number(v);
    }
    // True only when, after trailing whitespace, the cursor sits exactly at the end of the text;
    // parseJson uses it to reject anything after the top-level value.
    bool atEnd() {
        skip();
        return i_ == t_.size();
    }

  private:
    void skip() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\t' || t_[i_] == '\n' || t_[i_] == '\r'))
            ++i_;
    }
    bool word(std::string_view w) {
        if (t_.substr(i_, w.size()) != w) return false;
        i_ += w.size();
        return true;
    }
    // Copies at most 32 characters into a NUL-terminated string for strtod, then advances by
    // exactly the characters strtod consumed; if none were consumed the text is not a number and
    // parsing fails. Example: for "12.5,3" strtod stops at the comma, so the cursor moves by 4.
    bool number(JsonValue& v) {
        const std::string s(t_.substr(i_, 32));
        char* end = nullptr;
        v.number = std::strtod(s.c_str(), &end);
        if (end == s.c_str()) return false;
        v.kind = JsonValue::Kind::Number;
        i_ += static_cast<std::size_t>(end - s.c_str());
        return true;
    }
    // Encodes a code point of up to 16 bits as one, two or three UTF-8 bytes depending on whether
    // it is below 0x80, below 0x800 or above; for example 0xE9 becomes 0xC3 0xA9.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool string(std::string& out) {
        ++i_;
        while (i_ < t_.size() && t_[i_] != '"') {
            char c = t_[i_++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (i_ >= t_.size()) return false;
            c = t_[i_++];
            switch (c) {
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case 'r':
                out += '\r';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'u': {
                // The four hex digits go to strtoul as a copied four-character string; fewer than
                // four characters left fails the whole parse.
                if (i_ + 4 > t_.size()) return false;
                appendUtf8(out, static_cast<unsigned>(std::strtoul(
                                    std::string(t_.substr(i_, 4)).c_str(), nullptr, 16)));
                i_ += 4;
                break;
            }
            default:
                out += c;
            }
        }
        // Running out of text before a closing quote is a failure.
        if (i_ >= t_.size()) return false;
        ++i_;
        return true;
    }
    // Called with the cursor on '['. An empty array is accepted at once; otherwise items must be
    // separated by commas and closed by ']', so "[1,]" fails when value() meets ']'.
    bool array(JsonValue& v) {
        v.kind = JsonValue::Kind::Array;
        ++i_;
        skip();
        if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
        for (;;) {
            JsonValue item;
            if (!value(item)) return false;
            v.items.push_back(std::move(item));
            skip();
            if (i_ < t_.size() && t_[i_] == ',') {
                ++i_;
                continue;
            }
            if (i_ < t_.size() && t_[i_] == ']') return ++i_, true;
            return false;
        }
    }
    // Same shape as array, but each member is a quoted name, a colon and a value; a repeated name
    // keeps its last value because fields[name] is overwritten.
    bool object(JsonValue& v) {
        v.kind = JsonValue::Kind::Object;
        ++i_;
        skip();
        if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
        for (;;) {
            skip();
            std::string name;
            if (i_ >= t_.size() || t_[i_] != '"' || !string(name)) return false;
            skip();
            if (i_ >= t_.size() || t_[i_] != ':') return false;
            ++i_;
            JsonValue item;
            if (!value(item)) return false;
            v.fields[name] = std::move(item);
            skip();
            if (i_ < t_.size() && t_[i_] == ',') {
                ++i_;
                continue;
            }
            if (i_ < t_.size() && t_[i_] == '}') return ++i_, true;
            return false;
        }
    }

    // Only a view, so the text handed to parseJson must outlive the Parser.
    std::string_view t_;
    // The one cursor shared by every reading method; each advances it past what it consumed.
    std::size_t i_ = 0;
};

} // namespace

std::optional<JsonValue> parseJson(std::string_view text) {
    Parser p(text);
    JsonValue v;
    if (!p.value(v) || !p.atEnd()) return std::nullopt;
    return v;
}

} // namespace kalvinor::fidelity
