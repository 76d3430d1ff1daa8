/*
 * Checks the readers of what a browser sends: query strings with their escapes, quoted and
 * delimited text, request collections and the language header, and also the conversion of a group
 * path to an array. Most tests run a table of inputs through one function. The escape tests work
 * in both directions, as what EventValue encodes must come back whole through ParseQueryString.
 */
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "support/AcceptLanguageParser.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/EventArgumentMap.h"
#include "support/RequestValue.h"
#include "support/StringTokenizer.h"
#include "support/VariantConversion.h"

namespace orvelline {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(EventArguments, KeepTheFirstValueOfEachNameAndDecodeOnlyValues) {
    // The map is walked in the order of its names, in which A and a are different. The later a=2
    // is dropped, c=d=e is cut at its first equals sign, and flag, having no equals sign, gets no
    // entry, while the empty name before =x does.
    const EventArgumentMap arguments = ParseQueryString(u"&a=1&a=2&&flag&=x&b=&c=d=e&f%20g=%41&A=3&");
    const std::vector<std::pair<String, String>> pairs(arguments.begin(), arguments.end());
    EXPECT_THAT(pairs, ElementsAre(Pair(u"", u"x"), Pair(u"A", u"3"), Pair(u"a", u"1"), Pair(u"b", u""),
                                   Pair(u"c", u"d=e"), Pair(u"f%20g", u"A")));
    // A name without an entry reads as empty text, so getValue alone cannot tell it from b, which
    // has an empty value.
    EXPECT_EQ(arguments.getValue(u"flag"), u"");
}

TEST(EventArguments, DecodeOneEscapeToOneCharacter) {
    // Each %XX gives one character of that code, so the two bytes of a UTF-8 sequence come out as
    // two characters. A decoded NUL ends the text. After a percent sign that begins no escape,
    // reading goes on at the next character, which is how "%%41" becomes "%A".
    const std::pair<StringView, StringView> cases[] = {
        {u"a+b%2b%2541", u"a b+%41"},
        {u"%C3%A9", u"Ã©"},
        // An escape that is not well formed stays as it stands.
        {u"%zzq%4zr", u"%zzq%4zr"},
        {u"a%4", u"a%4"},
        {u"a%", u"a%"},
        {u"%%41", u"%A"},
        {u"a%00b", u"a"},
        {u"%u6771%u4EAC%uD83D%uDD11%u00e9", u"東京🔑é"},  // each unit on its own
        {u"%u00C3%u00A9%C4%80", u"Ã©Ä\u0080"},
        {u"%u12x4z%U1234", u"%u12x4z%U1234"},  // not four digits, and an escape of two begins with no "U"
        {u"%u004%u0", u"%u004%u0"},
        {u"%u00%41", u"%u00A"},
        {u"a%u0000b", u"a"},
        {u"%25u0041", u"%u0041"},  // decoded once
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(UrlDecode(text), expected) << ToUtf8(text);
}

// A link holds ASCII only, which a browser sends as it stands.
TEST(EventArguments, CarryEveryCharacterThatALinkEncodes) {
    String text;
    // Starts at 1 because a decoded NUL would cut the text off. All codes below 0x300 are taken,
    // then one in 97, which also lands on surrogates.
    for (char32_t c = 1; c < 0x10000; c += c < 0x300 ? 1 : 97) text += static_cast<char16_t>(c);
    // A whole pair and two lone halves: as units are escaped one by one, a half without its
    // partner survives too.
    text += u"🔑\xD800x\xDC00";
    const String link = EventValue(text);
    EXPECT_TRUE(std::all_of(link.begin(), link.end(), [](char16_t c) { return c > u' ' && c < 0x7F; }));
    EXPECT_EQ(ParseQueryString(u"text=" + EventValue(text)).getValue(u"text"), text);
}

TEST(StringTokenizer, CutsAtDelimitersExceptInsideQuotes) {
    // In the expected text, brackets mark a token and a bare character marks a delimiter. Quoted
    // and unquoted stretches join into one token, so "a;b" followed by c gives a;bc. The escaped
    // quote counts only inside quotes: in =\" the backslash is kept and the quote opens a stretch
    // that runs to the end.
    const std::pair<StringView, std::string> cases[] = {
        {u"a;;b", "[a] ; ; [b] "},
        {u"user=\"a;b\"c;", "[user] = [a;bc] ; "},
        {u"\"a\\\"b\"=\\\"", "[a\"b] = [\\] "},
        {u"\"\";\";\"", "[] ; [;] "},
        {u"\"open;", "[open;] "},
    };
    for (const auto& [text, expected] : cases) {
        StringTokenizer tokenizer(text, {u"=", u";"}, u"\"", u"\\\"");
        std::string tokens;
        while (const auto token = tokenizer.nextToken()) {
            tokens += ToUtf8(token->isDelimiter ? token->text : u"[" + token->text + u"]") + " ";
        }
        EXPECT_EQ(tokens, expected);
    }
    // The delimiter is the whole string *$*, so the single star in a*b stays. Empty pieces at the
    // start and between two delimiters are left out.
    EXPECT_THAT(SplitTokens(u"*$*a*b*$**$*c", u"*$*"), ElementsAre(u"a*b", u"c"));
}

TEST(StringTokenizer, ReadsBackWhatItQuotesAndForgetsARemovedDelimiter) {
    // The quote inside the text is doubled, and the tokenizer below must be given the same quote
    // and escape to undo it.
    const String quoted = StringTokenizer(u"", {}, u"'", u"''").quoteText(u"it's;");
    StringTokenizer tokenizer(quoted + u"=a=b;c", {u"=", u";"}, u"'", u"''");
    EXPECT_EQ(tokenizer.nextToken()->text, u"it's;");
    // Takes effect from the next token on. The first one was still ended by the equals sign, which
    // now becomes ordinary text up to the semicolon.
    tokenizer.removeDelimiter(u"=");
    tokenizer.removeDelimiter(u"absent");
    EXPECT_EQ(tokenizer.nextToken()->text, u"=a=b");
}

TEST(RequestValue, ComesFromTheCollectionAskedFor) {
    // The name k stands in both collections with different values, so a lookup in the wrong one
    // shows. A repeated name gives its values joined by a comma and a space.
    const test::Exchange exchange({.query = "k=asked", .form = "k=posted&many=1&many=2"});
    EXPECT_EQ(GetRequestValue(exchange.request(), RequestCollection::QueryString, u"k"), u"asked");
    EXPECT_EQ(GetRequestValue(exchange.request(), RequestCollection::Form, u"k"), u"posted");
    EXPECT_EQ(GetRequestValue(exchange.request(), RequestCollection::Form, u"many"), u"1, 2");
    EXPECT_EQ(GetRequestValue(exchange.request(), RequestCollection::Form, u"absent"), u"");
    EXPECT_EQ(GetRequestValue(exchange.request(), RequestCollection::ServerVariables, u"REQUEST_METHOD"), u"POST");
    EXPECT_EQ(test::FailureOf([] { GetRequestValue(nullptr, RequestCollection::Form, u"k"); }).hr, E_INVALIDARG);
}

TEST(AcceptLanguage, FindsACodeAnywhereInTheFirstEntry) {
    // Case does not matter, and the code may stand after the hyphen: en-DE gives German. Later
    // entries are not consulted, so pt-BR,de falls back to 1033 instead of finding de.
    const std::pair<StringView, LCID> cases[] = {
        {u"", 1033},    {u"fr-CA,en;q=0.8", 1036}, {u"pt-BR,de;q=0.5", 1033},
        {u" ES", 3082}, {u"en-DE", 1031},          {u"it", 1040},
        {u"ja", 1041},  {u"zh-TW", 2052},          {u"ko-KR", 1042},
    };
    for (const auto& [header, lcid] : cases) EXPECT_EQ(AcceptLanguageParser(header).getLcid(), lcid) << ToUtf8(header);
    // An empty first entry gives the default tag, even though de follows. The tag of the next line
    // keeps its quality suffix.
    EXPECT_EQ(AcceptLanguageParser(u",de").languageTag(), u"en-US");
    EXPECT_EQ(AcceptLanguageParser(u"fr-CA;q=1,en").languageTag(), u"fr-CA;q=1");
}

TEST(CollectionToLongArray, GivesThePositionsOfAGroupPathOrNothing) {
    const auto path = Create(coclass::GroupPath);
    EXPECT_TRUE(CollectionToLongArray(path.get()).empty());
    Call(path, &IGroupPath::putText, u"3-0-17");
    const Variant array = CollectionToLongArray(path.get());
    // Stops the test on a mismatch, since the next line reads parray, which is meaningful only for
    // an array.
    ASSERT_EQ(array.type(), VT_ARRAY | VT_I4);
    const auto numbers = ElementsOf<int32_t>(array.get().parray);
    EXPECT_THAT(std::vector(numbers.begin(), numbers.end()), ElementsAre(3, 0, 17));
}

}  // namespace
}  // namespace orvelline
