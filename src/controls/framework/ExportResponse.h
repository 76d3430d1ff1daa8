// How a response names the format of an exported document.
#pragma once

#include "contracts/ExportOptions.h"
#include "platform/Text.h"

namespace orvelline {

struct ExportFileType {
    StringView extension;
    StringView contentType;
};

// An unknown format counts as HTML.
ExportFileType FileTypeOf(ExportFormat format);

}  // namespace orvelline
