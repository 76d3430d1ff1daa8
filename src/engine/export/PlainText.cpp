// Pages as text in fixed-width columns, with a form feed between them.
#include <algorithm>

#include "engine/export/Export.h"
#include "engine/export/PageRows.h"

namespace orvelline::engine {
namespace {

constexpr int kPixelsPerLetter = 7;

bool IsJapanese(const ReportLocale& locale) { return locale.name.starts_with(u"ja"); }

// A character beyond the BMP takes one question mark in either character set, and not one for each half of its pair,
// which is all that the conversion to Shift-JIS would see.
String OneUnitEach(StringView text) {
    String units;
    units.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const char32_t c = NextCodePoint(text, at);
        units.push_back(c > 0xFFFF || IsSurrogate(c) ? u'?' : static_cast<char16_t>(c));
    }
    return units;
}

std::string ToLatin1(StringView text) {
    std::string bytes;
    for (const char16_t c : OneUnitEach(text)) {
        const bool isNarrowSpace = c == 0x202F;  // Between the thousands of a French number.
        bytes.push_back(isNarrowSpace ? ' ' : c <= 0xFF ? static_cast<char>(c) : '?');
    }
    return bytes;
}

std::string ToJapanese(StringView text) { return ToShiftJis(OneUnitEach(text)); }

// In both character sets a byte takes one column. A text that is too long pushes the rest along, and loses nothing.
std::string Line(const Row& row, std::string (*encode)(StringView)) {
    std::string line;
    int right = 0;
    for (const RowCell& cell : row.cells) {
        const std::string text = encode(OnOneLine(cell.value.text));
        const int left = right / kPixelsPerLetter;
        right += cell.width;
        if (text.empty()) continue;
        const int start =
            IsNumeric(cell.value.type) ? right / kPixelsPerLetter - 2 - static_cast<int>(text.size()) : left;
        const int earliest = line.empty() ? 0 : static_cast<int>(line.size()) + 1;
        line.resize(static_cast<size_t>(std::max(start, earliest)), ' ');
        line += text;
    }
    return line + "\r\n";
}

}  // namespace

const ReportLocale& LocaleOfFile(const ReportLocale& reader, ExportFormat format) {
    return format == ExportFormat::Text && !IsJapanese(reader) ? reader.inLatin1() : reader;
}

std::string WritePlainText(const ExportedPages& pages) {
    const auto encode = IsJapanese(pages.locale) ? ToJapanese : ToLatin1;
    std::string text;
    for (int32_t number = pages.first; number <= pages.last; ++number) {
        const Page page = pages.view.page(number);
        if (number > pages.first) text += '\f';
        ForEachBlock(
            RowsOf(page), [&](const Row& row) { text += Line(row, encode); },
            [&](std::span<const Row> crosstab) {
                // Each column of the grid as wide as its widest value, with two letters between two values.
                const auto letters = [&](const RowCell& cell, RowStyle) {
                    return static_cast<int>(encode(OnOneLine(cell.value.text)).size()) + 2;
                };
                const std::vector<int> needs = GridNeeds(crosstab, letters);
                text += Line(crosstab.front(), encode);
                for (Row row : crosstab.subspan(1)) {
                    for (size_t i = 0; i < row.cells.size(); ++i) row.cells[i].width = needs[i] * kPixelsPerLetter;
                    text += Line(row, encode);
                }
            });
        text += "\r\n" + encode(page.footer) + "\r\n";
    }
    return text;
}

}  // namespace orvelline::engine
