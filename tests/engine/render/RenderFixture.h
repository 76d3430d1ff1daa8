// Sets renderers up as a control would, and reads their links as a browser and the server would.
#pragma once

#include <string>
#include <vector>

#include "contracts/Renderers.h"
#include "harness/Expect.h"
#include "support/ComCall.h"
#include "support/EventArgumentMap.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline constexpr char16_t kPrefix[] = u"javascript:SorvaneEvent('V','";
inline constexpr char16_t kSuffix[] = u"')";
inline const std::string kHostile = "<x>\"');%27\\&a=+é日";

template <class I>
ComPtr<I> NewRenderer(const Coclass<I>& coclass) {
    ComPtr<I> renderer = Create(coclass);
    Call(renderer, &IReportRenderer::putEventLinkPrefix, kPrefix);
    Call(renderer, &IReportRenderer::putEventLinkSuffix, kSuffix);
    return renderer;
}

inline std::string Render(const ComPtr<IReportRenderer>& renderer, const ComPtr<IUnknown>& item) {
    return ToUtf8(Get(renderer, &IReportRenderer::render, item));
}

using test::CountOf;

// What the server would read from each event link, as "key=value|" in the order of the keys.
inline std::vector<std::string> EventsIn(const std::string& markup) {
    const String text = FromUtf8(markup);
    const String start = u"href=\"" + String(kPrefix);
    std::vector<std::string> events;
    for (size_t at = text.find(start); at != String::npos; at = text.find(start, at)) {
        at += start.size();
        const String script = UrlDecode(ReplaceAll(text.substr(at, text.find(u'"', at) - at), u"&amp;", u"&"));
        const size_t quote = script.find_first_of(u"'\\\r\n");
        EXPECT_EQ(ToUtf8(script.substr(quote)), "')") << "the value breaks out of its script string";
        std::string& event = events.emplace_back();
        for (const auto& [key, value] : ParseQueryString(script.substr(0, quote))) {
            event += ToUtf8(key + u"=" + value + u"|");
        }
    }
    return events;
}

}  // namespace orvelline::engine
