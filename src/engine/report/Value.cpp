/*
 * Reads cells into doubles and puts values in order. ParseValue picks the reader for a type:
 * numbers go through from_chars, dates and times through letter patterns whose digits become a
 * CalendarTime and then days, and whatever does not fit comes back as nullopt. CompareValues
 * orders by kind first and then by value, with texts compared by folded letters before their
 * bytes.
 */
#include "engine/report/Value.h"

#include <charconv>
#include <cmath>

#include "engine/report/Days.h"

namespace orvelline::engine {
namespace {

// In the order of FieldType's enumerators, since TypeName indexes this list by the type and
// TypeNamed casts an index back.
constexpr std::string_view kTypeNames[] = {"text", "number", "currency", "boolean", "date", "time", "datetime"};

constexpr bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
constexpr int Lower(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

int CompareFolded(std::string_view left, std::string_view right) {
    size_t i = 0;
    for (; i < left.size() && i < right.size(); ++i) {
        if (!IsAscii(left[i]) || !IsAscii(right[i])) {
            // Plain ASCII is compared without converting anything. Up to i both texts are ASCII,
            // so the cut cannot fall inside a UTF-8 sequence.
            return FoldCase(FromUtf8(left.substr(i))).compare(FoldCase(FromUtf8(right.substr(i))));
        }
        if (const int order = Lower(left[i]) - Lower(right[i])) return order;
    }
    // One text begins with the other, and the shorter comes first: ab against abc gives 0 - 1 =
    // -1.
    return (i < left.size()) - (i < right.size());
}

std::optional<double> ParseNumber(std::string_view text) {
    // from_chars takes no leading plus. In +-5 it is left in place, so that the text is refused
    // instead of read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The bound leaves room to add up any number of rows, and refuses "nan" and "inf".
    constexpr double kLargest = 1e100;
    // Text left over, as in 12abc, is refused. The bound is tested as not smaller, because any
    // comparison with NaN is false.
    if (error != std::errc() || end != text.data() + text.size() || !(std::abs(number) < kLargest)) return std::nullopt;
    return number + 0.0;  // no negative zero
}

// In a pattern, a letter stands for a digit of one of the six numbers.
std::optional<double> MatchMoment(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    CalendarTime time;
    // Digits are shifted in from zero, 2026 as 2, 20, 202, 2026, so a default date must be cleared
    // first. A pattern of time alone keeps the default date.
    if (pattern.front() == 'Y') time.year = time.month = time.day = 0;
    int* const numbers[] = {&time.year, &time.month, &time.day, &time.hour, &time.minute, &time.second};
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t slot = std::string_view("YMDhms").find(pattern[i]);
        if (slot == std::string_view::npos) {
            // A space may stand for the T, so 2026-01-31 08:30 is read as well.
            if (text[i] != pattern[i] && !(pattern[i] == 'T' && text[i] == ' ')) return std::nullopt;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            *numbers[slot] = *numbers[slot] * 10 + (text[i] - '0');
        }
    }
    return ToDays(time);
}

std::optional<double> ParseMoment(std::string_view text, std::initializer_list<std::string_view> patterns) {
    for (const std::string_view pattern : patterns) {
        // The order of a type's patterns does not matter: they differ in length, so at most one
        // can match.
        if (const auto days = MatchMoment(text, pattern)) return days;
    }
    return std::nullopt;
}

}  // namespace

// A borrowed text points into the value, which must outlive the view.
ValueView Borrow(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return std::string_view(*text);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return {};
}

int CompareValues(const ValueView& left, const ValueView& right) {
    // The variant's order decides between kinds: null, then numbers, then text.
    if (left.index() != right.index()) return left.index() < right.index() ? -1 : 1;
    if (const auto* number = std::get_if<double>(&left)) {
        const double other = std::get<double>(right);
        return (*number > other) - (*number < other);
    }
    if (const auto* text = std::get_if<std::string_view>(&left)) {
        const std::string_view other = std::get<std::string_view>(right);
        const int order = CompareFolded(*text, other);
        // Texts that differ in case alone are told apart by their bytes, so Ab comes before ab and
        // the order stays the same from run to run.
        return order != 0 ? order : text->compare(other);
    }
    return 0;
}

std::string_view TypeName(FieldType type) { return kTypeNames[static_cast<size_t>(type)]; }

std::optional<FieldType> TypeNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kTypeNames); ++i) {
        if (kTypeNames[i] == name) return static_cast<FieldType>(i);
    }
    return std::nullopt;
}

std::optional<double> ParseValue(std::string_view text, FieldType type) {
    switch (type) {
        case FieldType::Number:
        case FieldType::Currency: return ParseNumber(text);
        case FieldType::Boolean:
            if (text == "1" || CompareFolded(text, "true") == 0) return 1;
            if (text == "0" || CompareFolded(text, "false") == 0) return 0;
            break;
        case FieldType::Date: return MatchMoment(text, "YYYY-MM-DD");
        case FieldType::Time: return ParseMoment(text, {"hh:mm:ss", "hh:mm"});
        case FieldType::DateTime: return ParseMoment(text, {"YYYY-MM-DDThh:mm:ss", "YYYY-MM-DDThh:mm", "YYYY-MM-DD"});
        // Text is never parsed here; TableColumn::append stores it before it would come to this
        // call.
        case FieldType::Text: break;
    }
    return std::nullopt;
}

}  // namespace orvelline::engine
