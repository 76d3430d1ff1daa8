#include "RenderFixture.h"
#include "engine/render/EventLink.h"
#include "engine/render/Markup.h"

namespace orvelline::engine {
namespace {

TEST(Markup, EscapesTextForEachDialect) {
    using Dialect = Markup::Dialect;
    const struct {
        Dialect dialect;
        String text;
        const char* expected;
    } cases[] = {
        {Dialect::Html, u"a<b>&\"$é日", "a&lt;b&gt;&amp;&quot;$é日"},
        // What markup may not hold stays for the one place that replaces it; no reference may name it.
        {Dialect::Html, u"\xFFFE日\U0001F600\x01>", "\uFFFE日\U0001F600\x01&gt;"},
        {Dialect::Wml, String(u"\x01\xFFFF\xD800\0\t", 5), "&#65533;&#65533;&#65533;&#65533;\t"},
        {Dialect::AsciiHtml, u"é😀<\xD800", "&#233;&#128512;&lt;&#65533;"},
        {Dialect::Wml, u"$(x)é", "$$(x)&#233;"},
    };
    for (const auto& each : cases) {
        Markup html;
        html.setDialect(each.dialect);
        EXPECT_EQ(ToUtf8((html << Escaped(each.text)).text()), each.expected);
    }
}

TEST(EventLink, DoublesEscapesOnlyWhereABrowserDecodesThem) {
    const EventArgument argument(u"k", u"'é日\u2028");
    const EventLink script{kPrefix, kSuffix};
    EXPECT_EQ(ToUtf8(script.href(argument)), "javascript:SorvaneEvent('V','k=%2527%25E9%25u65E5%25u2028')");
    EXPECT_EQ(ToUtf8(script.handler(argument)), "javascript:SorvaneEvent('V','k=%27%E9%u65E5%u2028')");
    // Only an argument that is taken as it stands can hold a line separator.
    EXPECT_EQ(ToUtf8(script.handler(EventArgument::Verbatim(u"k=\u2028"))), "javascript:SorvaneEvent('V','k=\\u2028')");

    const EventLink phone{u"p.asp?o='&", u""};
    EXPECT_EQ(ToUtf8(phone.href(argument)), "p.asp?o='&k=%27%E9%u65E5%u2028");
    EXPECT_EQ(ToUtf8(phone.handler(argument)), "window.location='p.asp?o=\\'&k=%27%E9%u65E5%u2028'");

    // A phone's link that keeps its event in one key of its own: the page's query may hold the event's keys.
    const EventArgument pairs = EventArgument(u"k", u"a&b").add(u"n", u"%");
    const EventLink own{u"p.asp?k=1&SorvaneEventArgument=", u""};
    EXPECT_EQ(ToUtf8(own.href(pairs)), "p.asp?k=1&SorvaneEventArgument=k%3Da%2526b%26n%3D%2525");
    EXPECT_EQ(ToUtf8(own.handler(pairs)), "window.location='p.asp?k=1&SorvaneEventArgument=k%3Da%2526b%26n%3D%2525'");
}

// An address runs no script: the type of an argument that holds an expression keeps it out of one.
template <class Argument>
constexpr bool kGoesIntoAnAddress = requires(const EventLink& link, const Argument& argument) {
    link.href(argument);
};
static_assert(kGoesIntoAnAddress<EventArgument> && !kGoesIntoAnAddress<ScriptedArgument>);

// What the visitor types reaches the server as a value that it decodes as often as a written one.
TEST(EventLink, LeavesAnExpressionCodeAndEncodesItsResultWhereTheTextIsEncoded) {
    const ScriptedArgument typed = EventArgument(u"tb", u"go").addExpression(u"text", u"box()").add(u"n", u"1");
    EXPECT_EQ(ToUtf8(EventLink{kPrefix, kSuffix}.handler(typed)),
              "javascript:SorvaneEvent('V','tb=go&text=' + box() + '&n=1')");
    const ScriptedArgument two = EventArgument(u"tb", u"go").addExpression(u"a", u"x()").addExpression(u"b", u"y()");
    EXPECT_EQ(ToUtf8(EventLink{kPrefix, kSuffix}.handler(two)),
              "javascript:SorvaneEvent('V','tb=go&a=' + x() + '&b=' + y() + '')");
    EXPECT_EQ(ToUtf8(EventLink{u"p.asp?o=1&", u""}.handler(typed)),
              "window.location='p.asp?o=1&tb=go&text=' + box() + '&n=1'");
    EXPECT_EQ(ToUtf8(EventLink{u"p.asp?SorvaneEventArgument=", u""}.handler(typed)),
              "window.location='p.asp?SorvaneEventArgument=tb%3Dgo%26text%3D' + srEncode(box()) + '%26n%3D1'");
}

}  // namespace
}  // namespace orvelline::engine
