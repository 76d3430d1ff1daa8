// Real searches, by a wizard in an interactive viewer.
#include "../framework/Pages.h"
#include "WizardVisit.h"
#include "support/Escape.h"
#include "support/EventArgumentMap.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

using testing::AllOf;

// The event, or in an exported table the query, that a browser sends for the result with this text.
std::string LinkOf(const Visit& visit, const std::string& text) {
    // The greedy start runs to the last quote or question mark before recordno, which cuts away
    // the script call or the address. The text goes into the pattern unescaped, so callers must
    // pass text without special characters.
    const std::string link = FindAll(visit, R"(href="[^"]*['?]([^"']*recordno=[^"']*)[^>]*>)" + text + "</a>");
    const String unescaped = ReplaceAll(FromUtf8(link), u"&amp;", u"&");
    // A browser decodes a script's address before running it, so an event is decoded here too. A
    // query goes into the next address as it stands and must keep its escapes.
    return ToUtf8(link.starts_with("action") ? UrlDecode(unescaped) : unescaped);
}

// Takes a marked element only if it begins with text and that text stays on one line up to the
// next tag.
std::string Highlighted(const Visit& visit) { return FindAll(visit, R"(srmarked"[^>]*>([^<\n]+)<)"); }

// Searches small reports written to a scratch folder. N equals the record's number, so expected
// results can be read as record numbers. The report groups by Land, East before West, so all
// records come in the order 2 5 1 3 4 6. With two rows to a page, record 4 is the third in West
// and lies on page 2 of branch 1, which PlaceOf gives as "1@2".
class WizardSearch : public testing::Test {
protected:
    WizardSearch() {
        folder_.write(u"rows.csv",
                      "Land,Id,N\nWest,a,1\nEast,b,2\nWest,c,3\nWest,R&D + 5% é日,4\nEast,e,5\nWest,f,6\n");
        // Left without its closing brace, so that the guarded report can add its connection.
        // Otherwise the two reports are the same, and so are the results expected from them.
        const std::string common = R"({"title": "Title", "table": "T", "data": "rows.csv", "rowsPerPage": 2,
            "fields": [{"name": "Land", "type": "text"}, {"name": "Id", "type": "text"},
            {"name": "N", "type": "number"}], "groups": ["Land"], "totals": ["N"])";
        folder_.write(u"open.json", common + "}");
        folder_.write(u"guarded.json", common + R"(, "connections": [{"server": "HR-01", "database": "Payroll",
            "user": "ann", "passwordSetting": "PayrollPassword"}]})");
    }

    // Must be declared before the setting, whose initializer asks it for its path. Members are
    // destroyed in reverse, so the setting also goes before the folder.
    ScratchFolder folder_;
    ScopedSetting directory_{u"ReportDirectory", folder_.path()};
};

// The frame's toolbars and the wizard's, four in all, share one encoder, one script and one style sheet.
TEST_F(WizardSearch, LoadsTheToolbarsFilesOnceForThePage) {
    const Visit visit = OpenWizard(u"open");
    const auto count = [&](const std::string& text) { return CountOf(visit.body(), text); };
    EXPECT_EQ(count("srBoxText(this, 'searchtext')"), 2u);
    EXPECT_EQ(count(" class=\"srbar\""), 4u);
    for (const char* file : {"js/encode.js\"", "js/toolbar.js\"", "css/toolbar.css\""})
        EXPECT_EQ(count(file), 1u) << file;
}

TEST_F(WizardSearch, ShowsWhatTheConditionsSelectInBatches) {
    Visit visit = OpenWizard(u"open");
    // The fields are separated by "*$*". One that the report does not have gets no column and does
    // not fail the search.
    Search(visit, "N*$*Unknown*$*Land", u"{T.N} > 2 or {T.Land} = 'East'");
    EXPECT_EQ(FindAll(visit, R"(<th class="srsearchresults"[^>]*>([^<]*))"), "N Land") << visit.error();
    // Records 2 to 6 match, in group order 2 5 3 4 6, and are shown two at a time: "2 5", "3 4"
    // and "6".
    EXPECT_EQ(Results(visit), "2 5");
    // Only links to neighbouring batches are offered. The first batch, number 0, links to 1, and
    // the middle one to 0 and 2.
    EXPECT_EQ(FindAll(visit, R"(tb=navresults&amp;text=(\d+))"), "1");

    EXPECT_EQ(Results(visit.post("tb=navresults&text=1")), "3 4");
    EXPECT_THAT(visit.body(), HasSubstr("3-4"));
    EXPECT_EQ(FindAll(visit, R"(tb=navresults&amp;text=(\d+))"), "0 2");
    // A batch beyond the end is taken for the last one, and one below 0 for the first.
    EXPECT_EQ(Results(visit.post("tb=navresults&text=2147483647")), "6");
    EXPECT_EQ(Results(visit.post("tb=navresults&text=-1")), "2 5");

    // Going back to the conditions fills the table from the formula that was searched: field 2 is
    // N and field 0 is Land.
    EXPECT_THAT(visit.post("tb=formulabuild").body(),
                AllOf(HasSubstr(R"(addFilledRowToFormulaTable(2, 1, "2", -1);)"),
                      HasSubstr(R"(addFilledRowToFormulaTable(0, 0, "\'East\'", 1);)")));
}

TEST_F(WizardSearch, OpensAtTheResultsOfThePagesOwnSearchAndShowsAllWithoutABatchSize) {
    // Zero and a negative size mean no batches. The largest size has to come to the same, although
    // batch 3 of that size would start beyond the range of 32 bits.
    for (const int32_t size : {0, -7, INT32_MAX}) {
        Visit visit = OpenWizard(u"open", [=](Viewer& viewer) {
            const auto wizard = Get(viewer, &Viewer::get_BooleanSearchControl);
            const auto fields = Create(coclass::Strings);
            Call(fields, &IStrings::Add, u"N");
            Call(wizard, &IBooleanSearchControl::put_ShowFields, fields);
            Call(wizard, &IBooleanSearchControl::put_Formula, u"{T.N} > 2");
            Call(wizard, &IBooleanSearchControl::put_ResultPageSize, size);
        });
        // A plain request without an event, so the results come from the formula and fields that
        // the page's script has set.
        EXPECT_EQ(Results(visit.get()), "5 3 4 6") << size;
        EXPECT_EQ(Results(visit.post("tb=navresults&text=3")), "5 3 4 6") << size;
        EXPECT_THAT(visit.body(), AllOf(HasSubstr(">1-4<"), Not(HasSubstr("tb=navresults"))));
    }
}

// With the logon that the viewer was given for it, too.
TEST_F(WizardSearch, SearchesTheReportThatALinkLedTo) {
    const PayrollPassword password;
    folder_.write(u"parts.csv", "Kind,Code\nnut,k1\nbolt,k2\nnut,k3\n");
    folder_.write(u"parts.json", R"({"title": "Parts", "table": "P", "data": "parts.csv",
        "fields": [{"name": "Kind", "type": "text"}, {"name": "Code", "type": "text"}]})");
    folder_.write(u"linked.json", R"({"title": "Title", "table": "L", "data": "rows.csv",
        "fields": [{"name": "Land", "type": "text"}, {"name": "Id", "type": "text"}, {"name": "N", "type": "number"}],
        "links": [{"text": "Parts", "report": "parts", "object": "Code"},
                  {"text": "Payroll", "report": "guarded", "object": "Id"}]})");

    Visit visit = OpenWizard(u"linked");
    // The wizard is opened after the link, so its fields must be those of the report now on show:
    // Kind is offered and Land is not.
    visit.post("navbookmark=&name=Code&uri=parts").post("tb=tglbsearch");
    EXPECT_THAT(visit.body(), AllOf(HasSubstr(">Kind<"), Not(HasSubstr(">Land<"))));
    EXPECT_EQ(Results(Search(visit, "Code", u"{P.Kind} = 'nut'")), "k1 k3") << visit.error();

    Visit guarded = OpenWizard(u"linked");
    // The order matters: the link leads to the guarded report, the logon opens it, and only then
    // can the wizard search it. The search must use the logon that was given to the viewer.
    guarded.post("navbookmark=&name=Id&uri=guarded").post("srprompt=logon", kPayrollLogon).post("tb=tglbsearch");
    EXPECT_EQ(Results(Search(guarded, "N", u"{T.N} > 4")), "5 6") << guarded.error();
}

TEST_F(WizardSearch, EscapesAFieldsNameWhereverItIsWritten) {
    // The name holds markup, a quote and "%27", which would turn into a second quote if it were
    // decoded once too often.
    folder_.write(u"odd.csv", "<i>'%27&\nx\n");
    folder_.write(u"odd.json", R"({"title": "Title", "table": "T", "data": "odd.csv",
        "fields": [{"name": "<i>'%27&", "type": "text"}]})");
    Visit visit = OpenWizard(u"odd");
    EXPECT_THAT(visit.body(), HasSubstr("<option>&lt;i&gt;'%27&amp;</option>")) << visit.error();
    // In an attribute only the markup's own characters are escaped, and the percent sign stays.
    EXPECT_THAT(visit.post("tb=formulabuild").body(), HasSubstr(R"(value="{T.&lt;i&gt;'%27&amp;}")"));
    // Here the name is in a script string within an address within an attribute. The quote gets a
    // backslash, "<" becomes \x3C, "%" becomes %25 because the address is decoded before it runs,
    // and ">" and "&" become references.
    EXPECT_THAT(visit.post("action=freeform").body(),
                HasSubstr(R"(addFieldToFreeFormFormula('{T.\x3Ci&gt;\'%2527&amp;}');)"));
}

TEST_F(WizardSearch, OnAHandheldItsScriptsOpenAddressesThatKeepTheState) {
    // The page's address ends in a quote, which would close the script's string. It has to appear
    // as %27, or as %2527 where the script is itself an address and is decoded first.
    Visit visit = OpenWizard(
        u"open", [](Viewer& viewer) { Call(viewer, &Viewer::put_URI, u"/a/}evil();{//'"); },
        FromBrowser("Mozilla/4.0 (compatible; MSIE 4.01; Windows CE; PPC)"));
    // The event goes as the one value of the address's last key.
    const std::string start = R"(window\.location\.assign\('/a/\}evil\(\);\{//%(?:25)?27\?([^']*)' \+ srEncode\(')";
    // Does what the page's script does: takes the query out of the address for this command and
    // adds the encoded event. The form is encoded with an empty key, and substr drops its "=",
    // because the query already ends with the key and its own.
    const auto follow = [&](const std::string& command, const std::string& content) {
        const String query = FromUtf8(FindAll(visit, start + command + "&amp;text=' \\+ "));
        visit.get(ToUtf8(ReplaceAll(query, u"&amp;", u"&")) +
                  EncodeForm({{"", command + "&text=" + content}}).substr(1));
    };
    visit.get("SorvaneEventTarget=SorvaneViewer&tb=tglbsearch");
    follow("tb=formulabuild", "N&type=fields");
    EXPECT_NE(FindAll(visit, "onClick=\"javascript:" + start + "action=freeform"), "");
    // The field N was chosen in an earlier request. That results appear shows that the state came
    // along in the addresses, as nothing is posted here.
    follow("tb=results", "{T.N}>4&type=formula");
    EXPECT_EQ(Results(visit), "5 6");
    EXPECT_NE(FindAll(visit, start + "tb=tableexport&text=' \\+ format"), "");
}

TEST_F(WizardSearch, KeepsItsTabsWhenTheFormulaFindsNothingOrIsRefused) {
    Visit visit = OpenWizard(u"open");
    // The first is valid but matches none of the six records, the second compares a number with a
    // text, and the third cannot be read at all. They run in one visit, so a refused formula must
    // not spoil the search after it.
    for (const StringView formula : {u"{T.N} > 6", u"{T.N} = 'text'", u"(("}) {
        EXPECT_THAT(Search(visit, "Id", formula).body(),
                    AllOf(HasSubstr("tb=formulabuild"), Not(HasSubstr("recordno")), Not(HasSubstr("doExportTable"))))
            << visit.error();
    }
}

TEST_F(WizardSearch, AResultLeadsToItsRecordOnItsPage) {
    Visit visit = OpenWizard(u"open");
    Search(visit, "N*$*Id", u"{T.Id} = 'R&D + 5% é日' or {T.N} = 5");
    // Read before the first result is followed, so the link is used from a page that has since
    // been replaced.
    const std::string inEast = LinkOf(visit, "5");
    EXPECT_EQ(PlaceOf(visit.post(LinkOf(visit, "4"))), "1@2");
    EXPECT_EQ(Highlighted(visit), "R&amp;D + 5% é日");
    EXPECT_EQ(PlaceOf(visit.post(inEast)), "0@1");
    EXPECT_EQ(Highlighted(visit), "e");
    // Record 6 is in the report but not among the results, so the place stays as it was. Had it
    // been followed, the place would be "1@2".
    EXPECT_EQ(PlaceOf(visit.post("action=bs&recordno=6")), "0@1");
    EXPECT_EQ(Results(visit), "5 4");
}

TEST_F(WizardSearch, ExportsAllResultsWithLinksThatNeedNoState) {
    Visit visit = OpenWizard(u"open");
    // The export is asked for from the second batch, yet it has to hold the results of all
    // batches.
    Search(visit, "N*$*Id", u"{T.N} > 2").post("tb=navresults&text=1").post("tb=tableexport&text=MS Excel");
    EXPECT_EQ(visit.exchange().contentType(), "application/vnd.ms-excel");
    EXPECT_EQ(Results(visit), "5 3 4 6");
    // Characters beyond ASCII are written as decimal references. The exported table stands outside
    // the page, so it has no form and no commands that would need one.
    EXPECT_THAT(visit.body(),
                AllOf(HasSubstr("5% &#233;&#26085;</td>"), Not(HasSubstr("tb=")), Not(HasSubstr("<form"))));

    // A plain get without a view state: the link alone must carry what is needed to find the
    // record and mark it.
    EXPECT_EQ(PlaceOf(visit.get(LinkOf(visit, "4"))), "1@2");
    EXPECT_EQ(Highlighted(visit), "R&amp;D + 5% é日");
}

// What a browser sends for the address of a link: the references of the markup read, and every byte of a character
// beyond ASCII escaped.
std::string AsFollowed(const std::string& href) {
    std::string address;
    const std::regex reference("&#(\\d+);");
    std::sregex_iterator match(href.begin(), href.end(), reference), end;
    size_t copied = 0;
    for (; match != end; ++match) {
        address += href.substr(copied, match->position() - copied);
        // One UTF-16 unit is enough for the characters used here, all below 65536: "&#321;"
        // becomes Ł.
        address += ToUtf8(String(1, static_cast<char16_t>(std::stoi(match->str(1)))));
        copied = match->position() + match->length();
    }
    address += href.substr(copied);
    std::string sent;
    for (const unsigned char c : address) {
        // The byte has to be unsigned, or those from 0x80 up could compare as negative and go out
        // unescaped. The two bytes of Ł, C5 and 81, are each escaped.
        sent += c < 0x80 ? std::string(1, static_cast<char>(c)) : "%" + ToUtf8(ToHex(c, 2));
    }
    return sent;
}

TEST_F(WizardSearch, AnExportedLinkKeepsEveryCharacterOfItsGroup) {
    // Polish, Greek and a name that mixes Latin-1 letters, signs and spaces. Each group has one
    // record, so the record's number also picks the group.
    folder_.write(u"lands.csv", "Land,Id,N\nŁódź,a,1\nΕλλάδα,b,2\nMåns é°C ±,c,3\n");
    folder_.write(u"lands.json", R"({"title": "Lands", "table": "T", "data": "lands.csv", "groups": ["Land"],
        "fields": [{"name": "Land", "type": "text"}, {"name": "Id", "type": "text"}, {"name": "N", "type": "number"}]})");
    for (const auto& [record, land] :
         {std::pair("1", "Łódź"), std::pair("2", "Ελλάδα"), std::pair("3", "Måns é°C ±")}) {
        Visit visit = OpenWizard(u"lands");
        Search(visit, "N", u"{T.N} > 0").post("tb=tableexport&text=MS Excel");
        visit.get(AsFollowed(LinkOf(visit, record)));
        // The group's name reaches the list of views only through the link, so a character lost on
        // the way would show here.
        EXPECT_EQ(FindAll(visit, R"re(views&amp;index=\d+'\)">([^<]*)<)re"), std::string("Main Report ") + land)
            << visit.error();
    }
}

TEST_F(WizardSearch, StaysWithinThePagesSelectionFormula) {
    for (const bool showsPage : {true, false}) {
        Visit visit = OpenWizard(u"open", [=](Viewer& viewer) {
            Call(viewer, &Viewer::put_SelectionFormula, u"{T.Land} = West and {T.N} > 3");
            Call(viewer, &Viewer::put_IsDisplayPage, showsPage);
            Call(viewer, &Viewer::put_IsDisplayGroupTree, showsPage);
        });
        // The formula "true" selects all records, so what is left is the page's own restriction:
        // West with N above 3, records 4 and 6.
        EXPECT_EQ(Results(Search(visit, "N", u"true")), "4 6") << visit.error();
        EXPECT_EQ(Results(visit.post("tb=tableexport&text=HTML")), "4 6");
        // The page's formula leaves one group with two records, so record 6 is on page 1 of branch
        // 0. Without the formula it would be at "1@2".
        EXPECT_EQ(PlaceOf(visit.get(LinkOf(visit, "6"))), "0@1");
        // With the page hidden there is nothing to mark, but the place is still found.
        EXPECT_EQ(Highlighted(visit), showsPage ? "f" : "");
    }
}

TEST_F(WizardSearch, AnotherPagesViewStateDoesNotLiftTheFormula) {
    Visit visit =
        OpenWizard(u"open", [](Viewer& viewer) { Call(viewer, &Viewer::put_SelectionFormula, u"{T.N} = 1"); });
    // The same report without a formula, searched for everything, so its view state holds results
    // that the first page may not show.
    Visit other = OpenWizard(u"open", [](Viewer& viewer) { SetReport(viewer, u"open"); });
    EXPECT_EQ(Results(Search(other, "N", u"true")), "2 5");
    visit.viewState() = other.viewState();
    // The first page selects record 1 alone. Under the other page's state it shows no results at
    // all, and the request still succeeds.
    EXPECT_EQ(Results(visit.post("")), "");
    EXPECT_EQ(visit.result(), S_OK);
}

TEST_F(WizardSearch, ReadsWithTheLogonOfAViewerThatShowsNothing) {
    const PayrollPassword password;
    Visit visit = OpenWizard(u"guarded", [](Viewer& viewer) {
        Call(viewer, &Viewer::put_IsDisplayPage, false);
        Call(viewer, &Viewer::put_IsDisplayGroupTree, false);
    });
    // The search comes before the logon. It has to be kept and answered in the request that brings
    // the logon, even though the viewer itself displays neither page nor tree.
    Search(visit, "N", u"{T.N} > 4");
    EXPECT_EQ(Results(visit.post("srprompt=logon", kPayrollLogon)), "5 6") << visit.error();
    EXPECT_EQ(PlaceOf(visit.post(LinkOf(visit, "6"))), "1@2");
}

TEST_F(WizardSearch, FindsNothingInAGuardedReportBeforeTheLogon) {
    const PayrollPassword password;
    Visit visit = OpenWizard(u"guarded");
    // Instead of results the page holds the logon's password box. The export has to be just as
    // empty, since it would otherwise be a way around the logon.
    EXPECT_THAT(Search(visit, "N", u"{T.N} > 4").body(), HasSubstr("Password-HR01Payroll")) << visit.error();
    EXPECT_EQ(Results(visit), "");
    EXPECT_EQ(Results(visit.post("tb=tableexport&text=HTML")), "");

    // The search is not posted again: the formula and field kept from before give the results as
    // soon as the logon is accepted.
    EXPECT_EQ(Results(visit.post("srprompt=logon", kPayrollLogon)), "5 6") << visit.error();
    EXPECT_EQ(PlaceOf(visit.post(LinkOf(visit, "6"))), "1@2");
    EXPECT_EQ(Results(visit.post("tb=tableexport&text=HTML")), "5 6");
}

}  // namespace
}  // namespace orvelline::test
