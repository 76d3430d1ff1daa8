// One column of a grid: the field that it shows, at which group level, and in what pattern and style.
#pragma once

#include "contracts/ColumnFormat.h"
#include "support/CopyableObject.h"

namespace orvelline {

// Holds four independent strings behind COM accessors. The accessors neither check nor interpret
// what they are given, so rules about the values, such as refusing an empty field name, belong to
// the caller.
class ViewerColumnFormat final : public CopyableImpl<IColumnFormat> {
public:
    ViewerColumnFormat();

    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL get_FieldName(BSTR* name) noexcept override { return Answer(name, fieldName_); }
    HRESULT COMCALL put_FieldName(BSTR name) noexcept override { return Store(fieldName_, name); }
    HRESULT COMCALL get_FormatPattern(BSTR* pattern) noexcept override { return Answer(pattern, formatPattern_); }
    HRESULT COMCALL put_FormatPattern(BSTR pattern) noexcept override { return Store(formatPattern_, pattern); }
    // The level travels as text, like its neighbours. That is what lets it share one accessor
    // signature with them, and so one loop for copying, comparing, saving and loading.
    HRESULT COMCALL get_GroupLevel(BSTR* level) noexcept override { return Answer(level, groupLevel_); }
    HRESULT COMCALL put_GroupLevel(BSTR level) noexcept override { return Store(groupLevel_, level); }
    HRESULT COMCALL get_StyleSheetClassName(BSTR* name) noexcept override { return Answer(name, styleClass_); }
    HRESULT COMCALL put_StyleSheetClassName(BSTR name) noexcept override { return Store(styleClass_, name); }

private:
    // These overrides are private because they are reached through the base class, which declares
    // them.
    void copyInto(IUnknown* target, bool deep) override;
    bool hasSameValue(IUnknown* object) override;
    void save(const XmlElement& element, ISerializationContext* context) override;
    void load(const XmlElement& element, ISerializationContext* context) override;

    String fieldName_;
    String formatPattern_;
    String groupLevel_;
    String styleClass_;
};

}  // namespace orvelline
