// Pages as RTF tables, on paper as large as the page.
#include <algorithm>

#include "engine/export/Export.h"
#include "engine/export/PageRows.h"

namespace orvelline::engine {
namespace {

std::string Twips(int pixels) { return std::to_string(pixels * 15); }

std::string Escaped(StringView text) {
    std::string escaped;
    for (char16_t c : OnOneLine(text)) {
        if (c > u'~') {
            escaped += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
            continue;
        }
        if (c == u'\\' || c == u'{' || c == u'}') escaped += '\\';
        escaped += static_cast<char>(c);
    }
    return escaped;
}

const char* FontOf(RowStyle style) {
    switch (style) {
        case RowStyle::Title: return "\\b\\fs32\\cf1 ";
        case RowStyle::Heading: return "\\b\\fs17\\cf2 ";
        case RowStyle::Total: return "\\b\\fs17 ";
        case RowStyle::Plain: break;
    }
    return "\\fs17 ";
}

void AppendRow(std::string& rtf, const Row& row) {
    if (row.cells.empty()) {
        rtf += "\\pard\\plain\\fs12\\par\r\n";
        return;
    }
    rtf += "\\trowd\\trgaph70";
    int right = 0;
    for (const RowCell& cell : row.cells) {
        right += cell.width;
        rtf += (row.style == RowStyle::Heading ? "\\clcbpat1\\cellx" : "\\cellx") + Twips(right);
    }
    for (const RowCell& cell : row.cells) {
        rtf += IsNumeric(cell.value.type) ? "\\pard\\plain\\intbl\\qr" : "\\pard\\plain\\intbl\\ql";
        rtf += FontOf(row.style) + Escaped(cell.value.text) + "\\cell";
    }
    rtf += "\\row\r\n";
}

}  // namespace

std::string WriteRichText(const ExportedPages& pages) {
    constexpr int kLargestPaper = 2100;  // Word takes 22 inches at most.
    std::string body;
    int width = 0;
    int height = 0;
    for (int32_t number = pages.first; number <= pages.last; ++number) {
        const Page page = pages.view.page(number);
        width = std::max(width, page.width);
        height = std::max(height, page.height);
        if (number > pages.first) body += "\\pard\\plain\\pagebb\\fs2\\par\r\n";
        for (const Row& row : RowsOf(page)) AppendRow(body, row);
        body += "\\pard\\plain\\qr\\sb120\\fs16 " + Escaped(page.footer) + "\\par\r\n";
    }

    const std::string margin = Twips(Page::kMargin);
    return "{\\rtf1\\ansi\\uc1\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
           "{\\colortbl;\\red31\\green95\\blue153;\\red255\\green255\\blue255;}"
           "{\\info{\\title " +
           Escaped(pages.view.definition().title) + "}}\r\n" + "\\paperw" + Twips(std::min(width, kLargestPaper)) +
           "\\paperh" + Twips(std::min(std::max(height, width), kLargestPaper)) + "\\margl" + margin + "\\margr" +
           margin + "\\margt" + margin + "\\margb" + margin + "\r\n" + body + "}";
}

}  // namespace orvelline::engine
