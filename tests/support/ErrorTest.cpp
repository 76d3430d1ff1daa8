/*
 * Follows failures from the place where they are raised to the error page and the log file.
 * FailInComponent and FailedStep produce a chain of three records that most of the tests reuse;
 * PageFor renders an error under a given setting into a fresh exchange. The state shared between
 * tests is the thread's error record, the registered class table and the settings, so tests that
 * change one of them put it back or clear it first.
 */
#include <regex>
#include <thread>

#include "engine/EngineClasses.h"
#include "engine/data/ExtendedErrorInfo.h"
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Files.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/ErrorRecord.h"
#include "support/ErrorReporter.h"
#include "support/ErrorText.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

using test::FailureOf;
using testing::HasSubstr;

constexpr LCID kGerman = 1031;

// Fails as a component does that knows only standard records.
HRESULT FailInComponent(const char16_t* description) {
    ComPtr<ICreateErrorInfo> record;
    CheckHR(CreateErrorInfo(record.put()));
    record->SetDescription(description);
    record->SetSource(u"<Component>");
    // Leaves the record with the thread and returns the bare code, which is all that a COM method
    // can pass to its caller.
    return ReturnError(_com_error(E_ACCESSDENIED, TryQuery<IErrorInfo>(record)));
}

// As the page script would get it from a method whose step called that component.
_com_error FailedStep() {
    // CheckHR throws with the component's record and its own place, NameFailure wraps that in a
    // new failure, and Boundary turns the exception into an HRESULT with the chain left on the
    // thread. MakeComError picks it up again, as a caller on the other side would.
    return MakeComError(Boundary([] {
        NameFailure(u"<step> failed",
                    [] {
                        CheckHR(FailInComponent(u"a & b"), {"/src/a.b/Inner.cpp", 7});
                    },
                    {"C:\\src\\Outer.h", 9});
    }));
}

std::string PageFor(const _com_error& error, std::optional<StringView> level,
                    ErrorPageMarkup markup = ErrorPageMarkup::Html) {
    // A level of nullopt stands for a setting that is absent, which differs from an empty one. The
    // setting lasts until this function returns.
    const test::ScopedSetting setting(u"ErrorInfo", level);
    const test::Exchange exchange;
    ReportFailedRequest(error, exchange.response(), kGerman, markup);
    return exchange.body();
}

TEST(Errors, CarryTheirChainThroughTheBoundaryIntoTheLongPage) {
    // The wrapping failure has its own general code; the E_ACCESSDENIED that caused it is found
    // only further down the chain.
    EXPECT_EQ(FailedStep().Error(), E_FAIL);
    // Each | stands for a paragraph break, which keeps the expected text readable. "a & b" appears
    // twice: first for the place where CheckHR noticed the failure, with this module as source,
    // then for the component's own record, which knows no file.
    EXPECT_EQ(ReplaceAll(FromUtf8(PageFor(FailedStep(), u"LONG")), u"</p>\r\n<p>", u"|"),
              u"<p><b>An error occurred</b>||Error Stack Trace:||"
              u"&lt;step&gt; failed|Error code: 0x80004005|Source: " +
                  GetModuleBaseName() +
                  u"|File: Outer at line 9||"
                  u"a &amp; b|Error code: 0x80070005|Source: " +
                  GetModuleBaseName() +
                  u"|File: Inner at line 7||"
                  u"a &amp; b|Error code: 0x80070005|Source: &lt;Component&gt;|</p>\r\n");
}

TEST(Errors, WithoutARecordGetTheStandardText) {
    // A record left on this thread by an earlier test would otherwise supply the description for
    // the codes below.
    TakeErrorInfo();
    EXPECT_EQ(CheckHR(S_FALSE), S_FALSE);
    EXPECT_EQ(FailureOf([] { CheckHR(E_OUTOFMEMORY); }).description, ToUtf8(SystemMessage(E_OUTOFMEMORY)));
    // The number is the distance from 0x80040200, where codes for interface errors begin:
    // 0x8004F205 less that is 0xF005, or 61445. SystemErrorText shows the whole code instead.
    EXPECT_EQ(FailureOf([] { Raise(MakeResult(0x8004F205)); }).description, "IDispatch error #61445");
    EXPECT_EQ(SystemErrorText(kGerman, MakeResult(0x8004F205)), u"Unknown error 0x8004F205");
    // The name of the class is appended, because the standard text alone doesn't tell which one
    // isn't registered.
    EXPECT_EQ(FailureOf([] {
                  Create(Coclass<IUnknown>{GUID_NULL, u"Missing"});
              }).description,
              ToUtf8(_com_error(REGDB_E_CLASSNOTREG).ErrorMessage()) + " - Missing");
}

TEST(Errors, OfAnotherKindLeaveTheBoundaryAsUnexpected) {
    // The exception's own text doesn't reach the caller: the single entry of the chain holds the
    // standard text for E_UNEXPECTED in the boundary's language.
    const _com_error error = MakeComError(Boundary(kGerman, [] { throw std::runtime_error("secret"); }));
    EXPECT_EQ(error.Error(), E_UNEXPECTED);
    const auto chain = ReadErrorChain(error);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].description, SystemErrorText(kGerman, E_UNEXPECTED));
    EXPECT_EQ(chain[0].file, StringView(u"ErrorTest"));

    // Returning an error without a record has to clear the old one, or the caller would take
    // "stale" for the description of the new failure.
    FailInComponent(u"stale");
    ReturnError(_com_error(E_FAIL));
    EXPECT_FALSE(TakeErrorInfo());
}

TEST(Errors, KeepDescriptionAndSourceWhenNoExtendedRecordCanBeMade) {
    // Replaces the class table by one whose only factory throws, so that building the extended
    // record fails while an error is already being reported.
    const ClassTable broken({{coclass::ExtendedErrorInfo.clsid, u"ExtendedErrorInfo",
                              []() -> ComPtr<ObjectCore> { throw _com_error(REGDB_E_CLASSNOTREG); }}});
    RegisterServer(broken);
    const auto chain = ReadErrorChain(FailedStep());
    // The engine's table goes back before the first ASSERT, which could end the test and leave the
    // broken table to the tests after it.
    RegisterServer(engine::EngineClasses());
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0].hr, E_FAIL);
    EXPECT_EQ(chain[0].description, StringView(u"<step> failed"));
    EXPECT_EQ(chain[0].source, GetModuleBaseName());
    // A standard record has no field for file and line, and it can't carry the inner errors
    // either, hence the chain of one.
    EXPECT_TRUE(chain[0].file.isNull());
}

TEST(Errors, CannotBeTheirOwnCause) {
    const auto outer = Query<IExtendedErrorRecord>(FailedStep().ErrorInfo());
    // Makes the outer record the cause of its own cause. Accepted, this would close a ring, and a
    // walk down the chain would never end.
    EXPECT_EQ(Get(outer, &IExtendedErrorRecord::get_InnerRecord)->put_InnerRecord(outer.get()), E_INVALIDARG);
}

// Is an error record and a list of such records at once, which is the case that FindFailingRecord
// has to look into.
class RecordList final : public Implements<engine::ExtendedErrorInfo, IExtendedErrorList> {
public:
    std::vector<ComPtr<IExtendedErrorRecord>> records;

    HRESULT COMCALL get_Count(int32_t* count) noexcept override { return Answer(count, records.size()); }
    HRESULT COMCALL get_Item(int32_t index, IExtendedErrorRecord** record) noexcept override {
        return Answer(record, records[index]);
    }
};

TEST(Errors, OfAListAreShownByItsFirstFailingItem) {
    const auto list = Make<RecordList>();
    const auto record = Query<IExtendedErrorRecord>(ComPtr<IExtendedErrorList>(list));
    list->records = {Create(coclass::ExtendedErrorInfo)};
    // The only item is a new record without a failure, so the search falls back to the record it
    // was given.
    EXPECT_EQ(FindFailingRecord(record), record);
    list->records.push_back(Query<IExtendedErrorRecord>(FailedStep().ErrorInfo()));
    list->records.push_back(Query<IExtendedErrorRecord>(FailedStep().ErrorInfo()));
    // Items 1 and 2 both fail; the earlier one is the answer.
    EXPECT_EQ(FindFailingRecord(record), list->records[1]);
}

TEST(Errors, AsPlainTextTellWhereTheyBegan) {
    // ErrorText takes the innermost record, the component's, whereas ErrorChainText lists them all
    // from the outside in. The last entry there has no place, so only its description appears.
    EXPECT_EQ(ErrorText(FailedStep(), {.code = true, .source = true}), u"<Component>: 0x80070005\na & b");
    EXPECT_EQ(ErrorChainText(FailedStep(), {.place = true}), u"Outer (9)\n<step> failed\n\nInner (7)\na & b\n\na & b");

    const auto converted = ToExtendedErrorRecord(MakeComError(FailInComponent(u"no")));
    // RaiseRecord keeps the record's code and puts source, code and text together into one
    // description.
    const test::Failure failure = FailureOf([&] { RaiseRecord(converted.get()); });
    EXPECT_EQ(failure.hr, E_ACCESSDENIED);
    EXPECT_EQ(failure.description, "<Component>: 0x80070005\nno");
    EXPECT_EQ(FailureOf([] { RaiseResourceError(kGerman, E_FAIL, StringId{1}); }).description, "Unknown Error");
}

TEST(ErrorPage, IsShortUnlessTheSettingSaysOtherwise) {
    const std::string page = PageFor(FailedStep(), std::nullopt);
    EXPECT_THAT(page, testing::StartsWith("<p><link rel='stylesheet' type='text/css' "
                                          "href='/sorvanereportviewers/css/exception.css'></p>\r\n<p><table "));
    EXPECT_THAT(page, HasSubstr("<td class='srExceptionHeader'>SorvaneReportViewer</td>"));
    EXPECT_THAT(page, HasSubstr("<span class='srExceptionText'></p>\r\n<p>&lt;step&gt; failed</p>\r\n<p></span>"));
    // Without the setting the page is the short one, and the setting's case doesn't matter. An
    // empty setting suppresses the page like "none".
    EXPECT_EQ(PageFor(FailedStep(), u"Short"), page);
    EXPECT_EQ(PageFor(FailedStep(), u""), "");
    EXPECT_EQ(PageFor(FailedStep(), u"none"), "");
    // The short page shows nothing but the description, so without one there is no page at all.
    EXPECT_EQ(PageFor(MakeComError(FailInComponent(u"")), u"short"), "");
}

TEST(ErrorPage, OfAPhoneHasItsMarkupAndTheSameTexts) {
    // XML allows neither the control character nor U+FFFE, so both come out as U+FFFD.
    const _com_error error = MakeComError(FailInComponent(u"costs $5 & \x01more \xFFFE"));
    EXPECT_EQ(PageFor(error, u"short", ErrorPageMarkup::CompactHtml),
              "<p><b>SorvaneReportViewer</b></p>\r\n<p>costs $5 &amp; \uFFFDmore \uFFFD</p>\r\n");
    // In WML a dollar sign starts a variable, so it has to be doubled; in HTML it stays single.
    EXPECT_EQ(PageFor(error, u"short", ErrorPageMarkup::WmlCard),
              "<b>SorvaneReportViewer</b><br/>\r\ncosts $$5 &amp; \uFFFDmore \uFFFD<br/>\r\n");

    // A deck is a whole document with its prolog, while WmlCard above gives only the lines for a
    // card that exists already.
    const std::string deck = PageFor(error, u"long", ErrorPageMarkup::WmlDeck);
    EXPECT_THAT(deck, testing::StartsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<!DOCTYPE wml PUBLIC "));
    EXPECT_THAT(deck, HasSubstr("<card id =\"SORVANEWMLCARD\"><p>\r\n<b>An error occurred</b><br/>\r\n<br/>\r\n"
                                "Error Stack Trace:<br/>\r\n<br/>\r\ncosts $$5 &amp; \uFFFDmore \uFFFD<br/>\r\n"
                                "Error code: 0x80070005<br/>\r\nSource: &lt;Component&gt;<br/>\r\n"));
    EXPECT_THAT(deck, testing::EndsWith("<br/>\r\n</p></card>\r\n</wml>"));
    EXPECT_EQ(PageFor(error, u"none", ErrorPageMarkup::WmlDeck), "");
}

TEST(ErrorLog, GetsOneWholeRawBlockForEachFailureOfManyThreads) {
    const test::ScratchFolder folder;
    const test::ScopedSetting log(u"ErrorLogFile", JoinPath(folder.path(), u"errors.log"));
    // The setting turns the page off but not the log.
    const test::ScopedSetting level(u"ErrorInfo", u"none");
    constexpr int kFailures = 8;
    // Without a response nothing is logged: the file holds exactly the eight blocks of the threads
    // below.
    ReportFailedRequest(FailedStep(), nullptr, kGerman);
    {
        // The scope joins the threads when it ends, so every block is written before the file is
        // read.
        std::vector<std::jthread> requests;
        for (int i = 0; i < kFailures; ++i) {
            requests.emplace_back([] { ReportFailedRequest(FailedStep(), test::Exchange().response(), kGerman); });
        }
    }

    const std::string bytes = folder.read(u"errors.log");
    // The log is UTF-16, so two bytes make one character. The byte order mark may appear once
    // only, however many threads find the file missing.
    String text(bytes.size() / 2, u'\0');
    bytes.copy(reinterpret_cast<char*>(text.data()), bytes.size());
    const std::string module = ToUtf8(GetModuleBaseName());
    std::string expected = "\uFEFF";
    for (int i = 0; i < kFailures; ++i) {
        // Each block holds the three records of the chain. The last has no line for file and line
        // number, and blocks that ran into each other would break the comparison.
        expected += "[heading]0x80004005\r\n  <step> failed\r\n  " + module + "\r\n  Line 9 in file: Outer\r\n  ";
        expected += "0x80070005\r\n  a & b\r\n  " + module + "\r\n  Line 7 in file: Inner\r\n  ";
        expected += "0x80070005\r\n  a & b\r\n  <Component>\r\n  ";
    }
    // Date and time differ from run to run, so the whole heading is replaced by a fixed mark.
    const std::regex heading("\r\nError:\r\n  [0-9./-]+  [^\r]+\r\n  ");
    EXPECT_EQ(std::regex_replace(ToUtf8(text), heading, "[heading]"), expected);
}

}  // namespace
}  // namespace orvelline
