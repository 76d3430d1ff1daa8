// How a number reads as a figure. A double holds about fifteen significant digits, so a figure shows at most fifteen,
// and zeros beyond them, as spreadsheets do: 9.87e24 reads 9870000000000000000000000, not the binary value's
// 9869999999999999813982208. The number is rounded half away from zero, first to fifteen digits and then to the
// places shown: 1.005 with two places reads 1.01.
// Every format, page and chart writes its numbers through here.
#pragma once

#include <string>
#include <string_view>

namespace orvelline::engine {

constexpr int kFigureDigits = 15;

// The number with `decimals` places, in ASCII and without separators: "-1234.50".
class FixedFigure {
public:
    FixedFigure(double number, int decimals);
    std::string_view digits() const { return {text_, size_}; }

private:
    // The largest double has 309 digits before the point; the smallest needs some 340 places after it.
    char text_[720];
    size_t size_ = 0;
};

// The fewest places that show every one of the number's figure digits: 1 for 0.1 + 0.2, 0 for 1.5e3.
int DecimalsOfFigure(double number);

// The shortest text that reads back as the number's figure digits, such as "9.87e+24"; for a cell that a program reads.
std::string FigureText(double number);

}  // namespace orvelline::engine
