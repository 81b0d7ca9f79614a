#pragma once
// A tiny JSON writer for the command-line tool's output: objects, arrays, strings,
// numbers, booleans and null, with the separators placed automatically. Strings
// are escaped as JSON requires; UTF-8 is passed through and every byte that is
// not part of a valid UTF-8 sequence becomes U+FFFD, so the output is always
// valid UTF-8. A number that is not finite is written as null.

#include <charconv>
#include <cmath>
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
        if (!std::isfinite(x)) return null();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.17g", x);
        return raw(buf);
    }
    // The shortest text that reads back as the same float (0.1f prints as 0.1).
    JsonWriter& value(float x) {
        if (!std::isfinite(x)) return null();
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
    // The length of the valid UTF-8 sequence at text[i], or 0 when there is none
    // (a stray continuation byte, an overlong form, a surrogate, beyond U+10FFFF, cut short).
    static std::size_t utf8Length(std::string_view text, std::size_t i) {
        const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
        const unsigned char c = b(0);
        std::size_t n = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            n = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return 0;
        }
        if (i + n > text.size() || b(1) < lo || b(1) > hi) return 0;
        for (std::size_t k = 2; k < n; ++k)
            if (b(k) < 0x80 || b(k) > 0xBF) return 0;
        return n;
    }

    static void appendEscaped(std::string& s, std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 0x80) {
                const std::size_t n = utf8Length(text, i);
                if (n == 0) {
                    s += "\\ufffd";
                } else {
                    s.append(text.substr(i, n));
                    i += n - 1;
                }
                continue;
            }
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
