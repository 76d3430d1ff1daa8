#include "host/SettingsFile.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Registry.h"
#include "support/StringHelpers.h"

namespace orvelline::host {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Spaces and tabs around a name or a value are the file's layout. Every other character is the value's own: a
// password may well end in a no-break space.
String TrimLayout(StringView text) {
    const size_t start = text.find_first_not_of(u" \t");
    if (start == StringView::npos) return {};
    return String(text.substr(start, text.find_last_not_of(u" \t") - start + 1));
}

// Takes the first line off the text. A line ends at LF, at CR LF, or at a CR alone, as editors of each system write.
std::string_view TakeLine(std::string_view& text) {
    const size_t end = std::min(text.find_first_of("\r\n"), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(text.substr(end).starts_with("\r\n") ? end + 2 : std::min(end + 1, text.size()));
    return line;
}

bool IsSealKey(StringView text) {
    return text.size() == 64 && text.find_first_not_of(u"0123456789abcdefABCDEF") == text.npos;
}

}  // namespace

void LoadSettings(const std::string& file) {
    std::string bytes;
    if (Failed(ReadWholeFile(FromNarrow(file), bytes))) throw std::runtime_error(file + ": not a readable file");
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());

    std::set<String> names;
    std::string_view rest = bytes;
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view line = TakeLine(rest);
        const auto require = [&](bool condition, const std::string& fault) {
            if (!condition) throw std::runtime_error(file + ':' + std::to_string(number) + ": " + fault);
        };
        require(IsValidUtf8(line), "the line is not UTF-8");
        const String text = TrimLayout(FromUtf8(line));
        if (text.empty() || text[0] == u'#' || text[0] == u';') continue;

        const size_t equals = text.find(u'=');
        require(equals != text.npos && equals > 0, "expected Name=value");
        const String name = TrimLayout(text.substr(0, equals));
        const String value = TrimLayout(text.substr(equals + 1));
        require(names.insert(FoldCase(name)).second, ToUtf8(name) + " is set twice");
        require(!EqualsIgnoreCase(name, u"ViewStateKey") || IsSealKey(value),
                "ViewStateKey must be 64 hexadecimal digits");
        WriteRegistryString(kViewerKey, name, value);
    }
}

}  // namespace orvelline::host
