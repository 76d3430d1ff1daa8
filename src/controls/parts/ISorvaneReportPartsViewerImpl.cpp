// The parts viewer's share of the request cycle, and its view state.
#include "controls/parts/ISorvaneReportPartsViewerImpl.h"

#include "controls/agents/ReportPartIDList.h"
#include "controls/parts/SorvaneReportPartsDefinition.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

// Layout of the saved state: "Parts" holds the count and one bag per part, "PartID0", "PartID1"
// and so on, each with a name and a data context. One request writes it and a later one reads it,
// so loading and saving must use the same keys.
constexpr StringView kPartsKey = u"Parts";
constexpr StringView kCountKey = u"NumReportPartIDs";
constexpr StringView kNameKey = u"Name";
constexpr StringView kDataContextKey = u"DataContext";

String PartKey(int32_t index) { return u"PartID" + ToString(index); }

// A key that should be there but is not raises an error, so incomplete state is not taken for a
// shorter list.
Bag RequireBag(const Bag& bag, StringView key) {
    Bag inner = bag.getBag(key);
    if (!inner) Raise(E_UNEXPECTED);
    return inner;
}

}  // namespace

ISorvaneReportPartsViewerImpl::ISorvaneReportPartsViewerImpl()
    : ISorvaneReportViewerBaseImpl(ISorvaneReportPartsViewerEvents::iid) {
    // Gives definition_ and shownParts_ their first objects, so that neither is null when other
    // methods use them.
    setReportParts({});
}

void ISorvaneReportPartsViewerImpl::setReportParts(const Variant& definition) {
    const VARTYPE type = definition.type();
    if (type != VT_UNKNOWN && type != VT_DISPATCH && type != VT_EMPTY && type != VT_NULL) Raise(E_INVALIDARG);
    definition_ = TryQuery<ISorvaneReportPartsDefinition>(definition.object());
    // An empty value, and also an object that is no parts definition, ends up as a fresh
    // definition. It must be in place before the next line, which reads definition_.
    if (!definition_) definition_ = Make<SorvaneReportPartsDefinition>();
    shownParts_ = rebuildReportPartIDs({});
    Call(shownParts_, &IReportPartIDs::putDataContext,
         Get(definition_, &ISorvaneReportPartsDefinition::get_DataContext));
}

void ISorvaneReportPartsViewerImpl::loadViewState(const Bag& state) {
    ISorvaneReportViewerBaseImpl::loadViewState(state);
    // Without saved parts, those taken from the definition stay.
    if (!state.contains(kPartsKey)) return;
    const Bag saved = RequireBag(state, kPartsKey);
    // Collected apart and put in place at the end, so an error halfway leaves shownParts_ as it
    // was.
    std::vector<ReportPart> parts;
    for (int32_t index = 0, count = saved.getLong(kCountKey); index < count; ++index) {
        const Bag part = RequireBag(saved, PartKey(index));
        parts.push_back({part.getString(kNameKey).str(), part.getString(kDataContextKey).str()});
    }
    if (!parts.empty()) shownParts_ = MakeReportPartIDs(parts);
}

Bag ISorvaneReportPartsViewerImpl::saveViewState() {
    Bag state = ISorvaneReportViewerBaseImpl::saveViewState();
    const std::vector<ReportPart> parts = ReadReportPartIDs(*shownParts_);
    // An empty list writes no key at all, which loadViewState() reads as "keep what is there".
    if (parts.empty()) return state;

    const Bag saved = state.addBag(kPartsKey);
    saved.putLong(kCountKey, static_cast<int32_t>(parts.size()));
    for (int32_t index = 0; const ReportPart& part : parts) {
        const Bag entry = saved.addBag(PartKey(index++));
        entry.putString(kNameKey, part.name);
        entry.putString(kDataContextKey, part.dataContext);
    }
    return state;
}

// At most one branch runs, and their order matters: a coordinate event carries a name too, so
// "coord" has to be tested before "name". An event with "navbookmark" is not treated as a drill
// even though it has a name.
void ISorvaneReportPartsViewerImpl::handleSorvaneEvent(StringView argument) {
    ISorvaneReportViewerBaseImpl::handleSorvaneEvent(argument);
    const EventArgumentMap event = ParseQueryString(argument);
    if (event.contains(u"pnav")) {
        if (event.getValue(u"pnav") == u"next") move_ = PageMove::Next;
        if (event.getValue(u"pnav") == u"prev") move_ = PageMove::Previous;
    } else if (event.contains(u"coord")) {
        onPartCoordinateEvent(event);
    } else if (event.contains(u"name") && !event.contains(u"navbookmark")) {
        onPartDrillDownEvent(event);
    }
}

void ISorvaneReportPartsViewerImpl::preRender() {
    // While a prompt is open no parts are loaded; render() then writes the prompt. An error from
    // loading goes to checkPrompting(), since it may itself call for a prompt.
    if (isPromptPending()) return;
    try {
        loadParts();
    } catch (const _com_error& error) {
        checkPrompting(error);
    }
}

void ISorvaneReportPartsViewerImpl::loadParts() {
    if (Get(shownParts_, &IReportPartIDs::get_Count) == 0) {
        auto parts = defaultParts();
        if (!parts) return;
        // Kept as the shown parts, so a later saveViewState() writes them like parts that were
        // chosen.
        shownParts_ = std::move(parts);
    }

    PartsAllowed allowed;
    // On WML and cHTML devices crosstabs are off and pictures depend on the option; other devices
    // keep the defaults of PartsAllowed.
    if (Get(device(), &IRenderDevice::get_IsWML) || Get(device(), &IRenderDevice::get_IsCHTML)) {
        allowed = {.images = enableImageForMobileDevices_, .crosstabs = false};
    }
    String title = reportTitle_;
    // The viewer's own title wins. The definition's is only a fallback, and failing to read it
    // gives an empty title, not an error.
    if (title.empty()) title = TryGet(definition_, &ISorvaneReportPartsDefinition::get_Title).value_or(Bstr()).str();
    partsAgent_.loadReportParts(*shownParts_, move_, allowed, title);
}

ComPtr<IReportPartIDs> ISorvaneReportPartsViewerImpl::defaultParts() {
    const auto source = partsAgent_.getReportSource();
    if (!source) return nullptr;
    // The plain call is tried first; only if it fails is the source asked again with the request
    // context. An error from that second call is passed on.
    if (const auto parts = TryGet(source, &IReportSource::getDefaultReportPartIDs)) return *parts;
    return Get(source, &IReportSource::getDefaultReportPartIDsInContext,
               Query<IReportPartRequestContext>(partsAgent_.getRequestContext()));
}

void ISorvaneReportPartsViewerImpl::render(IHtmlTextWriter& writer) {
    // A prompt takes the place of the parts.
    if (renderPrompt(writer)) return;
    PageHtmlParts parts;
    partsAgent_.renderReportParts(renderContext(),
                                  {name_, getImageDirectory(), getImageHandlerURL(), hasPageNavigationLinks_}, parts);

    // Decides both the opening and the closing tag, so the two stay paired. Scripts are written
    // ahead of the div, styles and body inside it.
    const bool isHtml = Get(device(), &IRenderDevice::get_IsHTML);
    WriteHtml(writer, parts.scriptText);
    if (isHtml) {
        WriteHtml(writer, partsAgent_.settings().preserveLayout ? u"<div class=\"sorvanestyle\">\r\n" : u"<div>\r\n");
    }
    WriteHtml(writer, parts.styleText);
    WriteHtml(writer, parts.bodyText);
    if (isHtml) WriteHtml(writer, u"</div>\r\n");
}

void ISorvaneReportPartsViewerImpl::setAsideRequest(SetAside& aside) {
    ISorvaneReportViewerBaseImpl::setAsideRequest(aside);
    // The fields are handed over as one struct, so a field added to it is covered without a change
    // here.
    aside.keep(static_cast<ReportPartsViewerFields&>(*this));
}

void ISorvaneReportPartsViewerImpl::clearRequestFlags() {
    ISorvaneReportViewerBaseImpl::clearRequestFlags();
    // Otherwise a "next" from this request would move the page again in the following one.
    move_ = PageMove::None;
}

}  // namespace orvelline
