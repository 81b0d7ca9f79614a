#pragma once
// The range problems found while loading: numbers inside a record that would
// index outside a table are cleared (or the record refused) and reported here,
// one line each, "FILE record R: FIELD = V above MAX, cleared to 0". Record
// numbers count from 0 in file order. The list is capped so that a damaged file
// cannot flood the report; the lines beyond the cap are counted in a last line.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kalvinor {

inline constexpr std::uint16_t kMaxNrGara = 2500;
inline constexpr std::uint16_t kMaxNrSegment = 399;
inline constexpr std::uint16_t kMaxMessageNumber = 800;
inline constexpr std::uint16_t kLastMinute = 1439; // 23:59, the last minute of a day

// The name "name[i]" of an array field, built only when a problem is reported.
inline auto fieldAt(std::string_view name, std::size_t i) {
    return [name, i] { return std::string(name) + "[" + std::to_string(i) + "]"; };
}

class LoadWarnings {
  public:
    static constexpr std::size_t kMaxLines = 200;

    explicit LoadWarnings(std::vector<std::string>& out) : out_(out) {}

    void add(std::string line) {
        if (listed_ < kMaxLines) {
            out_.push_back(std::move(line));
            ++listed_;
        } else {
            ++omitted_;
        }
    }

    // Returns value when it is at most max, else reports it and returns 0. field is
    // the field's name, or a callable giving it (built only when it is reported).
    template <typename T, typename Field>
    T checked(std::string_view file, std::size_t record, const Field& field, T value,
              long long max) {
        const auto v = static_cast<long long>(value);
        if (v >= 0 && v <= max) return value;
        if (listed_ >= kMaxLines) {
            ++omitted_;
            return T{0};
        }
        add(std::string(file) + " record " + std::to_string(record) + ": " + name(field) + " = " +
            std::to_string(v) + " outside 0.." + std::to_string(max) + ", cleared to 0");
        return T{0};
    }

    // Returns value when it is at most max, else reports it and returns max (for
    // counts of entries in a table of max slots).
    template <typename T>
    T limited(std::string_view file, std::size_t record, std::string_view field, T value, T max) {
        if (value <= max) return value;
        add(std::string(file) + " record " + std::to_string(record) + ": " + std::string(field) +
            " = " + std::to_string(static_cast<long long>(value)) + " above " +
            std::to_string(static_cast<long long>(max)) + ", limited to " +
            std::to_string(static_cast<long long>(max)));
        return max;
    }

    // Appends the count of lines left out; call once when loading is over.
    void finish() {
        if (omitted_ > 0)
            out_.push_back(std::to_string(omitted_) + " further range problems not listed");
        omitted_ = 0;
    }

  private:
    template <typename Field> static std::string name(const Field& field) {
        if constexpr (std::is_invocable_v<const Field&>)
            return field();
        else
            return std::string(field);
    }

    std::vector<std::string>& out_;
    std::size_t listed_ = 0;
    std::size_t omitted_ = 0;
};

} // namespace kalvinor
