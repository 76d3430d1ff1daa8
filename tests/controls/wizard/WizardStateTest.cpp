// What the wizard does without a report: its pages, its view state and its markup.
#include "contracts/BooleanSearchControl.h"
#include "contracts/ControlClasses.h"
#include "contracts/ReportDocument.h"
#include "harness/Expect.h"
#include "harness/Invoke.h"
#include "platform/ComObject.h"
#include "support/Bag.h"
#include "support/Boundary.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

using I = IBooleanSearchControl;
using testing::HasSubstr;
using testing::Not;

class Wizard : public testing::Test {
protected:
    void post(StringView argument) { Call(wizard_, &I::HandleSorvaneEvent, argument); }
    Bag state() { return Get(wizard_, &I::SaveViewState); }

    // As the viewer does, it renders whatever PreRender answered.
    std::string markup() {
        Call(wizard_, &I::put_CommandPrefix, u"javascript:post('");
        Call(wizard_, &I::put_CommandSuffix, u"')");
        prepared_ = test::FailureOf([&] { Call(wizard_, &I::PreRender); }).hr;
        const Bstr html = Get(wizard_, &I::Render);
        Call(wizard_, &I::OnLeaving);
        return ToUtf8(html);
    }

    ComPtr<I> wizard_ = Create(coclass::BooleanSearchControl);
    HRESULT prepared_ = S_OK;
};

TEST_F(Wizard, RestoresItsStateButThePageScriptWins) {
    EXPECT_EQ(state().count(), 0);
    post(u"tb=formulabuild&text=a*$*b*$**$*c&type=fields");
    post(u"action=freeform&formula=old");
    post(u"tb=navresults&text=3");
    const Bag saved = state();

    wizard_ = Create(coclass::BooleanSearchControl);
    Call(wizard_, &I::put_Formula, u"new");
    Call(wizard_, &I::LoadViewState, saved.get());
    Call(wizard_, &I::UpdateViewState);
    EXPECT_EQ(Get(wizard_, &I::get_Formula), u"new");
    EXPECT_EQ(Get(Get(wizard_, &I::get_ShowFields), &IStrings::get_Count), 3);
    EXPECT_EQ(Get(wizard_, &I::GetHeight), 200);
    EXPECT_EQ(state().getLong(u"BatchNumber"), 3);
    EXPECT_TRUE(state().getBool(u"freeform"));
    EXPECT_FALSE(Get(wizard_, &I::get_IsFirstPageHit));
}

// A request that a sink starts inside another drives a copy, which holds all that the page and the requests gave the
// wizard, and fields of its own, which a request changes in place.
TEST_F(Wizard, CopiesItselfWholeWithFieldsOfItsOwn) {
    post(u"tb=results&text=x&type=formula");
    post(u"tb=navresults&text=2");
    const auto fields = Create(coclass::Strings);
    Call(fields, &IStrings::Add, u"N");
    const std::pair<const char16_t*, Variant> settings[] = {
        {u"Formula", u"{T.N} > 1"},  {u"EnableFormulaBuildPage", false},
        {u"CommandPrefix", u"go('"}, {u"CommandSuffix", u"')"},
        {u"ResultPageSize", 7},      {u"IsResultsExport", true},
        {u"LocaleID", 1031},         {u"MenuNumber", 4},
        {u"IsFirstPageHit", false},  {u"ControlName", u"Other"},
    };
    for (const auto& [name, value] : settings) test::Invoke(*wizard_, name, value);
    Call(wizard_, &I::put_ShowFields, fields);
    const auto copy = Get(Query<IBooleanSearchCopy>(wizard_), &IBooleanSearchCopy::Copy);
    for (const auto& [name, value] : settings) {
        EXPECT_EQ(test::Invoke(*copy, name).toString(), value.toString()) << ToUtf8(name);
    }
    EXPECT_EQ(Bag(Get(copy, &I::SaveViewState)).getLong(u"BatchNumber"), 2);

    EXPECT_EQ(Get(Get(copy, &I::get_ShowFields), &IStrings::get_Item, 0), u"N");
    for (const ComPtr<I>& each : {wizard_, copy}) Call(each, &I::UpdateViewState);
    Call(copy, &I::HandleSorvaneEvent, u"tb=formulabuild&text=Id*$*Land&type=fields");
    EXPECT_EQ(Get(Get(copy, &I::get_ShowFields), &IStrings::get_Count), 2);
    EXPECT_EQ(Get(Get(wizard_, &I::get_ShowFields), &IStrings::get_Count), 1);
}

TEST_F(Wizard, OnlyADifferentFormulaReturnsToTheFirstBatch) {
    post(u"tb=results&text=x&type=formula");
    post(u"tb=navresults&text=2");
    for (const StringView argument : {u"tb=results&text=x&type=formula", u"tb=results&text=&type=formula",
                                      u"tb=navresults", u"tb=next&action=freeform&formula=y"}) {
        post(argument);
        EXPECT_EQ(state().getLong(u"BatchNumber"), 2) << ToUtf8(argument);
    }
    post(u"tb=results&text=y&type=formula");
    EXPECT_FALSE(state().contains(u"BatchNumber"));
    EXPECT_EQ(TryCall(wizard_, &I::HandleSorvaneEvent, u"nothing"), E_INVALIDARG);
}

TEST_F(Wizard, ADisabledPageGivesWayAndLosesItsTab) {
    ASSERT_EQ(wizard_->put_EnableSelectFieldsPage(VARIANT_FALSE), S_OK);
    const std::string html = markup();
    EXPECT_THAT(html, HasSubstr("Conditions: Step 1: Define"));
    EXPECT_THAT(html, Not(HasSubstr("tb=fieldspick")));
    post(u"tb=fieldspick");
    EXPECT_THAT(markup(), HasSubstr("No filter has been set."));

    VARIANT_BOOL enabled = 5;
    wizard_->put_EnableSelectFieldsPage(enabled);
    wizard_->get_EnableSelectFieldsPage(&enabled);
    EXPECT_EQ(enabled, 5);
}

TEST_F(Wizard, KeepsItsTabsWhenThePageCannotBePrepared) {
    post(u"tb=results");
    const std::string html = markup();
    EXPECT_EQ(prepared_, E_FAIL);
    EXPECT_THAT(html, HasSubstr("tb=formulabuild"));
    EXPECT_THAT(html, HasSubstr("tb=tglbsearch"));
}

// A document whose one record lies in no group, if it can locate records at all.
class BrokenDocument final : public ComObject<IReportDocument, IRecordLocator, ILocatedRecord> {
public:
    explicit BrokenDocument(bool hasLocator) : hasLocator_(hasLocator) {}

    HRESULT COMCALL getRecordLocator(IRecordLocator** locator) noexcept override {
        return Answer(locator, ComPtr<IRecordLocator>(hasLocator_ ? this : nullptr));
    }
    HRESULT COMCALL locateRecord(IGroupPath*, int32_t, IGroupPath*, BSTR, ILocatedRecord** record) noexcept override {
        return Answer(record, ComPtr<ILocatedRecord>(this));
    }
    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, 1); }
    HRESULT COMCALL getSectionNumber(int32_t* section) noexcept override { return Answer(section, 0); }
    HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept override { return Answer(path, ComPtr<IGroupPath>()); }

    HRESULT COMCALL Open(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getReportSource(IReportSource**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getTitle(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getLocale(LCID*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getDataDefinition(IDataDefinition**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getDataSource(IDataSource**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL getDataController(IDataController**) noexcept override { return E_NOTIMPL; }

private:
    bool hasLocator_;
};

TEST_F(Wizard, FailsToShowAResultWithoutADocumentALocatorOrAGroup) {
    const ComPtr<IReportDocument> documents[] = {nullptr, Make<BrokenDocument>(false), Make<BrokenDocument>(true)};
    for (const auto& document : documents) {
        Call(wizard_, &I::put_ReportDocument, document);
        EXPECT_EQ(test::FailureOf([&] { post(u"action=bs&recordno=1"); }).hr, E_FAIL);
    }
}

TEST_F(Wizard, EscapesNamesAndFormulasAndSaysOnceWhyItStaysInFreeForm) {
    post(u"tb=fieldspick&text=<i>&type=fields");
    EXPECT_THAT(markup(), HasSubstr("<option>&lt;i&gt;</option>"));
    post(u"tb=formulabuild&text=</textarea>&type=formula");
    Call(wizard_, &I::put_IsFirstPageHit, false);
    EXPECT_THAT(markup(), HasSubstr(">&lt;/textarea&gt;</textarea>"));
    post(u"action=freeform");
    EXPECT_THAT(markup(), HasSubstr("Unable to show filter expert."));
    EXPECT_THAT(markup(), Not(HasSubstr("Unable to show filter expert.")));
}

// Netscape 6 runs the script that fills the formula table after the page. Only its formula page sets that script.
TEST_F(Wizard, LeavesNetscapeItsScriptForTheEndOfThePage) {
    const auto browser = [](BrowserClass kind) {
        const auto device = Create(coclass::SorvaneReportDeviceInfo);
        Call(device, &IRenderDevice::SetDeviceInfo, kind, u"text/html", true, false);
        return device;
    };
    const struct {
        ComPtr<IRenderDevice> device;
        const char16_t* page;
        bool isInline;
        const char16_t* endOfPage;
    } steps[] = {
        {browser(BrowserClass::InternetExplorer6), u"tb=formulabuild", true, u""},
        {browser(BrowserClass::Netscape6), u"tb=formulabuild", false, u"addRowToFormulaTable();"},
        {browser(BrowserClass::Netscape6), u"tb=results", false, u"addRowToFormulaTable();"},
        {browser(BrowserClass::InternetExplorer6), u"tb=formulabuild", true, u"addRowToFormulaTable();"},
        {nullptr, u"tb=formulabuild", true, u"addRowToFormulaTable();"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(ToUtf8(step.page));
        Call(wizard_, &I::put_Device, step.device);
        post(step.page);
        EXPECT_EQ(markup().find(">addRowToFormulaTable();") != std::string::npos, step.isInline);
        EXPECT_EQ(Get(wizard_, &I::get_EndOfPageScript), step.endOfPage);
    }
}

TEST_F(Wizard, PutsTheValueBeforeTheComparisonInJapaneseOnly) {
    EXPECT_EQ(Get(wizard_, &I::get_LocaleID), 1024u);
    post(u"tb=formulabuild");
    EXPECT_THAT(markup(), HasSubstr(R"(id="OpsFirst" value="true")"));
    Call(wizard_, &I::put_LocaleID, 0x411u);
    const std::string html = markup();
    EXPECT_THAT(html, HasSubstr(R"(id="OpsFirst" value="false")"));
    EXPECT_THAT(html, HasSubstr(R"(id="Where" value="が")"));
}

}  // namespace
}  // namespace orvelline
