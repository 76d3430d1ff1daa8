/*
 * Works out the columns that a report offers and finds them again by name. AllColumns is the one
 * source of names and order: DataDefinition turns its list into field objects for the controls,
 * and ColumnsOf matches the fields that come back against the same list. A change to how a summary
 * is named therefore reaches both sides at once.
 */
#include "engine/source/DataDefinition.h"

#include <algorithm>
#include <unordered_map>

#include "engine/data/Field.h"
#include "engine/report/ReportError.h"
#include "engine/source/Parameters.h"
#include "support/Boundary.h"
#include "support/Items.h"

namespace orvelline::engine {
namespace {

// The fields in their order, and then the summaries from the outermost group in.
std::vector<RowColumn> AllColumns(const Definition& definition) {
    std::vector<RowColumn> columns;
    for (size_t field = 0; field < definition.fields.size(); ++field) {
        // Pushed before any summary, so that a field's index is also its index in columns, which
        // the loop below relies on.
        columns.push_back({RowColumn::Kind::Field, definition.fields[field].name, field, 0, std::nullopt});
    }
    for (size_t level = 1; level <= definition.groups.size(); ++level) {
        const size_t groupField = definition.groups[level - 1];
        // Levels count from 1, and groups from 0. The field that a group is formed by has one
        // value throughout the group, so it gets the group's level instead of none.
        columns[groupField].level = level;
        for (size_t total = 0; total < definition.totals.size(); ++total) {
            const size_t field = definition.totals[total];
            // An Amount totalled by Region is named Amount (Region), with stars added while a
            // field of the report has that name.
            String name = definition.fields[field].name + u" (" + definition.fields[groupField].name + u")";
            while (definition.findField(name)) name += u'*';
            columns.push_back({RowColumn::Kind::Summary, std::move(name), field, total, level});
        }
    }
    return columns;
}

class Groups final : public ComObject<IGroups> {
public:
    explicit Groups(std::vector<ComPtr<IField>> fields) : fields_(std::move(fields)) {}

    HRESULT COMCALL get_Item(int32_t index, IGroup** group) noexcept override {
        return Answer(group, [&] {
            // Raised inside the callable given to Answer, as the method is noexcept and an
            // exception that left it would end the program. The sign is tested before the cast,
            // which would turn -1 into a huge index.
            if (index < 0 || static_cast<size_t>(index) >= fields_.size()) Raise(DISP_E_BADINDEX);
            return MakeGroup(fields_[static_cast<size_t>(index)]);
        });
    }
    HRESULT COMCALL get_Count(int32_t* count) noexcept override { return Answer(count, fields_.size()); }

private:
    std::vector<ComPtr<IField>> fields_;
};

class DataDefinition final : public ComObject<IDataDefinition> {
public:
    // One pass is enough because AllColumns lists fields before summaries: a group's field is in
    // groupFields by the time a summary asks for it. Results take both kinds and summaries_ just
    // the second, sharing the same objects. Three fields, one group and two totals make 5 results
    // and 2 summaries.
    explicit DataDefinition(const Definition& definition) {
        std::vector<ComPtr<IField>> groupFields(definition.groups.size());
        for (const RowColumn& column : AllColumns(definition)) {
            const ValueType type = ValueTypeOf(definition.fields[column.field].type);
            ComPtr<IField> field;
            if (column.kind == RowColumn::Kind::Summary) {
                field = MakeSummaryField(column.name, type, groupFields[column.level.value() - 1]);
                Call(summaries_, &IFields::Add, field);
            } else {
                field = MakeResultField(column.name, type, definition.formulaName(column.field));
                if (column.level) groupFields[*column.level - 1] = field;
            }
            Call(results_, &IFields::Add, field);
        }
        // Moves the list away, so it must follow the loop that reads it.
        groups_ = Make<Groups>(std::move(groupFields));
    }

    HRESULT COMCALL getResultFields(IFields** fields) noexcept override { return Answer(fields, results_); }
    HRESULT COMCALL getGroups(IGroups** groups) noexcept override { return Answer(groups, groups_); }
    HRESULT COMCALL getSummaryFields(IFields** fields) noexcept override { return Answer(fields, summaries_); }

private:
    // Both lists are created before the constructor's body runs, which adds to them.
    ComPtr<IFields> results_ = Create(coclass::Fields);
    ComPtr<IFields> summaries_ = Create(coclass::Fields);
    ComPtr<IGroups> groups_;
};

}  // namespace

// Gives one column for each field, in the caller's order, repeats included. No list at all gives
// no columns.
std::vector<RowColumn> ColumnsOf(const Definition& definition, IFields* fields) {
    std::vector<RowColumn> columns;
    if (!fields) return columns;
    const std::vector<RowColumn> all = AllColumns(definition);
    // Indexed once, so that asking for every column of a wide report costs no more a column than for a few.
    std::unordered_map<StringView, size_t> named;
    named.reserve(all.size());
    // The keys are views of the names in all, which must stay unchanged while named is in use. The
    // first column of a name is kept.
    for (size_t column = 0; column < all.size(); ++column) named.try_emplace(all[column].name, column);
    for (const auto& field : Items(*fields)) {
        if (IsRecordLink(field.get())) {
            // A default RowColumn is a record link. It is dealt with before the lookup, since
            // AllColumns lists none.
            columns.emplace_back();
            continue;
        }
        const Bstr name = field ? Get(field, &IField::getName) : Bstr();
        const auto found = named.find(name.view());
        if (found == named.end()) RaiseNoSuchObject(definition.name, name);
        columns.push_back(all[found->second]);
    }
    return columns;
}

ComPtr<IDataDefinition> MakeDataDefinition(const Definition& definition) { return Make<DataDefinition>(definition); }

}  // namespace orvelline::engine
