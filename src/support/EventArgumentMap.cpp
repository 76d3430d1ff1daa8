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
