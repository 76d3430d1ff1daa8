/*
 * Supplies the script, the style sheet and the row colours that give a report page its look. Rows
 * are described twice over: by a class that the style sheet resolves, and by attributes for output
 * without one. LookOf() returns both, and the caller picks the one that suits its mode.
 */
#include "engine/render/PageLook.h"

#include "engine/render/Rendering.h"
#include "engine/render/ReportObjects.h"

namespace orvelline::engine {
namespace {

// A search or a click in the tree may mark something that lies below the window's edge.
constexpr StringView kScript =
    u"<script>\n"
    u"if (window.addEventListener) window.addEventListener('load', function () {\n"
    u"  var mark = document.querySelector('.srsheet .srmarked');\n"
    u"  if (mark) mark.scrollIntoView({block: 'nearest', inline: 'nearest'});\n"
    u"}, false);\n"
    u"</script>\n";

// The fixed table layout takes widths from the col elements instead of the text, so longer text is
// cut with an ellipsis. The mark needs its !important to win over the background of whichever row
// class it meets, and its scroll margin keeps it off the window's edge.
constexpr StringView kPageRules =
    u".srsheet{box-sizing:border-box;padding:24px;background:#fff;color:#1d2733;text-align:left;"
    u"font:12px/16px 'Segoe UI',Helvetica,Arial,sans-serif;font-variant-numeric:tabular-nums}\n"
    u".srsheet a{color:#1f5f99;text-decoration:none}\n"
    u".srsheet a:hover{text-decoration:underline}\n"
    u".srheading,.srlinks{overflow:hidden;white-space:nowrap}\n"
    u".srheading div{overflow:hidden;text-overflow:ellipsis;font-size:13px;line-height:20px;color:#5b6877}\n"
    u".srheading .srfirst{font-size:22px;font-weight:600;line-height:32px;color:#1d2733}\n"
    u".srlinks div{display:inline-block;margin-right:8px;padding:2px 10px;border:1px solid "
    u"#d5dbe3;border-radius:11px}\n"
    u".srrows{width:100%;table-layout:fixed;border-collapse:collapse;font:inherit;color:inherit}\n"
    u".srrows>*>tr>*{padding:0 8px;overflow:hidden;text-overflow:ellipsis;white-space:nowrap}\n"
    u".srcolumns{background:#1f5f99;color:#fff}\n"
    u".srcolumns th,.srgroup,.srsubtotal,.srtotal{font-weight:600}\n"
    u".srgroup{border-bottom:1px solid #d5dbe3}\n"
    u".srgroup.srouter{background:#e8eff6;font-size:13px}\n"
    u".srrecord{border-bottom:1px solid #eef1f5}\n"
    u".srsubtotal{border-top:2px solid #d5dbe3}\n"
    u".srsubtotal.srouter{background:#f3f5f8}\n"
    u".srtotal{border-top:2px solid #1f5f99;background:#e8eff6;font-size:13px}\n"
    u".srnothing,.srfooter{color:#5b6877}\n"
    u".srfooter{padding-top:12px;font-size:11px;text-align:right}\n"
    u".srsheet .srmarked{background:#ffe58a!important;scroll-margin:96px 0}\n";

}  // namespace

StringView PageScript() { return kScript; }

StringView PageStyle() {
    // Joined once, on the first call; being static, the string outlives every view of it that is
    // returned.
    static const String style = StyleElement({kPageRules, kReportObjectRules});
    return style;
}

// A group header, for instance, gets srgroup for the style sheet, and a bgcolor and bold type for
// plain output. Kinds without a case of their own, titles among them, look like records.
RowLook LookOf(SectionKind kind) {
    switch (kind) {
        // The attributes begin with a blank because they are appended straight after a closing
        // quote.
        case SectionKind::Headings: return {u"srcolumns", u" bgcolor=\"#d5dbe3\"", true};
        case SectionKind::GroupHeader: return {u"srgroup", u" bgcolor=\"#e8eff6\"", true};
        case SectionKind::Subtotal: return {u"srsubtotal", u" bgcolor=\"#f3f5f8\"", true};
        case SectionKind::GrandTotal: return {u"srtotal", u" bgcolor=\"#e8eff6\"", true};
        case SectionKind::NoRecords: return {u"srnothing", u"", false};
        default: return {u"srrecord", u"", false};
    }
}

}  // namespace orvelline::engine
