/*
 * Gives a grid column its dispatch table and its copy, compare, save and load. The last four walk
 * one list of getter and setter pairs, so a property entered in that list takes part in each of
 * them. They reach the values through the IColumnFormat accessors, not the fields, which lets the
 * other object be another implementation of that interface.
 */
#include "controls/grid/ViewerColumnFormat.h"

#include <algorithm>

#include "contracts/ControlClasses.h"
#include "support/xml/PropertyElements.h"

namespace orvelline {

namespace {

using I = IColumnFormat;

// Both pointer types are borrowed from FieldName. The other properties fit because their accessors
// have the same signatures, so a property that is not a BSTR cannot be listed here.
struct TextProperty {
    StringView name;
    decltype(&I::get_FieldName) get;
    decltype(&I::put_FieldName) put;
};

// The names are also the keys under which save writes and load reads. Renaming one here makes load
// miss values that were stored under the old name.
constexpr TextProperty kProperties[] = {
    {u"FieldName", &I::get_FieldName, &I::put_FieldName},
    {u"FormatPattern", &I::get_FormatPattern, &I::put_FormatPattern},
    {u"GroupLevel", &I::get_GroupLevel, &I::put_GroupLevel},
    {u"StyleSheetClassName", &I::get_StyleSheetClassName, &I::put_StyleSheetClassName},
};

}  // namespace

ViewerColumnFormat::ViewerColumnFormat() : CopyableImpl(Serve<ViewerColumnFormat>(coclass::ViewerColumnFormat)) {}

const DispatchTable& ViewerColumnFormat::dispatchTable() const {
    // Built once, on the first call, and shared by all columns. It is separate from kProperties,
    // so a new property must be entered in both.
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_FieldName, &I::put_FieldName>(u"FieldName", 1),
            Property<&I::get_FormatPattern, &I::put_FormatPattern>(u"FormatPattern", 2),
            Property<&I::get_GroupLevel, &I::put_GroupLevel>(u"GroupLevel", 3),
            Property<&I::get_StyleSheetClassName, &I::put_StyleSheetClassName>(u"StyleSheetClassName", 4),
        },
        &CopyableImpl::dispatchTable()};
    return table;
}

// The depth flag is ignored, since four strings hold no inner objects to copy.
void ViewerColumnFormat::copyInto(IUnknown* target, bool) {
    const auto other = Query<I>(target);
    for (const TextProperty& property : kProperties) Call(other, property.put, Get(this, property.get));
}

bool ViewerColumnFormat::hasSameValue(IUnknown* object) {
    const auto other = Query<I>(object);
    // Stops at the first property that differs.
    return std::ranges::all_of(
        kProperties, [&](const TextProperty& property) { return Get(other, property.get) == Get(this, property.get); });
}

void ViewerColumnFormat::save(const XmlElement& element, ISerializationContext* context) {
    for (const TextProperty& property : kProperties) {
        WriteStringProperty(element, property.name, Get(this, property.get), context);
    }
}

void ViewerColumnFormat::load(const XmlElement& element, ISerializationContext*) {
    for (const TextProperty& property : kProperties) {
        // Loading goes through the setters, so it overwrites all four values that the column held
        // before.
        Call(this, property.put, ReadStringProperty(element, property.name));
    }
}

}  // namespace orvelline
