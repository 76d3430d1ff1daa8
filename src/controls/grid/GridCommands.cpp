// The user's commands, and the rows that they move through.
#include <algorithm>

#include "controls/grid/ColumnSelection.h"
#include "controls/grid/ISorvaneReportGridViewerImpl.h"
#include "controls/viewer/ViewContext.h"
#include "support/ComCall.h"
#include "support/Saturate.h"

namespace orvelline {
namespace {

// The value under this key is matched against the command names in onToolbarCommandInternal, so
// those have to agree with the ids and names that the toolbars give their buttons.
constexpr StringView kCommandKey = u"tb";
constexpr StringView kTextKey = u"text";

// An outermost group is its own parent.
String ParentGroupPath(const String& path) { return path.substr(0, path.rfind(u'-')); }

// The fields travel to the source inside a metadata object. A null group is handed on as it is,
// which is how getRowset asks for the grouped view.
ComPtr<IRowset> RequestRowset(IDataSource& source, const ComPtr<IGroupPath>& group, const ComPtr<IFields>& fields) {
    const auto columns = Create(coclass::RowsetMetaData);
    Call(columns, &IRowsetMetaData::putFields, fields);
    return Get(source, &IDataSource::getRowset, group, columns, 0);
}

// 0 when there is none, or it is no number.
int32_t LastPosition(const ComPtr<INumberList>& positions) {
    // A count that cannot be read is taken as 0, so the list then passes for an empty one.
    const int32_t count = TryGet(positions, &INumberList::get_Count).value_or(0);
    // Items are counted from 0: of the positions 3 and 120, the item at index 1 is read and 120 is
    // the result.
    const auto last = count > 0 ? TryGet(positions, &INumberList::get_Item, count - 1) : std::nullopt;
    const auto number = last ? last->tryChangeType(VT_I4) : std::nullopt;
    return number ? number->toLong() : 0;
}

}  // namespace

// The base class sees the event first. After that one branch at most runs, and the first key
// present in the order below wins.
void ISorvaneReportGridViewerImpl::handleSorvaneEvent(StringView argument) {
    NameFailure(u"handleSorvaneEvent failed", [&] {
        ISorvaneReportViewerBaseImpl::handleSorvaneEvent(argument);
        const EventArgumentMap event = ParseQueryString(argument);
        if (event.contains(u"grp")) {
            NameFailure(u"onGroupTreeNavigateInternal failed", [&] { showGroup(event.getValue(u"grp")); });
        } else if (event.contains(u"grow")) {
            // Only the path along which prepareGroupTree opens the tree changes here; the group
            // and the batch on show stay as they are.
            displayGroupPath_ = event.getValue(u"grow");
        } else if (event.contains(u"brch")) {
            NameFailure(u"onPageDrillDownInternal failed", [&] { showGroup(event.getValue(u"brch")); });
        } else if (event.contains(kCommandKey)) {
            NameFailure(u"onToolbarCommandInternal failed", [&] { onToolbarCommandInternal(event); });
        }
    });
}

void ISorvaneReportGridViewerImpl::onToolbarCommandInternal(const EventArgumentMap& event) {
    const String& command = event.getValue(kCommandKey);
    const int64_t number = ParseLong(event.getValue(kTextKey));
    // Kept as a function because counting has to reach the report and run to the end of its rows,
    // which only two of the commands need. It gives 0 when a prompt is pending, when there are no
    // rows, or when their end is not known.
    const auto count = [&]() -> int64_t {
        return reachReport(false) ? CountRecords(getRowset().get()).value_or(0) : 0;
    };

    // Without a page size every row is on show, and stays so.
    const auto moveByBatches = [&](int64_t from, int64_t batches) {
        // With 50 rows to a page, one batch back from row 100 gives 50, and from row 20 gives -30,
        // which setStartRecordNumber raises to 0. The sum is made in 64 bits and narrowed there.
        setStartRecordNumber(pageSize_ > 0 ? from + batches * pageSize_ : 0);
    };

    if (command == u"navresults") {
        moveByBatches(startRecordNumber_, number);
    } else if (command == u"togglegrouptree") {
        showGroupTree_ = !showGroupTree_;
    } else if (command == u"toggleview") {
        isFlatView_ = !isFlatView_;
    } else if (command == u"uplevel") {
        // From "2-0-5" this goes to "2-0". In "2" rfind finds no hyphen and substr keeps the whole
        // text, so the path stays. The batch starts again at 0, since the old row number belonged
        // to other rows.
        dataDisplayGroupPath_ = ParentGroupPath(dataDisplayGroupPath_);
        setStartRecordNumber(0);
    } else if (command == u"gotorecord" && event.contains(kTextKey)) {
        // The user counts from 1.
        setStartRecordNumber(std::min(number, count()) - 1);
    } else if (command == u"firstbatch") {
        setStartRecordNumber(0);
    } else if (command == u"previousbatch") {
        moveByBatches(startRecordNumber_, -1);
    } else if (command == u"nextbatch") {
        moveByBatches(startRecordNumber_, 1);
    } else if (command == u"lastbatch") {
        // Steps back one page from the end, so the last batch is a full one: 120 rows at 50 a page
        // start at row 70, and 30 rows give -20, hence 0. Without a page size the rows are not
        // counted at all.
        moveByBatches(pageSize_ > 0 ? count() : 0, -1);
    }
}

// The path has to be stored before the start row is worked out, because calculateStartRecordNumber
// reads it from the field. If a prompt comes first, the path is kept and the start row is 0.
void ISorvaneReportGridViewerImpl::showGroup(StringView path) {
    dataDisplayGroupPath_ = path;
    setStartRecordNumber(reachReport(false) ? NameFailure(u"calculateStartRecordNumber failed",
                                                          [&] { return calculateStartRecordNumber(); })
                                            : 0);
}

int32_t ISorvaneReportGridViewerImpl::calculateStartRecordNumber() const {
    const auto source = Get(document_, &IReportDocument::getDataSource);
    const auto definition = source ? Get(source, &IDataSource::getDataDefinition) : nullptr;
    if (!definition) return 0;
    // Made in either view, so that a malformed path fails here.
    const auto group = MakeGroupPath(dataDisplayGroupPath_);
    if (!isFlatView_) return 0;

    // Only the positions are read from these rows, so the definition's result fields will do for
    // columns. getRowset would also replace columnFormats_, which this const method must not do.
    const auto rows = RequestRowset(*source, group, Get(definition, &IDataDefinition::getResultFields));
    return rows ? LastPosition(Get(rows, &IRowset::getPositionList)) : 0;
}

void ISorvaneReportGridViewerImpl::setStartRecordNumber(int64_t number) {
    // Commands and restored view state both come through here, and that is what keeps the field
    // from going negative.
    startRecordNumber_ = std::max(Saturate(number), 0);
}

// Without a page size, one batch holds every row.
int64_t ISorvaneReportGridViewerImpl::batchSize() const {
    // The result is 64 bits wide so that callers can add the start row to the largest 32-bit
    // number without overflow.
    return pageSize_ > 0 ? pageSize_ : std::numeric_limits<int32_t>::max();
}

// Call this only after reachReport or in rendering, once no prompt is pending. It replaces
// columnFormats_ as it goes, so whoever needs the formats that match the rows must read the field
// afterwards.
ComPtr<IRowset> ISorvaneReportGridViewerImpl::getRowset() {
    const auto group = MakeGroupPath(dataDisplayGroupPath_);
    const int32_t level = isFlatView_ ? kFlatLevel : Get(group, &IGroupPath::getLevel);
    const ColumnSelection columns = SelectColumns(*document_, columnFormats_.get(), level);
    columnFormats_ = columns.formats;
    // Without columns the data source is not asked for rows, and the callers have to cope with
    // null.
    if (!columns.fields || Get(columns.fields, &IFields::get_Count) <= 0) return nullptr;

    const auto source = Get(document_, &IReportDocument::getDataSource);
    // The group narrows the rows in the flat view alone. In the grouped view the path has done its
    // work by setting the level, and the rows are those of all groups there.
    return source ? RequestRowset(*source, isFlatView_ ? group : nullptr, columns.fields) : nullptr;
}

std::optional<int32_t> ISorvaneReportGridViewerImpl::CountRecords(IRowset* rows) {
    // Tested before the move, so that rows whose end is not yet known are not run through just to
    // be counted.
    if (!rows || !Get(rows, &IRowset::getIsEndKnown)) return std::nullopt;
    Call(rows, &IRowset::moveLast);
    // Record numbers count from 0, so a last row of 119 means 120 records. The addition is made in
    // 64 bits so that the largest number cannot overflow before Saturate narrows it.
    return Saturate(int64_t{Get(rows, &IRowset::getRecordNumber)} + 1);
}

}  // namespace orvelline
