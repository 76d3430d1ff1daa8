// The columns of a grid, in their order.
#pragma once

#include "contracts/ColumnFormat.h"
#include "support/ObjectCollection.h"

namespace orvelline {

// The three shorter methods forward to AddFieldFormat with null for what they do not take, so its
// rule on empty names holds for them too.
class ViewerColumnFormats final : public ObjectCollectionImpl<IColumnFormats> {
public:
    ViewerColumnFormats();

    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL AddField(BSTR fieldName) noexcept override {
        return AddFieldFormat(fieldName, nullptr, nullptr, nullptr);
    }
    // With "City" and "1", this becomes AddFieldFormat("City", "1", nullptr, nullptr).
    HRESULT COMCALL AddFieldAtLevel(BSTR fieldName, BSTR groupLevel) noexcept override {
        return AddFieldFormat(fieldName, groupLevel, nullptr, nullptr);
    }
    // Style comes before pattern, as in AddFieldFormat. Both are BSTR, so the compiler would not
    // notice a swap.
    HRESULT COMCALL AddFieldWithStyle(BSTR fieldName, BSTR styleSheetClassName, BSTR formatPattern) noexcept override {
        return AddFieldFormat(fieldName, nullptr, styleSheetClassName, formatPattern);
    }
    HRESULT COMCALL AddFieldFormat(BSTR fieldName, BSTR groupLevel, BSTR styleSheetClassName,
                                   BSTR formatPattern) noexcept override;
};

}  // namespace orvelline
