// Sending an exported document as the whole response.
#pragma once

#include "contracts/Asp.h"
#include "contracts/ExportOptions.h"
#include "platform/Variant.h"

namespace orvelline {

struct ExportFileType {
    StringView extension;
    StringView contentType;
};

// An unknown format counts as HTML.
ExportFileType FileTypeOf(ExportFormat format);

// Drops whatever the page has written so far. The headers are the caller's to set first.
void SendDocument(IResponse& response, const Variant& document);

}  // namespace orvelline
