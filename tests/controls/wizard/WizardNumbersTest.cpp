// Numbers typed into the wizard's conditions, as visitors of each language write them.
#include "WizardVisit.h"

namespace orvelline::test {
namespace {

class WizardNumbers : public testing::Test {
protected:
    WizardNumbers() {
        folder_.write(u"amounts.csv", "Id,Amount\nsmall,12.25\nbelow,1494\nat,1494.5\nabove,1650\nowed,-3\n");
        folder_.write(u"amounts.json", R"({"title": "Amounts", "table": "T", "data": "amounts.csv",
            "fields": [{"name": "Id", "type": "text"}, {"name": "Amount", "type": "currency"}]})");
    }

    // A search for the ids of the records that the condition selects, by a visitor of that language.
    static Visit Searched(const std::string& language, StringView condition) {
        Visit visit = OpenWizard(u"amounts", {}, {.language = language});
        Search(visit, "Id", condition);
        EXPECT_EQ(visit.result(), S_OK) << visit.error();
        return visit;
    }

    ScratchFolder folder_;
    ScopedSetting directory_{u"ReportDirectory", folder_.path()};
};

// The table sends a value with a comma or a space in it as a text, and a plain number as it is; a value written in
// the formula's own way stays a number in every language.
TEST_F(WizardNumbers, AreReadAsTheVisitorWritesThem) {
    const struct {
        const char* language;
        std::u16string condition;
        std::string found;
    } cases[] = {
        {"de", u"{T.Amount} > '1494,5'", "above"},
        {"de", u"{T.Amount} > '1.494,5'", "above"},
        {"de", u"{T.Amount} >= 1494.5", "at above"},
        {"de", u"{T.Amount} < '-1,5'", "owed"},
        {"de", u"{T.Amount} = '12,25' or {T.Id} = 'at'", "small at"},
        {"fr", u"{T.Amount} > '1\u202F494,5'", "above"},
        {"fr", u"{T.Amount} > '1\u00A0494,5'", "above"},
        {"fr", u"{T.Amount} > '1 494,5'", "above"},
        {"en", u"{T.Amount} > '1,494.5'", "above"},
        {"en", u"{T.Amount} > 1494.5", "above"},
        {"en", u"{T.Amount} < \"-1.5\"", "owed"},
        {"ja", u"{T.Amount} > '1,494.5'", "above"},
    };
    for (const auto& [language, condition, found] : cases) {
        EXPECT_EQ(Results(Searched(language, condition)), found) << language << " " << ToUtf8(condition);
    }
}

// What is no number is said to be none, in the visitor's language, and the table still holds it to be mended.
TEST_F(WizardNumbers, SayWhatIsNoNumber) {
    const struct {
        const char* language;
        std::u16string typed;
        std::string message;
    } cases[] = {
        {"de", u"'viel'", "\u201Eviel\u201C ist keine Zahl."},
        {"de", u"'1494,5 Euro'", "\u201E1494,5 Euro\u201C ist keine Zahl."},
        {"fr", u"'1,2,3'", "\u00AB\u00A01,2,3\u00A0\u00BB n\u2019est pas un nombre."},
        {"en", u"lots", "\u201Clots\u201D is not a number."},
        {"ja", u"'\u591A\u3044'",
         "\u300C\u591A\u3044\u300D\u306F\u6570\u5024\u3067\u306F\u3042\u308A"
         "\u307E\u305B\u3093\u3002"},
    };
    for (const auto& [language, typed, message] : cases) {
        Visit visit = Searched(language, u"{T.Id} = 'at' or {T.Amount} > " + typed);
        EXPECT_EQ(FindAll(visit, R"(&nbsp;<b>[^<&]+&nbsp;&nbsp;([^<]+)</b>)"), message) << language << visit.error();
        EXPECT_EQ(Results(visit), "");
        EXPECT_THAT(visit.post("tb=formulabuild").body(),
                    HasSubstr("addFilledRowToFormulaTable(1, 1, \"" + ToUtf8(ScriptString(typed)) + "\", 1);"));
    }
}

// Once read, a number goes back to the table as the formula writes it.
TEST_F(WizardNumbers, ComeBackToTheTableAsTheFormulaWritesThem) {
    Visit visit = Searched("de", u"{T.Amount} > '1.494,5'");
    EXPECT_THAT(visit.post("tb=formulabuild").body(), HasSubstr(R"(addFilledRowToFormulaTable(1, 1, "1494.5", -1);)"));
}

}  // namespace
}  // namespace orvelline::test
