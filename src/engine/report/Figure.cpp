#include "engine/report/Figure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace orvelline::engine {
namespace {

constexpr int kMostDecimals = 340;  // beyond the smallest double's last digit

// A number as digits "d.ddd" and the power of ten of the first: 1.5e3 is {"15", 3}. Zero has no digits and the
// power 0.
struct Decimal {
    char digits[20] = {};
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

// The digits of the shortest text that reads back as the number: those that the data wrote, where it wrote no more
// than a double holds. Rounded to a figure's digits.
Decimal FigureOf(double number) {
    Decimal decimal;
    char text[32];
    const char* const end = std::to_chars(std::begin(text), std::end(text), number, std::chars_format::scientific).ptr;
    const char* at = text;
    decimal.isNegative = *at == '-';
    if (decimal.isNegative) ++at;
    for (; *at != 'e'; ++at) {
        if (*at != '.') decimal.digits[decimal.count++] = *at;
    }
    ++at;
    if (*at == '+') ++at;
    std::from_chars(at, end, decimal.exponent);
    if (decimal.count == 1 && decimal.digits[0] == '0') decimal.count = 0;
    decimal.roundTo(kFigureDigits);
    return decimal;
}

}  // namespace

FixedFigure::FixedFigure(double number, int decimals) {
    if (!std::isfinite(number)) {
        size_ = static_cast<size_t>(std::to_chars(std::begin(text_), std::end(text_), number).ptr - text_);
        return;
    }
    decimals = std::clamp(decimals, 0, kMostDecimals);
    Decimal decimal = FigureOf(number);
    decimal.roundTo(decimal.exponent + 1 + decimals);

    const auto digitAt = [&](int place) { return place >= 0 && place < decimal.count ? decimal.digits[place] : '0'; };
    char* out = text_;
    if (decimal.isNegative && decimal.count > 0) *out++ = '-';
    for (int place = 0; place <= decimal.exponent; ++place) *out++ = digitAt(place);
    if (decimal.exponent < 0) *out++ = '0';
    if (decimals > 0) *out++ = '.';
    for (int place = 1; place <= decimals; ++place) *out++ = digitAt(decimal.exponent + place);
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
