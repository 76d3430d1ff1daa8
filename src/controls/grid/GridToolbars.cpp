// The toolbars above and below the grid.
#include "controls/grid/ISorvaneReportGridViewerImpl.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

// Serves as the id of both the text box and its button, and has to match the name that
// onToolbarCommandInternal compares with.
constexpr StringView kGotoRecordCommand = u"gotorecord";
constexpr double kRecordBoxWidth = 40;

}  // namespace

ComPtr<IToolbar> ISorvaneReportGridViewerImpl::createTopToolbar(IRowset* rows) const {
    return NameFailure(u"createTopToolbar failed", [&] {
        ToolbarBuilder tools = newToolbarBuilder();
        if (!rows) return tools.makeToolbar({});
        // Counted once for both the batch buttons and the record box. The cursor may be left on
        // the last row.
        const std::optional<int32_t> count = CountRecords(rows);
        addViewButtons(tools);
        addBatchButtons(tools, count.value_or(0));
        if (hasGotoRecordButton_) addGotoRecord(tools, count);
        return tools.makeToolbar(u"srwizardtoolbar");
    });
}

void ISorvaneReportGridViewerImpl::addViewButtons(ToolbarBuilder& tools) const {
    // A phone is shown no tree.
    if (hasToggleGroupTreeButton_ && isDisplayGroupTree_ && !isSmallDevice()) {
        // The picture follows the present state, so it differs between a tree that is open and one
        // that is hidden.
        tools.addPictureButton(showGroupTree_ ? u"mclosedd" : u"mgrouptree",
                               {.id = u"togglegrouptree", .tooltip = text(StringId::ToggleGridGroupTree)});
        tools.addSeparator();
    }
    if (hasToggleViewButton_) {
        tools.addPictureButton(u"mexporttable", {.id = u"toggleview", .tooltip = text(StringId::ToggleFlatView)});
        tools.addSeparator();
    }
    // This asks whether the page allows a tree, not whether the user has it open, so hiding the
    // tree leaves the way up in place. The button is of use only in the flat view, where the rows
    // belong to one group.
    if (isDisplayGroupTree_ && isFlatView_) {
        // An empty path stands for the whole report, above which there is no level; the button is
        // then drawn disabled.
        const bool isInGroup = !dataDisplayGroupPath_.empty();
        tools.addButton({.id = u"uplevel",
                         .image = isInGroup ? u"up.gif" : u"upd.gif",
                         .tooltip = text(StringId::UpOneGroupLevel),
                         .enabled = isInGroup});
        tools.addSeparator();
    }
}

void ISorvaneReportGridViewerImpl::addBatchButtons(ToolbarBuilder& tools, int32_t count) const {
    const auto add = [&](StringView command, StringView picture, StringId tooltip, bool enabled) {
        tools.addPictureButton(picture, {.id = command, .tooltip = text(tooltip), .enabled = enabled});
    };
    const bool hasRowsBefore = startRecordNumber_ > 0;
    // The sum is the first row after this batch, counted from 0. With a start of 100 and 50 to a
    // batch, 150 records leave nothing more, while 151 leave one. batchSize makes the sum 64 bits
    // wide.
    const bool hasRowsAfter = startRecordNumber_ + batchSize() < count;
    add(u"firstbatch", u"mfirst", StringId::FirstBatch, hasRowsBefore);
    add(u"previousbatch", u"mprev", StringId::PreviousBatch, hasRowsBefore);
    add(u"nextbatch", u"mnext", StringId::NextBatch, hasRowsAfter);
    add(u"lastbatch", u"mlast", StringId::LastBatch, hasRowsAfter);
}

void ISorvaneReportGridViewerImpl::addGotoRecord(ToolbarBuilder& tools, std::optional<int32_t> count) const {
    WideStringBuilder first;
    // Shown counting from 1, as the user types it; onToolbarCommandInternal takes the 1 off again.
    first << int64_t{startRecordNumber_} + 1;
    const auto box = tools.addTextBox(kGotoRecordCommand, kRecordBoxWidth, first);
    // With 120 records the label ends in 120. When the end is not known and the batch starts at
    // row 50, it ends in "51+", the only number certain so far.
    tools.addLabel(u"of&nbsp;" + (count ? ToString(*count) : first.toWString() + u"+"));
    // The button is given its box because the command is ignored when its event carries no text.
    tools.addPictureButton(u"mgotopage",
                           {.id = kGotoRecordCommand, .tooltip = text(StringId::GoToRecord), .textBox = box.get()});
    tools.addSeparator();
}

ComPtr<IToolbar> ISorvaneReportGridViewerImpl::createBottomToolbar(IRowset* rows) const {
    return NameFailure(u"createBottomToolbar failed", [&] {
        ToolbarBuilder tools = newToolbarBuilder();
        if (!rows) return tools.makeToolbar({});
        // Both steps share the name navresults, which is the command that onToolbarCommandInternal
        // knows, and differ in their id and in the number of batches that is multiplied by the
        // page size.
        const auto addStep = [&](StringView id, StringId caption, StringView batches) {
            tools.addButton({.id = id, .name = u"navresults", .caption = text(caption), .value = batches});
        };
        if (startRecordNumber_ > 0) {
            addStep(u"previousresults", StringId::PreviousResults, u"-1");
            tools.addSeparator();
        }
        // Tests that the start row exists. If it does not, the label and the step forward are left
        // out, but the step back above remains. CountRecords may move the cursor on afterwards.
        if (TryCall(rows, &IRowset::moveTo, startRecordNumber_) == S_OK) {
            const std::optional<int32_t> count = CountRecords(rows);
            // The first row after the batch counted from 0 is also the batch's last row counted
            // from 1: a start of 100 with 50 to a batch reads "101-150", or "101-120" when there
            // are 120 records.
            const int64_t end = startRecordNumber_ + batchSize();
            // While the end is not known no batch passes for the last, so the step forward stays
            // on offer.
            const bool isLastBatch = count && end >= *count;
            WideStringBuilder label;
            label << int64_t{startRecordNumber_} + 1 << u"-" << (isLastBatch ? *count : end) << u" "
                  << text(StringId::RecordOf) << u" " << count.value_or(0) << (count ? u"" : u"+");
            tools.addLabel(label);
            if (!isLastBatch) {
                tools.addSeparator();
                addStep(u"moreresults", StringId::MoreResults, u"+1");
            }
        }
        return tools.makeToolbar(u"srgridviewerbottomtoolbar");
    });
}

}  // namespace orvelline
