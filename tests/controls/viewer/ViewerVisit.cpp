#include "ViewerVisit.h"

#include <regex>

#include "contracts/ControlClasses.h"

namespace orvelline::test {
namespace {

constexpr std::pair<ViewerEvent, const char*> kHandledEvents[] = {
    {ViewerEvent::OnDrill, "OnDrill"},
    {ViewerEvent::OnDrilldownSubreport, "OnDrilldownSubreport"},
    {ViewerEvent::OnNavigate, "OnNavigate"},
    {ViewerEvent::OnToolbarCommand, "OnToolbarCommand"},
    {ViewerEvent::ReportPartBookmarkNavigation, "ReportPartBookmarkNavigation"},
};

std::string ArgumentsBeforeHandled(DispatchCall& call) {
    std::vector<String> texts;
    for (size_t index = 0; index + 1 < call.count(); ++index)
        texts.push_back(call.raw(index).vt == VT_DISPATCH ? u"object" : call.value(index).toString());
    return "(" + ToUtf8(JoinText(texts, u", ")) + ")";
}

}  // namespace

void Listen(Viewer& viewer, EventHandler handler) {
    const GUID& events = ISorvaneReportViewerEvents::iid;
    ComPtr<IConnectionPoint> point;
    CheckHR(Query<IConnectionPointContainer>(&viewer)->FindConnectionPoint(events, point.put()));
    Get(point, &IConnectionPoint::Advise, MakeEventSink(events, std::move(handler)));
}

ViewerVisit::ViewerVisit(PageScript script, Asking asking) : script_(std::move(script)), asking_(std::move(asking)) {
    CheckHR(request({}));
}

ViewerVisit& ViewerVisit::post(const std::string& argument, const PageScript& once) {
    CheckHR(tryPost(argument, once));
    return *this;
}

HRESULT ViewerVisit::tryPost(const std::string& argument, const PageScript& once) {
    constexpr std::string_view kField = "name=\"SorvaneViewState\" value=\"";
    const size_t start = html().find(kField) + kField.size();
    asking_.form = EncodeForm({{"SorvaneEventTarget", "SorvaneViewer"},
                               {"SorvaneEventArgument", argument},
                               {"SorvaneViewState", html().substr(start, html().find('"', start) - start)}});
    return request(once);
}

HRESULT ViewerVisit::request(const PageScript& once) {
    viewer_ = Create(coclass::SorvaneReportViewer);
    events_ = std::make_shared<std::vector<std::string>>();
    Listen(*viewer_, [log = events_](DISPID event, DispatchCall& call) {
        for (const auto& [known, name] : kHandledEvents) {
            if (event == static_cast<DISPID>(known)) log->push_back(name + ArgumentsBeforeHandled(call));
        }
    });
    Call(viewer_, &Viewer::put_ReportSource, u"sales");
    Call(viewer_, &Viewer::put_IsOwnPage, true);
    if (script_) script_(*viewer_);
    if (once) once(*viewer_);
    exchange_.emplace(asking_);
    return viewer_->ProcessHttpRequest(exchange_->request(), exchange_->response(), exchange_->sessionArgument());
}

std::string ViewerVisit::find(const std::string& pattern) const {
    std::smatch match;
    std::regex_search(html(), match, std::regex(pattern));
    return match.str();
}

std::string ViewerVisit::view() const {
    using I = ISorvaneReportViewInfo;
    const auto shown = info();
    const String subreport = Get(shown, &I::get_SubreportName).str();
    const String group = Get(shown, &I::get_GroupPath).str() + u" " + Get(shown, &I::get_GroupName).str();
    return ToUtf8(TrimSpaces((subreport.empty() ? u"" : subreport + u": ") + group));
}

std::vector<ComPtr<IToolbarControl>> ViewerVisit::toolbarControls() const {
    const auto list = Get(Get(viewer_, &Viewer::get_Toolbar), &IToolbar::getControls);
    std::vector<ComPtr<IToolbarControl>> controls;
    for (int32_t index = 0; index < Get(list, &IToolbarControls::get_Count); ++index)
        controls.push_back(Get(list, &IToolbarControls::get_Item, index));
    return controls;
}

template <class Control>
ComPtr<Control> ViewerVisit::control(StringView id) const {
    for (const auto& each : toolbarControls()) {
        if (Get(each, &IToolbarControl::getID) == id) return Query<Control>(each);
    }
    return nullptr;
}

std::string ViewerVisit::pageLabel() const {
    return ToUtf8(Get(control<IToolbarLabelControl>(u"label"), &IToolbarLabelControl::getText));
}

std::string ViewerVisit::toolbarText(StringView box) const {
    return ToUtf8(Get(control<IToolbarTextBoxControl>(box), &IToolbarTextBoxControl::getText));
}

std::vector<std::string> ViewerVisit::items(StringView list) const {
    const auto strings = Get(control<IToolbarComboBoxControl>(list), &IToolbarComboBoxControl::getItems);
    std::vector<std::string> texts;
    for (int32_t index = 0; index < Get(strings, &IStrings::get_Count); ++index)
        texts.push_back(ToUtf8(Get(strings, &IStrings::get_Item, index)));
    return texts;
}

std::string ViewerVisit::selectedItem(StringView list) const {
    const int32_t index = Get(control<IToolbarComboBoxControl>(list), &IToolbarComboBoxControl::getSelectedIndex);
    return items(list).at(static_cast<size_t>(index));
}

}  // namespace orvelline::test
