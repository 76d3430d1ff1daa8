/*
 * Exercises the small text helpers, each with inputs at the edge of what it accepts: building,
 * trimming, splitting, scanning, formatting, escaping, the replacement of characters that XML
 * forbids, and the clamping of numbers. Tests are independent, and most need no COM object; only
 * the markup test creates a writer to see what really reaches the output.
 */
#include <limits>

#include "harness/Expect.h"
#include "support/BstrFormatter.h"
#include "support/BstrHelpers.h"
#include "support/Escape.h"
#include "support/Saturate.h"
#include "support/StringHelpers.h"
#include "support/WideStringBuilder.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(WideStringBuilder, JoinsTextsAndNumbersAndKeepsWhatFollowsANul) {
    WideStringBuilder text;
    // The null BSTR adds nothing, so the 7 follows directly on the last digit of the smallest
    // integer. The sv suffix carries the length past the NUL, where a plain literal would end.
    text << u"a" << u'b' << std::numeric_limits<int64_t>::min() << Bstr().get() << size_t{7} << u"\0cd"sv;
    EXPECT_EQ(text.toWString(), u"ab-92233720368547758087\0cd"sv);
}

TEST(StringHelpers, ChangeOnlyWhatTheyAreAskedTo) {
    EXPECT_EQ(TrimSpaces(u" \tx  "), u"\tx");
    EXPECT_EQ(TrimWhitespace(u" \tx y\r\n"), u"x y");
    EXPECT_EQ(TrimSpaces(u"  "), u"");
    // Replaced text is not searched again; otherwise the ampersand of &amp; would be replaced
    // without end.
    EXPECT_EQ(ReplaceAll(u"&a&", u"&", u"&amp;"), u"&amp;a&amp;");
    EXPECT_EQ(ToLowerAscii(u"AÄZ9"), u"aÄz9");
    // Each character of the second argument is a delimiter of its own, and empty pieces are kept,
    // including the one after a final comma.
    EXPECT_THAT(SplitText(u"a,; b,", u",;"), ElementsAre(u"a", u"", u" b", u""));
    EXPECT_THAT(SplitText(u"a\tb"), ElementsAre(u"a", u"b"));
    EXPECT_THAT(SplitText(u"", u","), ElementsAre(u""));
}

TEST(StringHelpers, ScanningStopsAtTheFirstMismatch) {
    // The semicolon does not match the comma of the pattern, so the third number is missing, but
    // the two before it are kept. In the next line the widths split 200210 into 2002 and 10.
    EXPECT_THAT(ScanNumbers(u"d(1, -2;3)", u"d(%d,%d,%d)"), ElementsAre(1, -2));
    EXPECT_THAT(ScanNumbers(u"200210-", u"%4d%2u%2u"), ElementsAre(2002, 10));
    EXPECT_THAT(ScanNumbers(u"99999999999", u"%d"), ElementsAre(2147483647));
}

TEST(BstrFormatter, ReplacesOnlyPlaceholdersThatHaveAnArgument) {
    // Argument 1 is the text %2 and argument 2 is -5. Inserted text is not scanned again, so %1
    // yields a literal %2. %12 is not read as %1 followed by a 2, and 4294967297, which is 2^32 +
    // 1, must not wrap round to 1.
    const std::pair<StringView, StringView> cases[] = {
        {u"%2 - %1%1", u"-5 - %2%2"},
        {u"%%1 %%%2", u"%1 %-5"},
        {u"%0 %3 %12 %x %", u"%0 %3 %12 %x %"},
        {u"%4294967297", u"%4294967297"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(BstrFormatter(pattern).appendString(u"%2").appendInteger(-5).format(), expected);
    }
}

TEST(BstrHelpers, GiveNullForWhatIsNoStretchOfTheText) {
    EXPECT_EQ(Substring(u"abc", 1), u"bc"sv);
    // In turn: a negative start, an end before the start, an empty stretch, and an end past the
    // length of 3.
    for (const auto& [start, end] : {std::pair(-1, 2), {3, -1}, {1, 1}, {1, 4}}) {
        EXPECT_TRUE(Substring(u"abc", start, end).isNull()) << start << ' ' << end;
    }
    EXPECT_TRUE(TrimBstr(u" \t").isNull());
    EXPECT_TRUE(StartsWithAt(ConcatStrings({u"a", {}, u"bc"}), 1, u"bc"));
    // A position past the end fails even for an empty prefix.
    EXPECT_FALSE(StartsWithAt(Bstr(u"abc"), 4, u""));
}

TEST(Escape, LeavesNoWayOutOfThePlaceWhereTheTextStands) {
    // Each function suits one place. Attribute also encodes the single quote, which EscapeHtml
    // leaves. ScriptString writes < as \x3C so that </script> cannot close the element. Address
    // keeps an existing %20, whereas ScriptAddress turns % into %25, so that one decoding by the
    // browser gives back the script as written.
    const struct {
        String (*escape)(StringView);
        StringView text;
        StringView expected;
    } cases[] = {
        {EscapeHtml, u"<a b=\"'\">&é", u"&lt;a b=&quot;'&quot;&gt;&amp;é"},
        {EscapeHtml, u"a\0<"sv, u"a\0&lt;"sv},
        {Attribute, u"'\"<", u"&#39;&quot;&lt;"},
        {Wml, u"$(x)&", u"$$(x)&amp;"},
        {EscapeJsString, u"\\'\"<", u"\\\\\\'\\\"<"},
        {ScriptString, u"'</script>\r\n\u2028\u2029", u"\\'\\x3C/script>\\r\\n\\u2028\\u2029"},
        {Address, u"/a b.asp?x=%20&y='\"<>\\\n", u"/a%20b.asp?x=%20&y=%27%22%3C%3E%5C%0A"},
        {EventValue, u"a-._ +&'é日🔑", u"a-._%20%2B%26%27%E9%u65E5%uD83D%uDD11"},
        {ScriptAddress, u"f('%27')", u"f('%2527')"},
        {KeepAlphanumeric, u"Viewer_1 (Aé)", u"Viewer1A"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.escape(c.text)), ToUtf8(c.expected));
}

// What XML forbids becomes U+FFFD, unit for unit, where markup is written: a NUL too, which cuts off nothing. All
// else is written as it stands.
TEST(MarkupRule, ReplacesWhatXmlForbidsWhereMarkupIsWritten) {
    // Only a high surrogate directly followed by a low one is a character. In the last row the
    // first D83D is replaced because another high one follows, while the second forms a pair with
    // DE00 and stays.
    const std::pair<StringView, StringView> cases[] = {
        {u"<p a='\t'>\r\n\x7F\uD7FF\uE000\uFFFD\U0001F600</p>", u"<p a='\t'>\r\n\x7F\uD7FF\uE000\uFFFD\U0001F600</p>"},
        {u"a\0b"sv, u"a\uFFFDb"},
        {u"x\x01\x0B\x1F", u"x\uFFFD\uFFFD\uFFFD"},
        {u"<p>0123456789</p>\x1F<p>\x10", u"<p>0123456789</p>\uFFFD<p>\uFFFD"},
        {u"\xFFFE\xFFFFx", u"\uFFFD\uFFFDx"},
        {u"\xDC00\xD800x\xD83D\xD83D\xDE00\xDBFF", u"\uFFFD\uFFFDx\uFFFD\U0001F600\uFFFD"},
    };
    for (const auto& [text, written] : cases) {
        const auto writer = Create(coclass::SorvaneHTMLTextWriter);
        WriteHtml(*writer, text);
        EXPECT_EQ(Get(writer, &IHtmlTextWriter::getText).view(), written) << ToUtf8(written);
        // As replacement keeps the length, the first difference between the texts is the position
        // to be found: 1 for a, NUL, b. If nothing differs, it is the length of the text.
        EXPECT_EQ(FindForbiddenInMarkup(text), size_t(std::ranges::mismatch(text, written).in1 - text.begin()));
    }
}

TEST(Saturate, StopsAtTheEndsOfTheRange) {
    using Limits = std::numeric_limits<int32_t>;
    // The subtraction is done in 64 bits; in 32 bits it would overflow before Saturate saw it.
    // Fractions are cut towards zero, and NaN gives 0.
    EXPECT_EQ(Saturate(int64_t{Limits::min()} - 1), Limits::min());
    EXPECT_EQ(Saturate(~uint64_t{0}), Limits::max());
    EXPECT_EQ(Saturate(-2.9), -2);
    EXPECT_EQ(Saturate(std::numeric_limits<double>::infinity()), Limits::max());
    EXPECT_EQ(Saturate(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace orvelline
