#include "controls/device/ImageDirectory.h"

#include "platform/Files.h"
#include "support/Settings.h"

namespace orvelline {

ImageDirectory FindImageDirectory() {
    const String setting = ReadViewerRegistryString(u"SorvaneImageDir").value_or(String());
    if (setting.empty()) return {TemporaryPath(), true};
    if (IsDirectory(setting) || Succeeded(MakeDirectory(setting))) return {setting, false};
    return {};
}

bool IsTemporaryImageName(StringView name) {
    constexpr size_t kBracedGuidLength = 38;
    return name.size() == kBracedGuidLength + kImageExtension.size() && name.front() == u'{' &&
           name[kBracedGuidLength - 1] == u'}' && name.ends_with(kImageExtension);
}

}  // namespace orvelline
