// A visit to a page that shows a report in an interactive viewer, and a wizard that tells how it was driven.
#pragma once

#include "contracts/InteractiveViewer.h"
#include "contracts/ReportDocument.h"
#include "harness/Expect.h"
#include "harness/FindAll.h"
#include "harness/Visit.h"
#include "platform/Events.h"
#include "support/Boundary.h"

namespace orvelline::test {

using Viewer = ISorvaneReportInteractiveViewer;
using PageScript = std::function<void(Viewer&)>;

// The user agent of a text browser, for a visit that must not count as one from a graphical
// browser.
inline constexpr char kPlainBrowser[] = "Lynx/2.8";

// Stands in for a real search wizard and writes down what the viewer does with it. Most settings
// are stored without a note and come to light later: PreRender notes the control name, locale and
// menu number, and Render puts the prefix and suffix into its markup. A test can therefore check
// that a setting arrived before the step that needs it.
class WizardProbe final : public Implements<EventSource, IBooleanSearchControl> {
public:
    static constexpr int32_t kHeight = 300;

    // The methods that were called, with the settings that each found.
    std::vector<std::string> calls;
    // The arguments of the NavigateTo that the next event fires.
    std::vector<Variant> result;
    // Returned by PreRender alone, after it has made its note, so a failing search still appears
    // in the calls.
    HRESULT searchOutcome = S_OK;
    String formula;
    // Null until a test sets it, which stands for a page that chose no fields.
    ComPtr<IStrings> fields;

    HRESULT COMCALL get_Formula(BSTR* text) noexcept override { return Answer(text, formula); }
    HRESULT COMCALL get_ShowFields(IStrings** names) noexcept override { return Answer(names, fields); }
    HRESULT COMCALL get_CommandPrefix(BSTR* text) noexcept override { return Answer(text, prefix_); }
    HRESULT COMCALL put_CommandPrefix(BSTR text) noexcept override { return Store(prefix_, text); }
    HRESULT COMCALL put_CommandSuffix(BSTR text) noexcept override { return Store(suffix_, text); }
    HRESULT COMCALL put_IsResultsExport(VARIANT_BOOL) noexcept override { return note(u"IsResultsExport"); }
    HRESULT COMCALL put_LocaleID(LCID locale) noexcept override { return Store(locale_, locale); }
    HRESULT COMCALL get_MenuNumber(int32_t* number) noexcept override { return Answer(number, menu_); }
    HRESULT COMCALL put_MenuNumber(int32_t number) noexcept override { return Store(menu_, number); }
    HRESULT COMCALL put_IsFirstPageHit(VARIANT_BOOL isFirst) noexcept override {
        return note(isFirst ? u"first hit" : u"later hit");
    }
    HRESULT COMCALL put_ControlName(BSTR name) noexcept override { return Store(host_, name); }
    HRESULT COMCALL get_EndOfPageScript(BSTR* script) noexcept override { return Answer(script, String(u"done()")); }
    // The device is checked for null but not kept, and no note is made, so it does not show in the
    // calls.
    HRESULT COMCALL put_Device(IRenderDevice* device) noexcept override { return device ? S_OK : E_POINTER; }
    // The page gives none, so this is the host's choice.
    HRESULT COMCALL put_ReportDocument(IDispatch* document) noexcept override {
        // The note carries the title read from the document itself, so a test can tell which
        // report was handed over, as in "Document Stock by warehouse".
        return Boundary(
            [&] { note(u"Document " + Get(Query<IReportDocument>(document), &IReportDocument::getTitle).str()); });
    }

    HRESULT COMCALL LoadViewState(IPropertyBag* state) noexcept override {
        // Reads back the word that SaveViewState put into its bag. "Load state" therefore proves
        // that the viewer carried the bag from one request to the next.
        return note(u"Load " + Bag(ComPtr<IPropertyBag>(state)).getString(u"kept").str());
    }
    HRESULT COMCALL UpdateViewState() noexcept override { return note(u"Update"); }
    HRESULT COMCALL HandleSorvaneEvent(BSTR argument) noexcept override {
        note(u"Event " + String(BstrView(argument)));
        // The arguments are taken out before the event fires, so a result is used once. A later
        // event, even one raised while a sink still handles this one, finds the vector empty and
        // fires nothing.
        if (!result.empty()) events_.fire(kOnSearchNavigateTo, std::exchange(result, {}));
        // Fails even after a good event, so that a viewer which stopped at this answer would be
        // seen by the calls that are then missing.
        return E_INVALIDARG;
    }
    HRESULT COMCALL PreRender() noexcept override {
        // Gathers what the setters stored, as in "PreRender SorvaneViewer 1033 menu 2". A setting
        // that arrives after this call shows its old value here.
        note(u"PreRender " + host_ + u" " + ToString(static_cast<int32_t>(locale_)) + u" menu " + ToString(menu_));
        return searchOutcome;
    }
    HRESULT COMCALL SaveViewState(IPropertyBag** state) noexcept override {
        const Bag bag = Bag::New();
        bag.putString(u"kept", u"state");
        note(u"Save");
        return Answer(state, ComPtr<IPropertyBag>(bag.get()));
    }
    HRESULT COMCALL Render(BSTR* markup) noexcept override {
        note(u"Render");
        // The word "command" stands where a real wizard would write its own command. A prefix of
        // "javascript:SorvaneEvent('SorvaneViewer','" and a suffix of "')" thus give a complete
        // link.
        return Answer(markup, u"[wizard " + prefix_ + u"command" + suffix_ + u"]");
    }
    HRESULT COMCALL GetHeight(int32_t* pixels) noexcept override { return Answer(pixels, kHeight); }
    HRESULT COMCALL OnLeaving() noexcept override {
        // Forgets both halves of the link, so a host that does not set them again gets a bare
        // "[wizard command]" at the next Render. The control name, locale and menu number stay.
        prefix_ = suffix_ = u"";
        return note(u"Leave");
    }

    // A host has no business with these.
    HRESULT COMCALL put_Formula(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_ShowFields(IStrings*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_EnableFormulaBuildPage(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_EnableFormulaBuildPage(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_EnableSelectFieldsPage(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_EnableSelectFieldsPage(VARIANT_BOOL) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_CommandSuffix(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_ReportDocument(IDispatch**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_ResultPageSize(int32_t*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_ResultPageSize(int32_t) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_IsResultsExport(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_LocaleID(LCID*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_IsFirstPageHit(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_ControlName(BSTR*) noexcept override { return E_NOTIMPL; }

private:
    // Returns S_OK so that a method can note its call and answer in one statement.
    HRESULT note(StringView call) {
        calls.push_back(ToUtf8(call));
        return S_OK;
    }

    // The base class is constructed before this member, so the connection point can be added here.
    // HandleSorvaneEvent fires through this reference.
    ConnectionPoint& events_ = addConnectionPoint(IBooleanSearchControlEvents::iid);
    String prefix_;
    String suffix_;
    String host_;
    LCID locale_ = 0;
    int32_t menu_ = 0;
};

// The viewer owns the page and shows the sales report, unless the script says otherwise.
inline Visit Open(PageScript script = {}, Asking asking = {}, const ComPtr<WizardProbe>& wizard = nullptr) {
    // Captures copies, because the visit runs this for later requests too, long after Open has
    // returned.
    const auto page = [=](Viewer& viewer) {
        SetReport(viewer, u"sales");
        Call(viewer, &Viewer::put_IsOwnPage, true);
        // Emptied before the wizard is handed over, so the calls hold one request and include
        // whatever the viewer does on receiving it.
        if (wizard) wizard->calls.clear();
        Call(viewer, &Viewer::put_BooleanSearchControl, wizard);
        // Runs last, so a script can replace the report, the page ownership or the wizard set
        // above.
        if (script) script(viewer);
    };
    return Visit(coclass::SorvaneReportInteractiveViewer, page, std::move(asking));
}

inline Asking FromBrowser(const char* userAgent) {
    Asking asking;
    asking.userAgent = userAgent;
    return asking;
}

// "Subreport:path@page", as far as the view has them.
inline std::string PlaceOf(const Visit& visit) {
    using I = ISorvaneReportViewInfo;
    const auto info = Get(visit.control<Viewer>(), &Viewer::get_CurrentViewInfo);
    const String subreport = Get(info, &I::get_SubreportName).str();
    // The @ is written even without a group: page 2 of the whole report reads "@2", and group 2 on
    // that page reads "2@2". The subreport and its colon appear or drop out together.
    return ToUtf8((subreport.empty() ? u"" : subreport + u":") + Get(info, &I::get_GroupPath).str() + u"@" +
                  ToString(Get(info, &I::get_PageNumber)));
}

}  // namespace orvelline::test
