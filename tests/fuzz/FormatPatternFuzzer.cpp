// A number, and on the next line a pattern. Any pattern writes any number or date, or says that it does not fit.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Fuzzing.h"
#include "engine/render/FormatPattern.h"

namespace orvelline::test {
namespace {

constexpr LCID kEnglish = 1033;

// The pattern holds nothing but digits and separators. A figure keeps fifteen significant digits, so the number reads
// back within half a unit of its fifteenth digit as well as within the places shown.
void RequireSameNumber(double number, StringView pattern, std::string written) {
    const StringView fraction = pattern.substr(std::min(pattern.find(u'.'), pattern.size()));
    const auto decimals = std::count_if(fraction.begin(), fraction.end(), [](auto c) { return c == '0' || c == '#'; });
    std::erase(written, ',');
    const double rounding = std::pow(10.0, -std::min<double>(decimals, 15)) + std::abs(number) * 1e-14;
    Require(std::abs(std::atof(written.c_str()) - number) <= rounding, "the number reads back the same");
}

}  // namespace

void Fuzz(std::string_view input) {
    const double number = std::atof(std::string(Take(input)).c_str());
    const String pattern = FromUtf8(input);
    for (const LCID locale : {1031, 1036, 1041}) {
        engine::FormatByPattern(Variant(number), pattern, locale);
        engine::FormatByPattern(Variant::Date(number), pattern, locale);
    }
    const std::optional<String> written = engine::FormatByPattern(Variant(number), pattern, kEnglish);
    if (written && pattern.find_first_of(u"#0") <= 1 && pattern.find_first_not_of(u"#0,.") == String::npos) {
        RequireSameNumber(number, pattern, ToUtf8(*written));
    }
}

}  // namespace orvelline::test
