// What one render of a report agent hands back to its control, which writes the texts in this order.
#pragma once

#include "support/WideStringBuilder.h"
#include "support/WriteHtml.h"

namespace orvelline {

struct PageHtmlParts {
    WideStringBuilder scriptText;
    WideStringBuilder styleText;
    WideStringBuilder bodyText;
    // -1 unless the render reports them.
    int32_t pageWidth = -1;
    int32_t pageHeight = -1;

    void writeScriptsAndStyles(IHtmlTextWriter* writer) const {
        Write(writer, scriptText);
        Write(writer, styleText);
    }
    void writeBody(IHtmlTextWriter* writer) const { Write(writer, bodyText); }

private:
    static void Write(IHtmlTextWriter* writer, const WideStringBuilder& text) {
        if (writer) WriteHtml(*writer, text);
    }
};

}  // namespace orvelline
