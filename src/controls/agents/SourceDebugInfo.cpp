#include "controls/agents/SourceDebugInfo.h"

#include "contracts/ReportSource.h"
#include "platform/Registry.h"
#include "support/ComCall.h"
#include "support/StringHelpers.h"

namespace orvelline {

bool ReadViewerDebugInfo() {
    static const bool isOn = ReadRegistryNumber(kViewerKey, u"ViewerDebugInfo") == 1u;
    return isOn;
}

void DisableSourceDebugInfo(IUnknown* object) {
    if (ReadViewerDebugInfo()) return;
    const auto settings = TryQuery<IDebugSettings>(object);
    if (!settings) Raise(E_UNEXPECTED);
    Call(settings, &IDebugSettings::setDebugObject, nullptr);
    Call(settings, &IDebugSettings::setDebugFlag, 0);
}

StringView GetRequestTracingId(StringView uri) {
    constexpr StringView kKey = u"tolmirequesttracing=";
    const size_t key = ToLowerAscii(uri).find(kKey);
    if (key == String::npos) return {};
    const StringView rest = uri.substr(key + kKey.size());
    return rest.substr(0, rest.find(u'&'));
}

}  // namespace orvelline
