/*
 * Builds columns and appends them to the collection. A column is created through its coclass,
 * filled in through IColumnFormat and then handed to Add, so this code does not depend on the
 * concrete column class.
 */
#include "controls/grid/ViewerColumnFormats.h"

#include "contracts/ControlClasses.h"

namespace orvelline {

ViewerColumnFormats::ViewerColumnFormats()
    : ObjectCollectionImpl(Serve<ViewerColumnFormats>(coclass::ViewerColumnFormats), u"GridViewerColumnFormat") {}

const DispatchTable& ViewerColumnFormats::dispatchTable() const {
    using I = IColumnFormats;
    static const DispatchTable table{I::iid,
                                     {
                                         Method<&I::AddField>(u"AddField", 1),
                                         Method<&I::AddFieldAtLevel>(u"AddFieldAtLevel", 2),
                                         Method<&I::AddFieldWithStyle>(u"AddFieldWithStyle", 3),
                                         Method<&I::AddFieldFormat>(u"AddFieldFormat", 4),
                                     },
                                     &ObjectCollectionImpl::dispatchTable()};
    return table;
}

HRESULT COMCALL ViewerColumnFormats::AddFieldFormat(BSTR fieldName, BSTR groupLevel, BSTR styleSheetClassName,
                                                    BSTR formatPattern) noexcept {
    // An empty field name counts as success but adds nothing, so S_OK does not prove that the
    // collection grew.
    if (BstrView(fieldName).empty()) return S_OK;
    // The method is noexcept, so the work that can fail runs inside Boundary, which supplies the
    // HRESULT.
    return Boundary([&] {
        const auto format = Create(coclass::ViewerColumnFormat);
        Call(format, &IColumnFormat::put_FieldName, fieldName);
        Call(format, &IColumnFormat::put_FormatPattern, formatPattern);
        Call(format, &IColumnFormat::put_GroupLevel, groupLevel);
        Call(format, &IColumnFormat::put_StyleSheetClassName, styleSheetClassName);
        // Added last, so the collection does not receive a column before its four values are set.
        return Add(format.get());
    });
}

}  // namespace orvelline
