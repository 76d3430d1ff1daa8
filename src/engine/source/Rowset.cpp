#include "engine/source/Rowset.h"

#include <algorithm>

#include "engine/report/ReportError.h"
#include "engine/report/ReportRun.h"
#include "engine/source/DataDefinition.h"
#include "engine/source/OpenReport.h"
#include "engine/source/Parameters.h"
#include "platform/ComObject.h"
#include "support/Boundary.h"
#include "support/Items.h"

namespace orvelline::engine {
namespace {

// A stretch of the records of `found`, or of the groups on one level of `root`.
struct Rows {
    Group root;
    Group found;
    std::optional<size_t> level;
    size_t begin = 0;
    size_t end = 0;
};

// The columns as they were when the rows were asked for, whatever the caller does with its own afterwards.
ComPtr<IFields> CopyColumns(IRowsetMetaData* columns) {
    if (!columns) Raise(E_POINTER);
    auto copy = Create(coclass::Fields);
    if (const auto fields = Get(columns, &IRowsetMetaData::getFields)) {
        for (const auto& field : Items(*fields)) Call(copy, &IFields::Add, field);
    }
    return copy;
}

class Rowset final : public ComObject<IRowset, IRowsetColumns, ISupportErrorInfo> {
public:
    Rowset(Rows rows, const RowsetRequest& request)
        : rows_(std::move(rows)),
          fields_(CopyColumns(request.columns)),
          columns_(ColumnsOf(rows_.root.definition(), fields_.get())) {
        if (request.first < 0) Raise(E_INVALIDARG);
        rows_.begin += std::min(static_cast<size_t>(request.first), rows_.end - rows_.begin);
        count_ = static_cast<int32_t>(rows_.end - rows_.begin);
        if (request.limit >= 0) count_ = std::min(count_, request.limit);
    }

    HRESULT COMCALL moveFirst() noexcept override { return Store(cursor_, 0); }
    HRESULT COMCALL moveLast() noexcept override { return Store(cursor_, count_ - 1); }
    HRESULT COMCALL moveTo(int32_t record) noexcept override {
        cursor_ = record >= 0 && record < count_ ? record : count_;
        return isAtEnd() ? S_FALSE : S_OK;
    }
    HRESULT COMCALL getIsAtEnd(VARIANT_BOOL* atEnd) noexcept override { return Answer(atEnd, isAtEnd()); }
    HRESULT COMCALL getIsEndKnown(VARIANT_BOOL* known) noexcept override { return Answer(known, true); }
    HRESULT COMCALL getRecordNumber(int32_t* record) noexcept override {
        return Answer(record, count_ == 0 ? -1 : cursor_);
    }
    // The rows begin with the group that was asked for.
    HRESULT COMCALL getPositionList(INumberList** positions) noexcept override {
        return Answer(positions, [] { return ComPtr<INumberList>(MakeGroupPath({0})); });
    }

    HRESULT COMCALL getValue(int32_t column, VARIANT* value) noexcept override {
        return Answer(value, [&] {
            const Cell cell = cellOf(columnAt(column), *run().locale);
            if (cell.type == FieldType::Text) return Variant(cell.text);
            return ToVariant(cell.number ? Value(*cell.number) : Value(), cell.type);
        });
    }
    HRESULT COMCALL getDisplayText(int32_t column, LCID localeId, BSTR* text) noexcept override {
        return Answer(text, [&] {
            const ReportLocale& locale = ReportLocale::Of(localeId);
            const String shown = cellOf(columnAt(column), locale).text;
            return shown.empty() && rows_.level ? String(locale.blank) : shown;
        });
    }
    HRESULT COMCALL getGroup(ITotallerNodeID** group) noexcept override {
        return Answer(group,
                      [&] { return MakeTotallerNodeID(groupOn(rows_.level.value_or(definition().groups.size()))); });
    }
    HRESULT COMCALL getSourceRecordNumber(int32_t* record) noexcept override {
        return Answer(record, [&] { return rows_.level ? -1 : static_cast<int32_t>(sourceRecord()); });
    }

    HRESULT COMCALL getMetaData(IRowsetMetaData** columns) noexcept override {
        return Answer(columns, [&] {
            auto metaData = Create(coclass::RowsetMetaData);
            Call(metaData, &IRowsetMetaData::putFields, fields_);
            return metaData;
        });
    }

private:
    const ReportRun& run() const { return rows_.root.run(); }
    const Definition& definition() const { return rows_.root.definition(); }
    bool isAtEnd() const { return cursor_ < 0 || cursor_ >= count_; }

    const RowColumn& columnAt(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= columns_.size()) Raise(DISP_E_BADINDEX);
        return columns_[static_cast<size_t>(index)];
    }

    // The table's row under the cursor. For a group it is that of its first record.
    size_t tableRow() const {
        if (isAtEnd()) RaiseComposedError(kNotInReport, u"There is no row under the cursor.");
        const size_t index = rows_.begin + static_cast<size_t>(cursor_);
        if (!rows_.level) return rows_.found.run().selection->row(index);
        return run().selection->row(rows_.root.descendant(*rows_.level, index).firstRecord());
    }

    size_t sourceRecord() const { return rows_.root.recordOfRow(tableRow()); }
    Group groupOn(size_t level) const {
        return rows_.root.descendant(level, rows_.root.descendantHolding(level, sourceRecord()));
    }

    Cell cellOf(const RowColumn& column, const ReportLocale& locale) const {
        if (column.kind == RowColumn::Kind::RecordLink) return highlight(locale);
        if (column.kind == RowColumn::Kind::Field) return fieldCell(column.field, locale);
        const Cell total = groupOn(column.level.value()).total(column.total);
        return locale.format(total.number.value_or(0), total.type, total.decimals);
    }

    Cell fieldCell(size_t field, const ReportLocale& locale) const {
        const TableColumn& column = run().table->column(field);
        return locale.format(column.at(tableRow()), column.type(), column.decimals());
    }

    // A value that the record's section shows, and so none of a group. Text is best: it reads alike in every language.
    Cell highlight(const ReportLocale& locale) const {
        const std::vector<size_t>& groups = definition().groups;
        Cell best;
        const auto isText = [&](size_t field) {
            if (std::find(groups.begin(), groups.end(), field) != groups.end()) return false;
            const Cell cell = fieldCell(field, locale);
            const bool found = cell.type == FieldType::Text && !cell.text.empty();
            if (found || best.text.empty()) best.text = cell.text;
            return found;
        };
        for (const RowColumn& column : columns_) {
            if (column.kind == RowColumn::Kind::Field && isText(column.field)) return best;
        }
        for (size_t field = 0; field < definition().fields.size(); ++field) {
            if (isText(field)) break;
        }
        return best;
    }

    Rows rows_;
    ComPtr<IFields> fields_;
    std::vector<RowColumn> columns_;
    int32_t count_ = 0;
    int32_t cursor_ = 0;
};

}  // namespace

ComPtr<IRowset> MakeRecordRowset(const Group& scope, const Group& found, const RowsetRequest& request) {
    if (scope.run().table != found.run().table) {
        RaiseComposedError(kBadReportFile, u"The report's data changed while it was being searched.");
    }
    const Group root = scope.at({});
    const auto foundFrom = [&](size_t record) {
        return record < root.recordCount() ? found.recordOfRow(root.run().selection->row(record)) : found.recordCount();
    };
    const size_t first = scope.firstRecord();
    return Make<Rowset>(Rows{root, found, std::nullopt, foundFrom(first), foundFrom(first + scope.recordCount())},
                        request);
}

ComPtr<IRowset> MakeGroupedRowset(const Group& root, const RowsetRequest& request) {
    size_t level = 0;
    for (const RowColumn& column : ColumnsOf(root.definition(), CopyColumns(request.columns).get())) {
        if (!column.level) return MakeRecordRowset(root, root, request);
        level = std::max(level, *column.level);
    }
    const size_t count = root.recordCount() == 0 ? 0 : root.descendantHolding(level, root.recordCount() - 1) + 1;
    return Make<Rowset>(Rows{root, root, level, 0, count}, request);
}

}  // namespace orvelline::engine
