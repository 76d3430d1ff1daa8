/*
 * Implements the test helper that opens the sales report in a viewer, posts commands to it and
 * reads the outcome back as plain text. Every request goes through setUp, which connects a
 * recording sink, sets the common options and then runs the visit's own script and the one given
 * for that post. The reading methods take the state of the viewer, its toolbar or its view info
 * after the request.
 */
#include "ViewerVisit.h"

#include <regex>

#include "support/Items.h"

namespace orvelline::test {
namespace {

// An event belongs here only if its last argument is the handled flag, since that argument is
// dropped from the recorded text.
constexpr std::pair<ViewerEvent, const char*> kHandledEvents[] = {
    {ViewerEvent::OnDrill, "OnDrill"},
    {ViewerEvent::OnDrilldownSubreport, "OnDrilldownSubreport"},
    {ViewerEvent::OnNavigate, "OnNavigate"},
    {ViewerEvent::OnToolbarCommand, "OnToolbarCommand"},
    {ViewerEvent::ReportPartBookmarkNavigation, "ReportPartBookmarkNavigation"},
};

std::string ArgumentsBeforeHandled(DispatchCall& call) {
    std::vector<String> texts;
    // Written as index + 1 < count() because count() - 1 would wrap around for a call without
    // arguments. OnNavigate with a page and its flag gives "(2)".
    for (size_t index = 0; index + 1 < call.count(); ++index) {
        // An object has no text to compare, so the raw type is checked before any conversion.
        texts.push_back(call.raw(index).vt == VT_DISPATCH ? u"object" : call.value(index).toString());
    }
    return "(" + ToUtf8(JoinText(texts, u", ")) + ")";
}

}  // namespace

// Creating visit_ already runs the first request, and with it setUp, so script_, once_ and events_
// must be declared ahead of it. The callback holds this, so a copied or moved visit would still
// call back into the old one.
ViewerVisit::ViewerVisit(PageScript script, Asking asking)
    : script_(std::move(script)),
      visit_(
          coclass::SorvaneReportViewer, [this](Viewer& viewer) { setUp(viewer); }, std::move(asking)) {
    EXPECT_EQ(visit_.result(), S_OK) << error();
}

void ViewerVisit::setUp(Viewer& viewer) {
    // Leaves in events_ only what the latest request announced.
    events_.clear();
    Listen(viewer, ISorvaneReportViewerEvents::iid, [this](DISPID event, DispatchCall& call) {
        for (const auto& [known, name] : kHandledEvents) {
            if (event == static_cast<DISPID>(known)) events_.push_back(name + ArgumentsBeforeHandled(call));
        }
    });
    SetReport(viewer, u"sales");
    viewer.put_IsOwnPage(VARIANT_TRUE);
    // The scripts come after the defaults, and the one for this post comes last, so each can
    // override what was set before it.
    if (script_) script_(viewer);
    if (once_) once_(viewer);
}

ViewerVisit& ViewerVisit::post(const std::string& argument, const PageScript& once) {
    EXPECT_EQ(tryPost(argument, once), S_OK) << argument << ": " << error();
    return *this;
}

HRESULT ViewerVisit::tryPost(const std::string& argument, const PageScript& once) {
    // Must be set before the post, which runs it through setUp. It stays until the next post
    // replaces it.
    once_ = once;
    return visit_.post(argument).result();
}

std::string ViewerVisit::find(const std::string& pattern) const {
    std::smatch match;
    // The match keeps iterators into the searched text, so html() has to return a reference to a
    // string that lasts beyond this call.
    std::regex_search(html(), match, std::regex(pattern));
    return match.str();
}

// Group 1 named Europe gives "1 Europe", and a subreport puts its name and ": " in front. In the
// main report just the joining space is left, and trimming makes that an empty string.
std::string ViewerVisit::view() const {
    using I = ISorvaneReportViewInfo;
    const auto shown = info();
    const String subreport = Get(shown, &I::get_SubreportName).str();
    const String group = Get(shown, &I::get_GroupPath).str() + u" " + Get(shown, &I::get_GroupName).str();
    return ToUtf8(TrimSpaces((subreport.empty() ? u"" : subreport + u": ") + group));
}

std::vector<ComPtr<IToolbarControl>> ViewerVisit::toolbarControls() const {
    return Items(*Get(Get(viewer(), &Viewer::get_Toolbar), &IToolbar::getControls));
}

// Gives null if the toolbar has no control of that id, so the readers below need a toolbar that
// shows the one they ask for.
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
    for (const Bstr& item : Items(*strings)) texts.push_back(ToUtf8(item));
    return texts;
}

std::string ViewerVisit::selectedItem(StringView list) const {
    const int32_t index = Get(control<IToolbarComboBoxControl>(list), &IToolbarComboBoxControl::getSelectedIndex);
    // With nothing selected, a negative index turns into a huge size_t, and at() throws instead of
    // reading outside the list.
    return items(list).at(static_cast<size_t>(index));
}

}  // namespace orvelline::test
