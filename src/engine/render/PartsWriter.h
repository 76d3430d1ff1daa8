// Writes a page of report parts: as a table for browsers and smart tags, as lines for phones.
#pragma once

#include "engine/render/Rendering.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

struct PartsOptions {
    bool hasBorder = false;
    bool showsTitle = false;
    bool hasPreviousLink = false;
    bool hasNextLink = false;
};

// The output mode chooses the form.
void WriteParts(Rendering& out, const Page& page, const PartsOptions& options);

}  // namespace orvelline::engine
