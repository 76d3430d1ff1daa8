// The commands of the frame, the stack of visited views, and the way from a search result to its page.
#include "controls/device/PostBackNames.h"
#include "controls/interactive/ISorvaneReportInteractiveViewerImpl.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/RequestValue.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

namespace {

constexpr StringView kEnableSearchKey = u"bsenable";

struct TableFormat {
    StringView name;
    StringView contentType;
};

// Every format is the same markup, which the content type hands to the program that is meant.
constexpr TableFormat kTableFormats[] = {
    {u"MS Word", u"application/msword"},
    {u"MS Excel", u"application/vnd.ms-excel"},
};

}  // namespace

void ISorvaneReportInteractiveViewerImpl::handleSorvaneEvent(StringView argument) {
    const EventArgumentMap event = ParseQueryString(argument);
    if (onFrameCommand(event)) return;
    onEnableSearchCommand(event.getValue(kEnableSearchKey));
    if (wizard_ && event.contains(u"recordno")) informWizardDocument();
    if (wizard_) passEventToWizard(argument);
    ISorvaneReportViewerImpl::handleSorvaneEvent(argument);
}

bool ISorvaneReportInteractiveViewerImpl::onFrameCommand(const EventArgumentMap& event) {
    const String& command = event.getValue(u"tb");
    if (command == u"viewstack") {
        onViewStackCommand(event);
    } else if (command == kToggleWizardCommand) {
        isWizardShown_ = !isWizardShown_;
    } else if (command == u"credits") {
        showsCredits_ = true;
    } else if (command == u"tableexport" && event.contains(u"text")) {
        onTableExport(event.getValue(u"text"));
    } else {
        return false;
    }
    return true;
}

void ISorvaneReportInteractiveViewerImpl::onTableExport(StringView format) {
    // The table is a desktop's document, as are the export and print dialogs: a phone gets its page again.
    if (const DeviceAdaptor* adaptor = getDeviceAdaptor(); adaptor && adaptor->isMobileDevice()) return;
    if (wizard_) {
        Call(wizard_, &IBooleanSearchControl::put_CommandPrefix, exportedLinkPrefix());
        Call(wizard_, &IBooleanSearchControl::put_CommandSuffix, u"");
    }
    for (const TableFormat& known : kTableFormats) {
        if (known.name == format) Call(response_, &IResponse::put_ContentType, known.contentType);
    }
    flagsBeforeExport_ = PageFlags{std::exchange(isOwnPage_, false), std::exchange(isOwnForm_, false)};
    resultsExport_ = true;
}

// An exported table has no script and no address of its own, so its links name the server. The request chooses that
// name. A `URI` may be relative to the page, or name a server itself.
String ISorvaneReportInteractiveViewerImpl::exportedLinkPrefix() {
    const auto variable = [&](StringView name) {
        return GetRequestValue(request_.get(), RequestCollection::ServerVariables, name);
    };
    const String uri = AppendQuerySeparator(getUri());
    WideStringBuilder prefix;
    if (uri.find(u"://") > uri.find(u'?')) {
        prefix << (EqualsIgnoreCase(variable(u"HTTPS"), u"on") ? u"https://" : u"http://")
               << Address(variable(u"SERVER_NAME")) << u":" << Address(variable(u"SERVER_PORT"));
        if (!uri.starts_with(u'/')) {
            const String page = variable(u"URL");
            prefix << Address(uri.starts_with(u'?') ? page : page.substr(0, page.rfind(u'/') + 1));
        }
    }
    prefix << Address(uri) << postback::kEventTarget << u"=" << name_ << u"&" << kEnableSearchKey << u"=no&";
    return prefix.toWString();
}

// Not before the framework has written its closing tags, which must match the opening ones.
void ISorvaneReportInteractiveViewerImpl::restorePageFlags() {
    if (const auto saved = std::exchange(flagsBeforeExport_, std::nullopt)) {
        isOwnPage_ = saved->isOwnPage;
        isOwnForm_ = saved->isOwnForm;
    }
}

void ISorvaneReportInteractiveViewerImpl::setEnableBooleanSearch(VARIANT_BOOL enabled) {
    enableBooleanSearch_ = enabled;
    enabledByPage_.reset();
}

// Anyone can post "yes", so it only undoes a posted "no".
void ISorvaneReportInteractiveViewerImpl::onEnableSearchCommand(StringView value) {
    if (value == u"no" && !enabledByPage_) enabledByPage_ = std::exchange(enableBooleanSearch_, VARIANT_FALSE);
    if (value == u"yes" && enabledByPage_) setEnableBooleanSearch(*enabledByPage_);
}

void ISorvaneReportInteractiveViewerImpl::passEventToWizard(StringView argument) {
    const auto wizard = wizard_;  // A sink of the page may put another.
    const auto onEvent = [this](DISPID event, DispatchCall& call) {
        enum : size_t { kPage, kSection, kGroupPath, kFieldValue, kGroupName, kCount };
        if (event != kOnSearchNavigateTo || call.count() != kCount) return;
        onBooleanSearchNavigateTo(call.value(kPage).toLong(), call.value(kSection).toLong(),
                                  Query<IGroupPath>(call.value(kGroupPath).object()),
                                  call.value(kFieldValue).toString(), call.value(kGroupName).toString());
    };
    const auto listening = TryConnect(wizard.get(), IBooleanSearchControlEvents::iid,
                                      MakeEventSink(IBooleanSearchControlEvents::iid, onEvent).get());
    // The wizard gets every event, also those that mean nothing to it.
    if (Failed(TryCall(wizard, &IBooleanSearchControl::HandleSorvaneEvent, argument))) TakeErrorInfo();
}

void ISorvaneReportInteractiveViewerImpl::onBooleanSearchNavigateTo(int32_t page, int32_t section,
                                                                    const ComPtr<IGroupPath>& path,
                                                                    StringView fieldValue, StringView groupName) {
    viewStack_.removeAfter(0);
    pageAgent_.setNavigationTarget({.drillName = String(fieldValue), .itemIndex = section});
    // A result is a record of the main report, wherever the user stands.
    showMainReport();
    if (path && Get(path, &IGroupPath::get_Count) > 0) CheckHR(drillDownToGroup(path, groupName));
    CheckHR(navigateToPage(page));
}

void ISorvaneReportInteractiveViewerImpl::onViewStackCommand(const EventArgumentMap& event) {
    const int32_t index = event.contains(u"index") ? ParseLong(event.getValue(u"index")) : -1;
    if (index == -1 || viewStack_.empty()) return;
    viewStack_.removeAfter(index);
    viewListDrillDown(viewStack_.item(index));
}

void ISorvaneReportInteractiveViewerImpl::initViewList() {
    ISorvaneReportViewerImpl::initViewList();
    viewStack_.reset(lcid_);
}

void ISorvaneReportInteractiveViewerImpl::pushViewStackItem() {
    ISorvaneReportViewerImpl::pushViewStackItem();
    const ViewContext view = currentView();
    if (const String name = ConstructViewItemName(view, lcid_); !name.empty()) viewStack_.add(name, view);
}

void ISorvaneReportInteractiveViewerImpl::refreshInternal() {
    NameFailure(u"refreshInternal failed", [&] {
        ISorvaneReportViewerImpl::refreshInternal();
        viewStack_.clear();
    });
}

}  // namespace orvelline
