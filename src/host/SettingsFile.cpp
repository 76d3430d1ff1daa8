#include "host/SettingsFile.h"

#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/Files.h"
#include "platform/Registry.h"
#include "support/StringHelpers.h"

namespace orvelline::host {
namespace {

constexpr StringView kByteOrderMark = u"\uFEFF";

bool IsSealKey(StringView text) {
    return text.size() == 64 && text.find_first_not_of(u"0123456789abcdefABCDEF") == text.npos;
}

}  // namespace

void LoadSettings(const std::string& file) {
    std::string bytes;
    if (Failed(ReadWholeFile(FromNarrow(file), bytes))) throw std::runtime_error(file + ": not a readable file");

    std::istringstream lines(bytes);
    std::set<String> names;
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto require = [&](bool condition, const std::string& fault) {
            if (!condition) throw std::runtime_error(file + ':' + std::to_string(number) + ": " + fault);
        };
        require(IsValidUtf8(line), "the line is not UTF-8");
        const String text = TrimWhitespace(ReplaceAll(FromUtf8(line), kByteOrderMark, u""));
        if (text.empty() || text[0] == u'#' || text[0] == u';') continue;

        const size_t equals = text.find(u'=');
        require(equals != text.npos && equals > 0, "expected Name=value");
        const String name = TrimWhitespace(text.substr(0, equals));
        const String value = TrimWhitespace(text.substr(equals + 1));
        require(names.insert(FoldCase(name)).second, ToUtf8(name) + " is set twice");
        require(!EqualsIgnoreCase(name, u"ViewStateKey") || IsSealKey(value),
                "ViewStateKey must be 64 hexadecimal digits");
        WriteRegistryString(kViewerKey, name, value);
    }
}

}  // namespace orvelline::host
