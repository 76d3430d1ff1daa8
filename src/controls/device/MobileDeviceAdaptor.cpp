#include "controls/device/MobileDeviceAdaptor.h"

#include "contracts/XmlPersistence.h"
#include "controls/device/PostBackNames.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/RequestValue.h"
#include "support/StringHelpers.h"
#include "support/WideStringBuilder.h"

namespace orvelline {
namespace {

constexpr int32_t kHistoryLength = 20;
// The query key that names a state of the history.
constexpr char16_t kStateIndexKey[] = u"vsIdx";
// The one entry of the history that is no state.
constexpr StringView kRemovalCounterKey = u"rmIdx";

constexpr StringView kPasswordField = u"Password-";

// The page's own part of a query: the pairs in front of a control's event target, which our links append. A logon's
// password is never written into a link, whoever put it into the address.
String PageQuery(StringView query) {
    std::vector<String> kept;
    for (String& pair : SplitText(query, u"&")) {
        const String name = pair.substr(0, pair.find(u'='));
        if (CompareStrings(name, postback::kEventTarget, true)) break;
        if (!EqualsIgnoreCase(StringView(name).substr(0, kPasswordField.size()), kPasswordField)) {
            kept.push_back(std::move(pair));
        }
    }
    return JoinText(kept, u"&");
}

Bag ReadHistory(const Variant& sessionValue) {
    if (sessionValue.type() != VT_BSTR) return {};
    return Query<IPropertyBag>(
        Get(Create(coclass::XmlSerializer), &IXmlSerializer::deserialize, sessionValue.get().bstrVal));
}

}  // namespace

MobileDeviceAdaptor::MobileDeviceAdaptor(ISorvaneServerControl& control) : DeviceAdaptor(control) {
    // The time makes every page's links new to the caches of gateways and phones.
    const int32_t time = Get(Get(control, &ISorvaneServerControl::get_Device), &IRenderDevice::get_CreationTime);
    // A page may read its report or formula from its query, so its links keep that query. An address that the page
    // script gives has a query of its own choosing.
    String uri = controlUri();
    if (uri.find(u'?') == String::npos) {
        if (const String query = PageQuery(serverVariable(u"QUERY_STRING")); !query.empty()) {
            uri.append(u"?").append(query);
        }
    }
    WideStringBuilder address;
    address << AppendQuerySeparator(Address(uri)) << postback::kEventTarget << u'=' << controlName() << u"&__srid="
            << time << u'&';
    linkAddress_ = address.toWString();
    setStateOfLinks({});
}

// The event goes last, as the one value of its own key: the page's query may hold any key that an event holds, and
// each must reach its own reader. The link writer escapes the argument for that place.
void MobileDeviceAdaptor::setStateOfLinks(StringView index) {
    eventLinkPrefix_ = linkAddress_;
    if (!index.empty()) eventLinkPrefix_.append(kStateIndexKey).append(u"=").append(index).append(u"&");
    eventLinkPrefix_.append(postback::kEventArgument).append(u"=");
}

ComPtr<ISessionObject> MobileDeviceAdaptor::requireSession() const {
    auto session = TryQuery<ISessionObject>(TryGet(control(), &ISorvaneServerControl::get_Session).value_or(nullptr));
    if (!session) RaiseComposedError(E_FAIL, u"Mobile devices require session management in the Web server");
    return session;
}

String MobileDeviceAdaptor::getViewStateSessionKey() const { return controlUri() + controlName() + u"ViewState"; }

Bag MobileDeviceAdaptor::restoreViewState(const Bag& posted) {
    const auto session = requireSession();
    if (posted) return {};

    const String index = GetRequestValue(requireRequest().get(), RequestCollection::QueryString, kStateIndexKey);
    const String key = getViewStateSessionKey();
    history_ = ReadHistory(Get(session, &ISessionObject::get_Value, key));
    if (index.empty() || index == u"0") {
        if (history_) Call(session, &ISessionObject::put_Value, key, Variant());
        history_ = {};
    }
    removalCounter_ = history_.getLong(kRemovalCounterKey);

    const Bag state = index == kRemovalCounterKey ? Bag() : history_.getBag(index);
    // The control edits the objects that it loads, and the history must keep them as they were.
    return state ? Get(state.get(), &IPropertyBag::Clone, true) : nullptr;
}

Bag MobileDeviceAdaptor::persistViewState(const Bag& state) {
    const auto session = requireSession();
    if (!state) return {};

    if (!history_) history_ = Bag::New();
    const String index = ToString(makeRoomInHistory());
    history_.putBag(index, state);
    history_.putLongUnless(kRemovalCounterKey, removalCounter_, 0);

    const Bstr xml =
        Get(Create(coclass::XmlSerializer), &IXmlSerializer::serialize, Query<IXmlSerializable>(history_.get()));
    Call(session, &ISessionObject::put_Value, getViewStateSessionKey(), xml);
    setStateOfLinks(index);
    return {};
}

int32_t MobileDeviceAdaptor::makeRoomInHistory() {
    const int32_t count = history_.count();
    if (count < kHistoryLength) return count + 1;
    history_.remove(ToString(++removalCounter_));
    return removalCounter_ + kHistoryLength;
}

}  // namespace orvelline
