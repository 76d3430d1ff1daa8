/*
 * Writes the tree of a report's groups as nested HTML, one line per group, with an icon that opens
 * or closes a branch and a link that leads to the group. The setters store what the caller wants
 * shown, and write() reads those fields, so they must be set before it runs. It writes the head
 * entry and hands the top group to writeEntries(), which calls itself for each open branch.
 * Browsers in DynamicHtml mode get a style sheet and classes, others plain indented lists.
 */
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/report/PageContent.h"

namespace orvelline::engine {
namespace {

constexpr StringView kStyle =
    u"<style>\n"
    u".srtree{box-sizing:border-box;min-height:100%;padding:22px 4px 8px 8px;border-right:1px solid #d5dbe3;"
    u"font:12px/22px 'Segoe UI',Helvetica,Arial,sans-serif;text-align:left}\n"
    u".srtree div{overflow:hidden;text-overflow:ellipsis;white-space:nowrap}\n"
    u".srtree .srbranch{margin-left:16px}\n"
    u".srtree img{vertical-align:middle}\n"
    u".srtree a{color:#1d2733;text-decoration:none}\n"
    u".srtree a:hover{color:#1f5f99;text-decoration:underline}\n"
    u"</style>\n";

EventArgument EntryArgument(StringView path, StringView name) {
    return EventArgument(u"grp", path).add(u"drillname", name);
}

// Only the image folder is escaped. File and alternative go in raw, so a caller must pass text
// that is already fit for an attribute, as the literals below are.
void WriteIcon(Rendering& out, StringView file, StringView alternative) {
    out.html << u"<img src=\"" << Escaped(out.settings.imageFolder) << Raw(file) << u"\" alt=\"" << Raw(alternative)
             << u"\" width=\"16\" height=\"16\" border=\"0\">";
}

class GroupTreeRenderer final : public Renderer<IGroupTreeRenderer> {
public:
    // An entry leads to its group in the same way whether or not the pages stand apart.
    HRESULT COMCALL putIsSeparatePages(VARIANT_BOOL) noexcept override { return S_OK; }
    HRESULT COMCALL putDisplayGroupPath(BSTR path) noexcept override { return Store(displayPath_, path); }
    HRESULT COMCALL putExpandAll(VARIANT_BOOL expand) noexcept override { return Store(expandsAll_, expand); }
    HRESULT COMCALL putMaxLevels(int32_t levels) noexcept override { return Store(maxLevels_, levels); }

private:
    void write(IUnknown* item, Rendering& out) override {
        // Without an item nothing is written, not even the frame.
        if (!item) return;
        const GroupTree tree = ReadGroupTree(item);
        out.frame({}, out.settings.mode == OutputMode::DynamicHtml ? kStyle : u"", [&] {
            out.html << u"<div";
            out.writeOuterClass(u"srtree");
            out.html << u">\n";
            // In the view of an innermost group the tree would otherwise be a blank column.
            if (tree.title || tree.top.childCount() == 0) {
                const String title = tree.title.value_or(tree.top.name());
                out.html << u"<div><b>";
                // A title of the tree's own links with an empty path, while the name of the top
                // group links with that group's path.
                out.writeLink(EntryArgument(tree.title ? String() : PositionText(tree.top.path()), title), title);
                out.html << u"</b></div>\n";
            }
            writeEntries(out, tree.top, 1);
            out.html << u"</div>\n";
        });
    }

    // Level counts from 1 for the children of the top group and grows by one with each nesting,
    // which is what maxLevels_ is measured against.
    void writeEntries(Rendering& out, const Group& parent, int32_t level) const {
        Markup& html = out.html;
        const String parentPath = PositionText(parent.path());
        for (size_t i = 0; i < parent.childCount(); ++i) {
            const Group group = parent.child(i);
            const String path = PositionText(group.path());
            // With maxLevels_ at 2, an entry on level 1 can be a branch, but one on level 2 is
            // drawn as a leaf even if it has children. Zero or less sets no limit.
            const bool isBranch = group.childCount() > 0 && (maxLevels_ <= 0 || level < maxLevels_);
            // The hyphen keeps siblings apart: a display path of 1-20 opens 1 and 1-20, but not
            // 1-2, although the text begins with it.
            const bool isOpen =
                isBranch && (expandsAll_ || displayPath_ == path || displayPath_.starts_with(path + u"-"));

            html << u"<div>";
            if (isBranch) {
                // The icon of an open branch carries the parent's path and that of a closed one
                // its own, so for 1-2 the argument is 1 when open and 1-2 when closed.
                out.openLink(EventArgument(u"grow", isOpen ? parentPath : path));
                WriteIcon(out, isOpen ? u"minus.gif" : u"plus.gif", isOpen ? u"-" : u"+");
                html << u"</a>";
            } else {
                WriteIcon(out, u"leaf.gif", u"");
            }
            const String name = group.name();
            html << u"&nbsp;";
            out.writeLink(EntryArgument(path, name), name);
            html << u"</div>\n";

            // Groups below a closed branch are left out of the markup altogether, not hidden in
            // it.
            if (!isOpen) continue;
            const bool styled = out.settings.mode == OutputMode::DynamicHtml;
            // The srbranch margin exists only in the style sheet, so without one a definition list
            // makes the indent. The closing tags below must match this choice.
            html << Raw(styled ? u"<div class=\"srbranch\">\n" : u"<dl><dd>\n");
            writeEntries(out, group, level + 1);
            html << Raw(styled ? u"</div>\n" : u"</dd></dl>\n");
        }
    }

    String displayPath_;
    bool expandsAll_ = false;
    int32_t maxLevels_ = 0;
};

}  // namespace

std::vector<ClassEntry> GroupTreeRendererClasses() { return {Serve<GroupTreeRenderer>(coclass::GroupTreeRenderer)}; }

}  // namespace orvelline::engine
