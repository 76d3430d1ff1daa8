#include "host/SettingsFile.h"

#include <set>
#include <sstream>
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

bool IsSealKey(StringView text) {
    return text.size() == 64 && text.find_first_not_of(u"0123456789abcdefABCDEF") == text.npos;
}

}  // namespace

void LoadSettings(const std::string& file) {
    std::string bytes;
    if (Failed(ReadWholeFile(FromNarrow(file), bytes))) throw std::runtime_error(file + ": not a readable file");
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());

    std::istringstream lines(bytes);
    std::set<String> names;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto require = [&](bool condition, const std::string& fault) {
            if (!condition) throw std::runtime_error(file + ':' + std::to_string(number) + ": " + fault);
        };
        if (line.ends_with('\r')) line.pop_back();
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
