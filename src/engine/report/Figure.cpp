#include "engine/report/Figure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace orvelline::engine {
namespace {

constexpr int kMostDecimals = 340;  // beyond the smallest double's last digit

constexpr auto kPowersOfTen = [] {
    std::array<double, kFigureDigits + 1> powers{};
    double power = 1;
    for (double& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

// Most figures have no more places than they show, and no more digits than a figure keeps: those are a whole number
// of units of the last place, which reads back as the number. Writes them, or else nothing.
char* WriteUnits(double number, int decimals, char* out) {
    if (decimals >= kFigureDigits || !(std::abs(number) < kPowersOfTen[kFigureDigits - decimals])) return nullptr;
    const double units = std::round(std::abs(number) * kPowersOfTen[decimals]);
    if (units / kPowersOfTen[decimals] != std::abs(number)) return nullptr;
    if (number < 0) *out++ = '-';
    char digits[kFigureDigits + 1];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), static_cast<int64_t>(units)).ptr;
    const auto count = static_cast<int>(end - digits);
    const int whole = count - decimals;
    if (whole > 0) {
        out = std::copy(digits, digits + whole, out);
    } else {
        *out++ = '0';
    }
    if (decimals == 0) return out;
    *out++ = '.';
    for (int zero = whole; zero < 0; ++zero) *out++ = '0';
    return std::copy(digits + std::max(whole, 0), end, out);
}

// A number as digits "d.ddd" and the power of ten of the first: 1.5e3 is {"15", 3}. Zero has no digits and the
// power 0.
struct Decimal {
    char digits[25];  // the first `count`
    int count = 0;
    int exponent = 0;
    bool isNegative = false;

    // Half away from zero, as a reader rounds, keeping `kept` digits; none, or fewer than none, leave zero.
    void roundTo(int kept) {
        if (kept >= count) return;
        const bool up = kept >= 0 && digits[kept] >= '5';
        count = std::max(kept, 0);
        while (count > 0 && digits[count - 1] == (up ? '9' : '0')) --count;
        if (count > 0) {
            if (up) ++digits[count - 1];
        } else if (up) {
            digits[0] = '1';
            count = 1;
            exponent += 1;
        } else {
            exponent = 0;
        }
    }
};

// Reads to_chars' "-d.ddde+x".
Decimal DecimalOf(const char* at, const char* end) {
    Decimal decimal;
    decimal.isNegative = *at == '-';
    if (decimal.isNegative) ++at;
    for (; *at != 'e'; ++at) {
        if (*at != '.') decimal.digits[decimal.count++] = *at;
    }
    const bool isSmall = at[1] == '-';
    for (at += 2; at != end; ++at) decimal.exponent = decimal.exponent * 10 + (*at - '0');
    if (isSmall) decimal.exponent = -decimal.exponent;
    if (decimal.count == 1 && decimal.digits[0] == '0') decimal.count = 0;
    return decimal;
}

// The number rounded to a figure's digits. Where the shortest text that reads back as the number has no more, those
// are its digits: the very ones that the data wrote, if it wrote no more.
Decimal FigureOf(double number) {
    char text[40];
    const char* end = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::scientific).ptr;
    Decimal decimal = DecimalOf(text, end);
    if (decimal.count <= kFigureDigits) return decimal;
    // Else from the exact value, to as many digits as make a half at the last one a true half.
    constexpr int kExactDigits = 25;
    end = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::scientific, kExactDigits - 1).ptr;
    decimal = DecimalOf(text, end);
    decimal.roundTo(kFigureDigits);
    return decimal;
}

// Writes `count` of the digits from `first` on, as zeros where the number has none.
char* CopyDigits(const Decimal& decimal, int first, int count, char* out) {
    for (int place = first; place < first + count; ++place) {
        *out++ = place >= 0 && place < decimal.count ? decimal.digits[place] : '0';
    }
    return out;
}

}  // namespace

FixedFigure::FixedFigure(double number, int decimals) {
    if (!std::isfinite(number)) {
        size_ = static_cast<size_t>(std::to_chars(std::begin(text_), std::end(text_), number).ptr - text_);
        return;
    }
    decimals = std::clamp(decimals, 0, kMostDecimals);
    if (const char* const end = WriteUnits(number, decimals, text_)) {
        size_ = static_cast<size_t>(end - text_);
        return;
    }
    Decimal decimal = FigureOf(number);
    decimal.roundTo(decimal.exponent + 1 + decimals);

    char* out = text_;
    if (decimal.isNegative && decimal.count > 0) *out++ = '-';
    out = CopyDigits(decimal, std::min(decimal.exponent, 0), std::max(decimal.exponent + 1, 1), out);
    if (decimals > 0) {
        *out++ = '.';
        out = CopyDigits(decimal, decimal.exponent + 1, decimals, out);
    }
    size_ = static_cast<size_t>(out - text_);
}

int DecimalsOfFigure(double number) {
    if (!std::isfinite(number)) return 0;
    const Decimal decimal = FigureOf(number);
    return decimal.count == 0 ? 0 : std::clamp(decimal.count - 1 - decimal.exponent, 0, kMostDecimals);
}

std::string FigureText(double number) {
    constexpr int kLeastFixed = -5;
    if (!std::isfinite(number)) return std::string(FixedFigure(number, 0).digits());
    const Decimal decimal = FigureOf(number);
    if (decimal.exponent >= kLeastFixed && decimal.exponent < kFigureDigits) {
        return std::string(FixedFigure(number, std::max(decimal.count - 1 - decimal.exponent, 0)).digits());
    }
    // Far from the point, with a power of ten, as a workbook writes its own.
    std::string text = decimal.isNegative ? "-" : "";
    text += decimal.digits[0];
    if (decimal.count > 1) text.append(".").append(decimal.digits + 1, decimal.digits + decimal.count);
    return text + (decimal.exponent < 0 ? "e" : "e+") + std::to_string(decimal.exponent);
}

}  // namespace orvelline::engine
