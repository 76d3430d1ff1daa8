// The folder where renderers leave temporary images for the image handler.
#pragma once

#include "platform/Text.h"

namespace orvelline {

// The query key that names an image to the handler page.
inline constexpr char16_t kImageQueryKey[] = u"dynamicimage";
inline constexpr StringView kImageExtension = u".png";

struct ImageDirectory {
    // As the setting has it, with or without a final separator. Empty when that folder cannot be made.
    String path;
    // The system's temporary path, which also holds the files of other programs.
    bool isShared = false;
};

// The folder that the setting "SorvaneImageDir" names, made when it is missing; without it, the temporary path.
// Reads the setting at every call.
ImageDirectory FindImageDirectory();

// Whether the name has the form that renderers give their images: a GUID in braces, then ".png".
bool IsTemporaryImageName(StringView name);

}  // namespace orvelline
