// Writes one page of a report, with style sheets or as plain HTML 3.2.
#pragma once

#include "engine/render/Rendering.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

struct PageOptions {
    bool isFirstInDocument = true;
    bool encodesFields = true;
    bool showsIds = false;
    bool isPartsView = false;
    int32_t left = 0;
    int32_t top = 0;
};

void WritePage(Rendering& out, const Page& page, const PageOptions& options);

}  // namespace orvelline::engine
