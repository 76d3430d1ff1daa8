/*
 * Reads a report through a document's rowsets, searches and record locator, and checks rows,
 * numbering, groups and refusals. The fixture opens a document on a report written to a scratch
 * folder, then takes the document's own source, so that page requests and document reads meet in
 * one source. Logons, parameters and formulas travel one way: a test puts them into the shared
 * request state, a page request hands them to the source, and only then do the document's reads
 * follow them. The expected texts come from six records that the groups put in another order than
 * the file.
 */
#include <thread>

#include "SourceFixture.h"
#include "contracts/ReportDocument.h"
#include "engine/report/ReportError.h"
#include "support/Items.h"

namespace orvelline::engine {
namespace {

using testing::HasSubstr;
using Names = std::vector<StringView>;

// A fragment of the report's JSON, which define() puts after the required keys. "Secret" is the
// name of a setting, whose value the fixture's secret_ supplies, and not the password itself.
constexpr char kGuarded[] =
    R"("connections": [{"server": "SRV", "database": "DB", "user": "ann", "passwordSetting": "Secret"}])";

ComPtr<IGroupPath> Path(StringView text) {
    auto path = Create(coclass::GroupPath);
    Call(path, &IGroupPath::putText, text);
    return path;
}

// Each row as "cell,cell#record@group", with blanks between the rows.
std::string Read(const ComPtr<IRowset>& rows) {
    // The column count comes from the rowset's own metadata, so the caller need not repeat it.
    // Rows are walked by position from 0 until moveTo() no longer gives S_OK, so an empty rowset
    // reads as an empty text.
    const auto metaData = Get(Query<IRowsetColumns>(rows), &IRowsetColumns::getMetaData);
    const int32_t columns = Get(Get(metaData, &IRowsetMetaData::getFields), &IFields::get_Count);
    String text;
    for (int32_t row = 0; rows->moveTo(row) == S_OK; ++row) {
        if (row > 0) text += u' ';
        for (int32_t i = 0; i < columns; ++i) {
            text += (i > 0 ? u"," : u"") + Get(rows, &IRowset::getDisplayText, i, 1033).str();
        }
        const auto group = Get(Get(rows, &IRowset::getGroup), &ITotallerNodeID::getGroupPath);
        text +=
            u"#" + ToString(Get(rows, &IRowset::getSourceRecordNumber)) + u"@" + Get(group, &IGroupPath::getText).str();
    }
    return ToUtf8(text);
}

class Document : public SourceFixture {
protected:
    // The report's order is not the file's.
    Document() {
        // Replaces the file that the base constructor has just written. Grouped by Land, the order
        // is b, e (East), then a, c, d, f (West). Record e has no N, which gives the tests a null.
        folder_.write(u"rows.csv",
                      "Id,Land,N,Day\na,West,1,2025-01-02\nb,East,2,2025-01-01\nc,West,3,2025-01-01\n"
                      "d,West,4,2025-01-02\ne,East,,2025-01-01\nf,West,6,2025-01-02\n");
    }

    // open() must come first, since it writes the file that the document then opens. It also
    // leaves a separate source in source_, which the last step replaces with the document's own.
    // Otherwise page() would hand logons and parameters to a source that the document does not
    // read from.
    void openDocument(const std::string& keys) {
        open(keys);
        Call(document_, &IReportDocument::Open, u"main");
        source_ = OpenSource(document_);
    }

    // Picks fields by display name, in the order asked for, so a total is named as it is shown,
    // such as "N (Land)".
    ComPtr<IRowsetMetaData> columns(const Names& names) const {
        const auto all = Get(Get(document_, &IReportDocument::getDataDefinition), &IDataDefinition::getResultFields);
        const auto fields = Create(coclass::Fields);
        for (const StringView name : names) {
            const int32_t index = Get(all, &IFields::Find, name, FieldNameKind::DisplayName, 1033);
            Call(fields, &IFields::Add, Get(all, &IFields::get_Item, index));
        }
        auto metaData = Create(coclass::RowsetMetaData);
        Call(metaData, &IRowsetMetaData::putFields, fields);
        return metaData;
    }

    ComPtr<IRowset> rows(const ComPtr<IGroupPath>& group, const Names& names) const {
        return Get(Get(document_, &IReportDocument::getDataSource), &IDataSource::getRowset, group, columns(names), 0);
    }

    // Gives only the Id column, as the record number and group that Read() adds are enough to
    // identify a row. The defaults search the whole report from its first match.
    ComPtr<IRowset> search(StringView formula, StringView group = {}, int32_t limit = kAllRows,
                           int32_t first = 0) const {
        const auto filter = Create(coclass::Filter);
        Call(filter, &IFilter::putFormula, formula);
        return Get(Get(document_, &IReportDocument::getDataController), &IDataController::search, Path(group),
                   columns({u"Id"}), filter, limit, first);
    }

    // "group/page".
    std::string locate(int32_t record, StringView scope = {}) const {
        const auto found = Get(Get(document_, &IReportDocument::getRecordLocator), &IRecordLocator::locateRecord,
                               Path(scope), record, nullptr, nullptr);
        if (!found) return "none";
        return ToUtf8(Get(Get(found, &ILocatedRecord::getGroupPath), &IGroupPath::getText).str() + u"/" +
                      ToString(Get(found, &ILocatedRecord::getPageNumber)));
    }

    // Putting the logon into state_ does not reach the source by itself. The page request made by
    // failure() carries it there, and its outcome is dropped because callers also use this with
    // logons that must be refused.
    void logOn(StringView password) const {
        const auto logon = Create(coclass::ConnectionInfo);
        Call(logon, &IConnectionInfo::putUserName, u"ann");
        Call(logon, &IConnectionInfo::putPassword, password);
        const auto logons = Create(coclass::ConnectionInfos);
        Call(logons, &IConnectionInfos::Add, logon);
        Call(state_, &IReportStateInfo::putLogOnInfo, logons);
        failure();
    }

    // Tries all three ways into the data, so that none of them stays open when the others refuse.
    void expectRefusal(HRESULT hr) const {
        EXPECT_EQ(FailureOf([&] { search(u"true"); }).hr, hr);
        EXPECT_EQ(FailureOf([&] { rows(nullptr, {u"Land"}); }).hr, hr);
        EXPECT_EQ(FailureOf([&] { locate(0); }).hr, hr);
    }

    test::ScopedSetting secret_{u"Secret", u"sesame"};
    ComPtr<IReportDocument> document_ = Create(coclass::ReportDocument);
};

TEST_F(Document, HasNoReportAfterAnOpenThatFailed) {
    openDocument("");
    EXPECT_EQ(Get(document_, &IReportDocument::getTitle), u"Title");
    // The failed open also gives up the report that was open before, as the next check shows.
    EXPECT_EQ(TryCall(document_, &IReportDocument::Open, u"../main"), E_INVALIDARG);
    EXPECT_THAT(FailureOf([&] { Get(document_, &IReportDocument::getDataSource); }).description,
                HasSubstr("no report open"));
}

TEST_F(Document, GivesARowForEachGroupOfTheDeepestColumnOrForEachRecordBelowAGroup) {
    openDocument(R"("groups": ["Land", "Day"], "totals": ["N"])");
    EXPECT_EQ(Read(rows(nullptr, {u"Land", u"N (Land)"})), "East,2#-1@0 West,14#-1@1");
    // The deepest column decides the rows: with a total by Day there is one row for each day
    // within a land. West's 14 is repeated beside its days' 3 (c) and 11 (a + d + f). Such group
    // rows have no source record and give -1.
    EXPECT_EQ(Read(rows(nullptr, {u"N (Day)", u"N (Land)"})), "2,2#-1@0-0 3,14#-1@1-0 11,14#-1@1-1");
    // N is a field of the record itself, so each record gets a row, numbered in the order of the
    // groups. The null N of e reads as an empty cell.
    EXPECT_EQ(Read(rows(nullptr, {u"N"})), "2#0@0-0 #1@0-0 3#2@1-0 1#3@1-1 4#4@1-1 6#5@1-1");
    EXPECT_EQ(Read(rows(Path(u"1"), {u"Id", u"N (Day)"})), "c,3#2@1-0 a,11#3@1-1 d,11#4@1-1 f,11#5@1-1");
    EXPECT_EQ(FailureOf([&] { rows(Path(u"2"), {u"Id"}); }).hr, kNotInReport);

    const auto east = rows(Path(u"0"), {u"Id", u"N", u"Day"});
    Call(east, &IRowset::moveLast);
    EXPECT_EQ(Get(east, &IRowset::getRecordNumber), 1);
    EXPECT_EQ(Get(east, &IRowset::getValue, 1).type(), VT_NULL);
    EXPECT_EQ(Get(east, &IRowset::getValue, 2).type(), VT_DATE);
    EXPECT_EQ(FailureOf([&] { Get(east, &IRowset::getValue, 3); }).hr, DISP_E_BADINDEX);
    // A failed move leaves no current row, so the read below is refused although column 0 exists.
    EXPECT_EQ(east->moveTo(-1), S_FALSE);
    EXPECT_EQ(FailureOf([&] { Get(east, &IRowset::getValue, 0); }).hr, kNotInReport);
}

TEST_F(Document, FoundRowsKeepTheirNumbersAndGroupsInTheReport) {
    openDocument(R"("groups": ["Land"], "filter": "{T.Id} <> c")");
    // Numbers are those of the filtered report, b 0, e 1, a 2, d 3, f 4, and not positions among
    // the matches. Without c, d is 3.
    EXPECT_EQ(Read(search(u"{T.N} >= 2")), "b#0@0 d#3@1 f#4@1");
    EXPECT_EQ(Read(search(u"{T.N} >= 2", u"1")), "d#3@1 f#4@1");
    // The offset counts matches: it skips b and the limit then leaves d alone.
    EXPECT_EQ(Read(search(u"{T.N} >= 2", u"", 1, 1)), "d#3@1");
    EXPECT_EQ(Read(search(u"{T.N} >= 2", u"", kAllRows, 9)), "");
    EXPECT_THAT(FailureOf([&] { search(u"{T.Nothing} = 1"); }).description, HasSubstr("Nothing"));

    // East holds only 2 and a null, so nothing matches, and even moveLast() finds no row to stand
    // on.
    const auto none = search(u"{T.N} > 2", u"0");
    EXPECT_TRUE(Get(none, &IRowset::getIsAtEnd));
    Call(none, &IRowset::moveLast);
    EXPECT_EQ(Get(none, &IRowset::getRecordNumber), -1);
}

TEST_F(Document, LocatesARecordWithinTheViewOfItsGroup) {
    openDocument(R"("groups": ["Land"], "rowsPerPage": 3)");
    EXPECT_EQ(locate(1), "0/1");
    // Pages are counted in the group's own view. West is a, c, d on page 1 and f on page 2, so d
    // is on page 1, though it is the fifth record of the whole report.
    EXPECT_EQ(locate(4), "1/1");
    EXPECT_EQ(locate(5, u"1"), "1/2");
    for (const int32_t outside : {INT32_MIN, -1, 1, 6, INT32_MAX}) EXPECT_EQ(locate(outside, u"1"), "none") << outside;
}

TEST_F(Document, ReadsOnlyWhileItsOwnSourceAcceptsTheLogon) {
    openDocument(kGuarded);
    expectRefusal(kLogonRequired);

    // A second source on the same report accepts the right logon, and the document must still
    // refuse, because its own source has not seen it.
    const auto own = std::exchange(source_, OpenSource(u"main"));
    logOn(u"sesame");
    expectRefusal(kLogonRequired);

    source_ = own;
    logOn(u"sesame");
    EXPECT_EQ(Read(search(u"{T.N} = 1")), "a#0@");
    logOn(u"wrong");
    expectRefusal(kLogonRequired);

    logOn(u"sesame");
    // Opening again, even the same report, drops the logon that was accepted before.
    Call(document_, &IReportDocument::Open, u"main");
    expectRefusal(kLogonRequired);
}

TEST_F(Document, ThreadsDoNotReadWithEachOthersLogons) {
    openDocument(kGuarded);
    logOn(u"sesame");
    // The thread uses the same document, source and state_, so only the thread differs. It is
    // joined before the last search, so the fixture is never used by two threads at once.
    std::thread([&] {
        expectRefusal(kLogonRequired);
        logOn(u"wrong");
    }).join();
    EXPECT_EQ(Read(search(u"{T.N} = 1")), "a#0@");
}

TEST_F(Document, ReadsWithTheParametersThatItsSourceWasGiven) {
    openDocument(R"("parameters": [{"name": "Least", "type": "number"}], "filter": "{T.N} >= {?Least}")");
    expectRefusal(kParameterRequired);

    const auto fields = Get(source_, &IReportSource::getPromptParameterFields, Prompting());
    const auto value = Create(coclass::DiscreteValue);
    Call(value, &IDiscreteValue::putValue, 4);
    Call(Get(Query<IParameterField>(Items(*fields).front()), &IParameterField::getCurrentValues),
         &IParameterValues::Add, value);
    Call(state_, &IReportStateInfo::putParameterFields, fields);
    // Carries the value to the source; without this request the search would still be refused.
    // Only d (4) and f (6) are left, numbered anew from 0.
    page();
    EXPECT_EQ(Read(search(u"true")), "d#0@ f#1@");
}

TEST_F(Document, NoSearchEscapesTheFormulasThatItsSourceWasGiven) {
    define(u"other", "");
    openDocument(R"("subreports": [{"name": "Sub", "report": "other"}])");
    Call(state_, &IReportStateInfo::putSelectionFormula, u"{T.Land} = West");
    Call(state_, &IReportStateInfo::putViewTimeSelectionFormula, u"{T.N} > 3");
    // The request goes into the subreport, but the document goes on reading the main report, with
    // the main report's formulas.
    enterSubreport(u"Sub");
    page();
    // The search must be taken as one condition. Joined without brackets, its "or true" would let
    // every record through.
    EXPECT_EQ(Read(search(u"false or true")), "d#0@ f#1@");
    // Would balance if it were simply put between brackets, so it has to be refused as a formula
    // of its own.
    EXPECT_NE(FailureOf([&] { search(u"true) or (true"); }).hr, S_OK);
    EXPECT_EQ(locate(2), "none");

    // A refresh drops data, not the formulas: d and f are still the only rows.
    Call(source_, &IReportSource::refresh);
    EXPECT_EQ(Read(rows(nullptr, {u"Id"})), "d#0@ f#1@");
}

}  // namespace
}  // namespace orvelline::engine
