/*
 * Chooses the columns that a grid shows at a group level, and their formats. SelectColumns first
 * tries the given formats: FormatsForLevel keeps those that fit the level, and ResolveFields looks
 * up their fields in the report. If no field comes of it, the selection is either all result
 * fields or, for a level that stands for a group, what GroupColumns returns, in both cases without
 * formats.
 */
#include "controls/grid/ColumnSelection.h"

#include <algorithm>

#include "contracts/ControlClasses.h"
#include "support/Items.h"

namespace orvelline {
namespace {

constexpr Coclass<IColumnFormats> kSelectedFormats{coclass::ViewerColumnFormats.clsid, u"GridViewerColumnSelection"};

struct Format {
    ComPtr<IColumnFormat> object;
    String fieldName;
    bool isForEveryLevel;
};

// Compares numbers, not texts, so "02" names level 2. A text that does not convert to a number
// names no level.
bool NamesLevel(const Bstr& text, int32_t level) {
    const auto number = Variant(text).tryChangeType(VT_I4);
    return number && number->toLong() == level;
}

// A format for this very level displaces one for every level that names the same field.
std::vector<Format> FormatsForLevel(IColumnFormats& formats, int32_t level) {
    std::vector<Format> fitting;
    std::vector<String> fieldsOfLevel;
    for (const auto& format : Items(formats)) {
        if (!format) continue;
        const Bstr levelText = Get(format, &IColumnFormat::get_GroupLevel);
        const bool isForEveryLevel = levelText.empty() || levelText.view() == u"*";
        if (!isForEveryLevel && !NamesLevel(levelText, level)) continue;
        fitting.push_back({format, Get(format, &IColumnFormat::get_FieldName).str(), isForEveryLevel});
        if (!isForEveryLevel) fieldsOfLevel.push_back(fitting.back().fieldName);
    }
    // Has to wait for the end of the loop, since the format for this level may come after the one
    // for every level. At level 1, "*" and "1" for the same field leave only "1", whereas two
    // formats for "1" both stay.
    std::erase_if(fitting, [&](const Format& format) {
        return format.isForEveryLevel && std::ranges::find(fieldsOfLevel, format.fieldName) != fieldsOfLevel.end();
    });
    return fitting;
}

// Leaves out the formats whose field the report does not have.
ColumnSelection ResolveFields(const std::vector<Format>& formats, IFields& available, LCID locale) {
    // Both collections grow in step, so a format has the same index as its field. Adding to one
    // without the other would shift the formats onto the wrong columns.
    ColumnSelection selection{Create(coclass::Fields), Create(kSelectedFormats)};
    for (const Format& format : formats) {
        const int32_t index = Get(available, &IFields::Find, format.fieldName, FieldNameKind::DisplayName, locale);
        const auto field = index >= 0 ? Get(available, &IFields::get_Item, index) : nullptr;
        if (!field) continue;
        Call(selection.fields, &IFields::Add, field);
        Call(selection.formats, &IColumnFormats::Add, format.object);
    }
    return selection;
}

// The field that the group is formed on, and the first of its summaries.
ComPtr<IFields> GroupColumns(const ComPtr<IGroup>& group, const ComPtr<IFields>& summaries) {
    if (!group || !summaries) Raise(E_INVALIDARG);
    const auto field = Get(group, &IGroup::getField);
    // A group without a field gives null, not an empty collection.
    if (!field) return nullptr;
    auto columns = Create(coclass::Fields);
    Call(columns, &IFields::Add, field);

    const Bstr name = Get(field, &IField::getName);
    for (const auto& item : Items(*summaries)) {
        const auto summary = TryQuery<ISummaryField>(item);
        const auto summarized = summary ? Get(summary, &ISummaryField::getGroup) : nullptr;
        const auto formedOn = summarized ? Get(summarized, &IGroup::getField) : nullptr;
        // The summary's group is recognized by the name of the field it is formed on, not by
        // comparing objects. Items that are no summary, or whose group has no field, are passed
        // over.
        if (formedOn && Get(formedOn, &IField::getName).view() == name.view()) {
            Call(columns, &IFields::Add, item);
            break;
        }
    }
    return columns;
}

}  // namespace

ColumnSelection SelectColumns(IReportDocument& document, IColumnFormats* formats, int32_t level) {
    const auto definition = Get(document, &IReportDocument::getDataDefinition);
    if (!definition) return {};
    const auto groups = Get(definition, &IDataDefinition::getGroups);
    // If no count can be had, it is taken as zero.
    const int32_t groupCount = TryGet(groups, &IGroups::get_Count).value_or(0);
    // Must precede the choice of formats, which goes by the adjusted level. With two groups, level
    // 3 becomes kFlatLevel, while level 2 stays as it is.
    if (level > groupCount) level = kFlatLevel;

    const auto available = Get(definition, &IDataDefinition::getResultFields);
    if (formats && available) {
        ColumnSelection chosen =
            ResolveFields(FormatsForLevel(*formats, level), *available, Get(document, &IReportDocument::getLocale));
        // Formats of which none fits the level or finds its field count as no selection, so the
        // grid gets the default columns and not an empty set.
        if (Get(chosen.fields, &IFields::get_Count) > 0) return chosen;
    }
    // With two groups, level 2 is one past the last group's index and shows the result fields
    // themselves. Returning here also keeps that index from reaching get_Item below.
    if (level == kFlatLevel || level == groupCount) return {available, nullptr};
    return {GroupColumns(Get(groups, &IGroups::get_Item, level), Get(definition, &IDataDefinition::getSummaryFields)),
            nullptr};
}

}  // namespace orvelline
