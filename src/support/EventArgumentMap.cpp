#include "support/EventArgumentMap.h"

#include "support/Error.h"
#include "support/StringHelpers.h"

namespace orvelline {

const String& EventArgumentMap::getValue(StringView name) const {
    static const String kAbsent;
    const auto pair = pairs_.find(name);
    return pair == pairs_.end() ? kAbsent : pair->second;
}

EventArgumentMap ParseQueryString(StringView query) {
    return Allocating([&] {
        EventArgumentMap arguments;
        for (StringView pair : SplitText(UpToNul(query), u"&")) {
            const size_t equals = pair.find(u'=');
            if (equals != StringView::npos) arguments.add(pair.substr(0, equals), UrlDecode(pair.substr(equals + 1)));
        }
        return arguments;
    });
}

namespace {

// The byte of an escape that starts at `at`.
std::optional<unsigned char> EscapedByte(StringView text, size_t at) {
    if (at + 3 > text.size() || text[at] != u'%') return std::nullopt;
    const auto high = HexDigitValue(text[at + 1]);
    const auto low = HexDigitValue(text[at + 2]);
    if (!high || !low) return std::nullopt;
    return static_cast<unsigned char>(*high * 16 + *low);
}

// The number of bytes of a UTF-8 sequence for a character above U+00FF that starts with this byte, else 0.
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xC4 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

String KeepLinkedCharacters(StringView query) {
    String kept;
    kept.reserve(query.size());
    for (size_t at = 0; at < query.size();) {
        const std::optional<unsigned char> lead = EscapedByte(query, at);
        const size_t length = lead ? SequenceLength(*lead) : 0;
        std::string bytes;
        for (size_t byte = 0; byte < length; ++byte) {
            const std::optional<unsigned char> next = EscapedByte(query, at + 3 * byte);
            if (!next) break;
            bytes += static_cast<char>(*next);
        }
        if (length > 0 && bytes.size() == length && IsValidUtf8(bytes)) {
            kept += FromUtf8(bytes);
            at += 3 * length;
        } else {
            kept += query[at++];
        }
    }
    return kept;
}

String UrlDecode(StringView text) {
    text = UpToNul(text);
    String decoded;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] != u'%') {
            decoded.push_back(text[at] == u'+' ? u' ' : text[at]);
            continue;
        }
        if (text.size() - at < 3) break;
        const auto high = HexDigitValue(text[++at]);
        const auto low = HexDigitValue(text[++at]);
        if (!high || !low) continue;
        const auto c = static_cast<char16_t>(*high * 16 + *low);
        if (c == u'\0') break;
        decoded.push_back(c);
    }
    return decoded;
}

}  // namespace orvelline
