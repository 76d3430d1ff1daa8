/*
 * Finds a font file by name in the system's Fonts folder, or gives nothing if no regular file is
 * there.
 */
#include "platform/Fonts.h"

#include "platform/windows/Sdk.h"

namespace orvelline {

std::optional<String> SystemFontFile(StringView name) {
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemWindowsDirectoryW(folder, MAX_PATH);
    // A length of MAX_PATH or more is the room needed, not a filled buffer.
    if (length == 0 || length >= MAX_PATH) return std::nullopt;
    String path = JoinPath(JoinPath(windows::FromWide(std::wstring_view(folder, length)), u"Fonts"), name);
    if (!StatFile(path)) return std::nullopt;
    return path;
}

}  // namespace orvelline
