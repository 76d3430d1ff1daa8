// What the page script can switch on a page viewer. A VARIANT_BOOL keeps the very value that was put: test it for zero.
#pragma once

#include "platform/Automation.h"

namespace orvelline {

struct ViewerOptions {
    VARIANT_BOOL isDisplayGroupTree = VARIANT_TRUE;
    VARIANT_BOOL isDisplayPage = VARIANT_TRUE;
    VARIANT_BOOL isDisplayToolbar = VARIANT_TRUE;
    VARIANT_BOOL isBestFitPage = VARIANT_TRUE;
    VARIANT_BOOL isSeparatePages = VARIANT_TRUE;

    VARIANT_BOOL hasToggleGroupTreeButton = VARIANT_TRUE;
    VARIANT_BOOL hasExportButton = VARIANT_TRUE;
    VARIANT_BOOL hasPrintButton = VARIANT_TRUE;
    VARIANT_BOOL hasViewList = VARIANT_TRUE;
    VARIANT_BOOL hasPageNavigationButtons = VARIANT_TRUE;
    VARIANT_BOOL hasGotoPageButton = VARIANT_TRUE;
    VARIANT_BOOL hasSearchButton = VARIANT_TRUE;
    VARIANT_BOOL hasZoomFactorList = VARIANT_TRUE;
    VARIANT_BOOL hasRefreshButton = VARIANT_FALSE;
    VARIANT_BOOL hasSorvaneLogo = VARIANT_TRUE;

    bool showAllPageIds = false;
    bool renderAsHtml32 = false;
    double pageToTreeRatio = 3.0;
};

}  // namespace orvelline
