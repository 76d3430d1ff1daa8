#include "controls/device/MobileDeviceAdaptor.h"

#include <algorithm>

#include "contracts/XmlPersistence.h"
#include "controls/device/PostBackNames.h"
#include "platform/Crypto.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/EventArgumentMap.h"
#include "support/RequestValue.h"
#include "support/ResourceStrings.h"
#include "support/StringHelpers.h"
#include "support/WideStringBuilder.h"
#include "support/WriteHtml.h"

namespace orvelline {
namespace {

constexpr int32_t kHistoryLength = 20;
// The query key that names a state of the history.
constexpr char16_t kStateIndexKey[] = u"vsIdx";
// The query key that names the history itself.
constexpr char16_t kHistoryIdKey[] = u"__srid";
// The entries of the history that are no state.
constexpr StringView kRemovalCounterKey = u"rmIdx";
constexpr StringView kHistoryIdEntry = u"srid";

// Keys that the controls read themselves. A link that repeated them would carry the last event, state or answer on
// to every next page, and a password with it.
constexpr StringView kControlKeys[] = {
    postback::kEventTarget,
    postback::kEventArgument,
    postback::kViewState,
    postback::kCompositeViewState,
    kStateIndexKey,
    kHistoryIdKey,
    // A smart tag's logons and answers, which the view state keeps once the control has them. Its report and part
    // stay, as any page's own report key does.
    u"databaselogoninfo",
    u"kpxname",
    u"kpxuserid",
    u"kpxpassword",
    u"kpxauthentication",
    u"promptinfo",
};
constexpr StringView kAnswerPrefixes[] = {u"User-", u"Password-", u"promptex-"};

// The request reads a key as it decodes it, and case-blind.
bool IsControlKey(StringView rawKey) {
    const String key = UrlDecode(rawKey);
    const auto startsWith = [&](StringView prefix) {
        return key.size() >= prefix.size() && EqualsIgnoreCase(StringView(key).substr(0, prefix.size()), prefix);
    };
    return std::ranges::any_of(kControlKeys, [&](StringView name) { return EqualsIgnoreCase(key, name); }) ||
           std::ranges::any_of(kAnswerPrefixes, startsWith);
}

// The page's own part of a query: the pairs in front of a control's event target, which older links followed with
// the event, less the keys of the controls.
String PageQuery(StringView query) {
    std::vector<String> kept;
    for (String& pair : SplitText(query, u"&")) {
        const StringView key = StringView(pair).substr(0, pair.find(u'='));
        if (EqualsIgnoreCase(UrlDecode(key), postback::kEventTarget)) break;
        if (!IsControlKey(key)) kept.push_back(std::move(pair));
    }
    return JoinText(kept, u"&");
}

Bag ReadHistory(const Variant& sessionValue) {
    if (sessionValue.type() != VT_BSTR) return {};
    return Query<IPropertyBag>(
        Get(Create(coclass::XmlSerializer), &IXmlSerializer::deserialize, sessionValue.get().bstrVal));
}

// From the random source, so that two histories begun in one second are told apart; never the id of the history that
// it follows. Eighteen digits always, so that every page of a control is as long as the next.
String NewHistoryId(StringView previous) {
    constexpr uint64_t kSmallest = 100'000'000'000'000'000;
    String id;
    do {
        uint64_t random = 0;
        FillRandom({reinterpret_cast<uint8_t*>(&random), sizeof random});
        id = ToString(static_cast<int64_t>(kSmallest + random % (9 * kSmallest)));
    } while (id == previous);
    return id;
}

}  // namespace

MobileDeviceAdaptor::MobileDeviceAdaptor(ISorvaneServerControl& control) : DeviceAdaptor(control) {
    // A page may read its report or formula from its query, so its links keep that query. An address that the page
    // script gives has a query of its own choosing.
    String uri = controlUri();
    if (uri.find(u'?') == String::npos) {
        if (const String query = PageQuery(serverVariable(u"QUERY_STRING")); !query.empty()) {
            uri.append(u"?").append(query);
        }
    }
    WideStringBuilder address;
    address << AppendQuerySeparator(Address(uri)) << postback::kEventTarget << u'=' << controlName() << u'&';
    linkAddress_ = address.toWString();
    setStateOfLinks({});
}

// The history and its state, which make every page's links new to the caches of gateways and phones. The event goes
// last, as the one value of its own key: the page's query may hold any key that an event holds, and each must reach
// its own reader. The link writer escapes the argument for that place.
void MobileDeviceAdaptor::setStateOfLinks(StringView index) {
    eventLinkPrefix_ = linkAddress_;
    if (!index.empty()) {
        eventLinkPrefix_.append(kHistoryIdKey)
            .append(u"=")
            .append(history_.getString(kHistoryIdEntry).str())
            .append(u"&");
        eventLinkPrefix_.append(kStateIndexKey).append(u"=").append(index).append(u"&");
    }
    eventLinkPrefix_.append(postback::kEventArgument).append(u"=");
}

ComPtr<ISessionObject> MobileDeviceAdaptor::requireSession() const {
    auto session = TryQuery<ISessionObject>(TryGet(control(), &ISorvaneServerControl::get_Session).value_or(nullptr));
    if (!session) RaiseComposedError(E_FAIL, u"Mobile devices require session management in the Web server");
    return session;
}

String MobileDeviceAdaptor::getViewStateSessionKey() const { return sessionKeyOf(controlName()); }

String MobileDeviceAdaptor::sessionKeyOf(StringView name) const { return controlUri() + String(name) + u"ViewState"; }

Bag MobileDeviceAdaptor::restoreViewState(const Bag& posted) {
    const auto session = requireSession();
    if (posted) return {};

    const auto request = requireRequest();
    const String index = GetRequestValue(request.get(), RequestCollection::QueryString, kStateIndexKey);
    const String key = getViewStateSessionKey();
    history_ = ReadHistory(Get(session, &ISessionObject::get_Value, key));
    if (index.empty() || index == u"0") {
        if (history_) {
            previousHistoryId_ = history_.getString(kHistoryIdEntry).str();
            Call(session, &ISessionObject::put_Value, key, Variant());
        }
        history_ = {};
    }
    removalCounter_ = history_.getLong(kRemovalCounterKey);

    // A link names its control's history as well as its state: the indexes of a history begun later, say by a
    // bookmark, name other states. The other controls of its page began their histories with that control's, so the
    // link is of their histories when it is of its control's. A link that names no history is read by its index alone.
    const String historyId = GetRequestValue(request.get(), RequestCollection::QueryString, kHistoryIdKey);
    const String target = GetRequestValue(request.get(), RequestCollection::QueryString, postback::kEventTarget);
    isLinkOfControl_ = target == controlName();
    const Bag targetHistory =
        isLinkOfControl_ ? history_ : ReadHistory(Get(session, &ISessionObject::get_Value, sessionKeyOf(target)));
    const bool isOwnHistory = historyId.empty() || historyId == targetHistory.getString(kHistoryIdEntry).str();
    const bool isEntry = index == kRemovalCounterKey || index == kHistoryIdEntry;
    const Bag state = isEntry || !isOwnHistory ? Bag() : history_.getBag(index);
    isStateLost_ = !index.empty() && index != u"0" && !state;
    // The control edits the objects that it loads, and the history must keep them as they were.
    return state ? Get(state.get(), &IPropertyBag::Clone, true) : nullptr;
}

Bag MobileDeviceAdaptor::persistViewState(const Bag& state) {
    const auto session = requireSession();
    if (!state) return {};

    if (!history_) {
        history_ = Bag::New();
        history_.putString(kHistoryIdEntry, NewHistoryId(previousHistoryId_));
    }
    const String index = ToString(makeRoomInHistory());
    history_.putBag(index, state);
    history_.putLongUnless(kRemovalCounterKey, removalCounter_, 0);

    const Bstr xml =
        Get(Create(coclass::XmlSerializer), &IXmlSerializer::serialize, Query<IXmlSerializable>(history_.get()));
    Call(session, &ISessionObject::put_Value, getViewStateSessionKey(), xml);
    setStateOfLinks(index);
    return {};
}

// Once a page: every control of the page lost its state with the link, which names one of them.
void MobileDeviceAdaptor::writeNotices(IHtmlTextWriter& writer) {
    if (!isStateLost_ || !isLinkOfControl_) return;
    writeLine(writer, LoadResString(Get(control(), &ISorvaneServerControl::get_LCID), StringId::StateLost));
}

void MobileDeviceAdaptor::writeLine(IHtmlTextWriter& writer, StringView text) {
    const auto device = Get(control(), &ISorvaneServerControl::get_Device);
    const bool isWml = TryGet(device, &IRenderDevice::get_IsWML).value_or(false);
    WriteHtml(writer, (isWml ? Wml(text) : EscapeHtml(text)) + (isWml ? u"<br/>\r\n" : u"<br>\r\n"));
}

int32_t MobileDeviceAdaptor::makeRoomInHistory() {
    // The history's id is no state.
    const int32_t count = history_.count() - (history_.contains(kHistoryIdEntry) ? 1 : 0);
    if (count < kHistoryLength) return count + 1;
    history_.remove(ToString(++removalCounter_));
    return removalCounter_ + kHistoryLength;
}

}  // namespace orvelline
