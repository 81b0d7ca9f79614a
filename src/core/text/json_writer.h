#pragma once
// A tiny JSON writer for the command-line tool's output: objects, arrays, strings,
// numbers, booleans and null, with the separators placed automatically. Strings
// are escaped as JSON requires; bytes are passed through, so UTF-8 stays UTF-8.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace kalvinor {

class JsonWriter {
  public:
    JsonWriter& beginObject() { return open('{'); }
    JsonWriter& endObject() { return close('}'); }
    JsonWriter& beginArray() { return open('['); }
    JsonWriter& endArray() { return close(']'); }

    // Inside an object: the name of the next value.
    JsonWriter& key(std::string_view name) {
        separator();
        appendString(name);
        out_ += ':';
        afterKey_ = true;
        return *this;
    }
    JsonWriter& value(std::string_view text) {
        separator();
        appendString(text);
        return *this;
    }
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(const std::string& text) { return value(std::string_view(text)); }
    JsonWriter& value(bool b) { return raw(b ? "true" : "false"); }
    JsonWriter& value(std::int64_t n) { return raw(std::to_string(n)); }
    JsonWriter& value(int n) { return value(static_cast<std::int64_t>(n)); }
    JsonWriter& value(unsigned n) { return value(static_cast<std::int64_t>(n)); }
    JsonWriter& value(double x) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", x);
        return raw(buf);
    }
    // The shortest text that reads back as the same float (0.1f prints as 0.1).
    JsonWriter& value(float x) {
        char buf[32];
        const auto r = std::to_chars(buf, buf + sizeof buf, x);
        return raw(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)));
    }
    JsonWriter& null() { return raw("null"); }

    template <typename T> JsonWriter& field(std::string_view name, const T& v) {
        key(name);
        return value(v);
    }

    const std::string& str() const { return out_; }

    static std::string escape(std::string_view text) {
        std::string s;
        appendEscaped(s, text);
        return s;
    }

  private:
    JsonWriter& open(char c) {
        separator();
        out_ += c;
        first_.push_back(true);
        return *this;
    }
    JsonWriter& close(char c) {
        out_ += c;
        if (!first_.empty()) first_.pop_back();
        return *this;
    }
    JsonWriter& raw(std::string_view text) {
        separator();
        out_ += text;
        return *this;
    }
    void separator() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (first_.empty()) return;
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
    void appendString(std::string_view text) {
        out_ += '"';
        appendEscaped(out_, text);
        out_ += '"';
    }
    static void appendEscaped(std::string& s, std::string_view text) {
        for (const char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"':
                s += "\\\"";
                break;
            case '\\':
                s += "\\\\";
                break;
            case '\n':
                s += "\\n";
                break;
            case '\r':
                s += "\\r";
                break;
            case '\t':
                s += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    s += buf;
                } else {
                    s += ch;
                }
            }
        }
    }

    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

} // namespace kalvinor
