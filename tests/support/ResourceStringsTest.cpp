/*
 * Checks the text tables of the supported languages against each other, against the ids declared
 * in StringId.h and against the files in the web folder. The EveryLanguage tests run once for each
 * entry of kLanguages and read that language's own table, without fallback. The last test covers
 * LoadResString, which does fall back.
 */
#include <algorithm>
#include <filesystem>
#include <regex>
#include <vector>

#include <gtest/gtest.h>

#include "harness/Servers.h"
#include "platform/Files.h"
#include "support/ResourceStrings.h"

namespace orvelline {
namespace {

constexpr LCID kEnglish = 0x09;
// The first six are primary languages without a sublanguage; 0x412 and 0x804 are full locales. The
// lookup under test needs exactly these numbers.
constexpr LCID kLanguages[] = {0x07, kEnglish, 0x0A, 0x0C, 0x10, 0x11, 0x412, 0x804};

// Asks for every number from 0 to 255 and takes empty text to mean that there is none. The result
// is ascending, as the comparison with NamedIds needs. An id of 256 or more would make that
// comparison fail until the bound is raised.
std::vector<StringId> IdsOf(LCID language) {
    std::vector<StringId> ids;
    for (int number = 0; number < 256; ++number) {
        const auto id = static_cast<StringId>(number);
        if (!LoadResStringForLanguage(language, id).empty()) ids.push_back(id);
    }
    return ids;
}

class EveryLanguage : public testing::TestWithParam<LCID> {
protected:
    static StringView text(StringId id) { return LoadResStringForLanguage(GetParam(), id); }
};

INSTANTIATE_TEST_SUITE_P(ResourceStrings, EveryLanguage, testing::ValuesIn(kLanguages));

// The numbers that StringId names, as its header declares them.
std::vector<StringId> NamedIds() {
    std::string header;
    EXPECT_EQ(ReadWholeFile(test::ProjectPath(u"src/support/StringId.h"), header), S_OK);
    std::vector<StringId> ids;
    // Finds only enumerators that stand on their own line with an explicit number and a comma
    // after it. One declared in another way is missed, and the comparison then fails for every
    // language.
    const std::regex declaration(R"(\n\s*\w+ = (\d+),)");
    for (std::sregex_iterator match(header.begin(), header.end(), declaration), end; match != end; ++match) {
        ids.push_back(static_cast<StringId>(std::stoi((*match)[1])));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Every id that the code can name has a text, and every text an id.
TEST_P(EveryLanguage, HoldsEveryTextWithItsPlaceholders) {
    EXPECT_EQ(IdsOf(GetParam()), NamedIds());
    for (const StringView placeholder : {u"%1", u"%2", u"%3"}) {
        EXPECT_NE(text(StringId::PropertyNotAvailable).find(placeholder), StringView::npos);
    }
    // Each reason names what it is about.
    for (auto id = StringId::AnswerNeedsNumber; id <= StringId::NotANumber; id = StringId(int(id) + 1)) {
        // The loop runs over consecutive numbers, so an id added between AnswerNeedsNumber and
        // NotANumber must have %1 in its text too. LogonFailed is the exception.
        if (id != StringId::LogonFailed) {
            EXPECT_NE(text(id).find(u"%1"), StringView::npos) << int(id);
        }
    }
}

TEST_P(EveryLanguage, IsSafeToWriteIntoMarkupAndScripts) {
    for (const StringId id : IdsOf(GetParam())) {
        StringView words = text(id);
        // Angle brackets are allowed only as this prefix and the suffix below; anywhere else they
        // fail the check.
        if (words.starts_with(u"<< ")) words.remove_prefix(3);
        if (words.ends_with(u" >>")) words.remove_suffix(3);
        EXPECT_EQ(words.find_first_of(u"\"'&<>\\$\r\n"), StringView::npos) << static_cast<int>(id);
    }
}

TEST_P(EveryLanguage, NamesFilesThatAreShipped) {
    const std::filesystem::path web = test::ProjectPath(u"web/sorvanereportviewers");
    // The file names are themselves texts of the language, so each table must name files that
    // exist.
    EXPECT_TRUE(exists(web / "html" / text(StringId::HelpPageFile)));
    for (const StringId id :
         {StringId::CurrentFieldsTabImage, StringId::CurrentConditionTabImage, StringId::CurrentResultsTabImage,
          StringId::FieldsTabImage, StringId::ConditionTabImage, StringId::ResultsTabImage}) {
        EXPECT_TRUE(exists(web / "images/toolbar" / text(id))) << static_cast<int>(id);
    }
}

TEST(ResourceStrings, FallBackToThePrimaryLanguageAndThenToEnglish) {
    // The low ten bits of a locale are its primary language: 0x100C gives 0x0C, French. 0x20804
    // loses its sort order and finds 0x804. 0x404 has the primary language 0x04, which has no
    // table, and so ends at English.
    const struct {
        LCID locale;
        StringView helpPage;
    } cases[] = {
        {0x407, u"InteractiveViewerHelp_de.htm"},    {0x100C, u"InteractiveViewerHelp_fr.htm"},  // Switzerland
        {0xC0A, u"InteractiveViewerHelp_es.htm"},    {0x410, u"InteractiveViewerHelp_it.htm"},
        {0x411, u"InteractiveViewerHelp_ja.htm"},    {0x412, u"InteractiveViewerHelp_ko.htm"},
        {0x20804, u"InteractiveViewerHelp_chs.htm"},  // with a sort order
        {0x404, u"InteractiveViewerHelp_en.htm"},     // Traditional Chinese
        {0x816, u"InteractiveViewerHelp_en.htm"},     // Portuguese
        {0x400, u"InteractiveViewerHelp_en.htm"},     // the user's default
    };
    for (const auto& [locale, helpPage] : cases) {
        EXPECT_TRUE(LoadResString(locale, StringId::HelpPageFile) == helpPage) << locale;
    }
    // The strict lookup does not reduce 0x407 to 0x07, which is why the tests above must pass the
    // exact numbers.
    EXPECT_TRUE(LoadResStringForLanguage(0x407, StringId::Help).empty());
    // Ids without a text stay empty after every fallback.
    for (const int gap : {99, 111, 217}) EXPECT_TRUE(LoadResString(0x407, static_cast<StringId>(gap)).empty()) << gap;
}

}  // namespace
}  // namespace orvelline
