// A report's parameters and the values given for them.
#pragma once

#include "contracts/Collection.h"
#include "contracts/Field.h"

namespace orvelline {

/// A discrete value or a range; ask it for IDiscreteValue or IRangeValue.
struct IParameterValue : ICopyable<"FD51A768-3F89-11D3-A682-000000000000"_guid, IParameterValue> {};

struct IDiscreteValue : Interface<"83B3E945-3ABB-4C4A-B126-2C02395C5075"_guid, IParameterValue> {
    /// VT_NULL is the null value.
    virtual HRESULT COMCALL getValue(VARIANT* value) noexcept = 0;
    virtual HRESULT COMCALL putValue(VARIANT value) noexcept = 0;
};

enum class RangeBound : int32_t {
    None = 0,
    Exclusive = 1,
    Inclusive = 2,
};

/// The value of a side without a bound is empty.
struct IRangeValue : Interface<"52B5179A-70AD-4009-AB92-891C67D302E3"_guid, IParameterValue> {
    virtual HRESULT COMCALL getStartValue(VARIANT* value) noexcept = 0;
    virtual HRESULT COMCALL putStartValue(VARIANT value) noexcept = 0;
    virtual HRESULT COMCALL getEndValue(VARIANT* value) noexcept = 0;
    virtual HRESULT COMCALL putEndValue(VARIANT value) noexcept = 0;
    virtual HRESULT COMCALL getUpperBoundType(RangeBound* bound) noexcept = 0;
    virtual HRESULT COMCALL putUpperBoundType(RangeBound bound) noexcept = 0;
    virtual HRESULT COMCALL getLowerBoundType(RangeBound* bound) noexcept = 0;
    virtual HRESULT COMCALL putLowerBoundType(RangeBound bound) noexcept = 0;
};

struct IParameterValues : ICollection<"C64E46EC-405D-11D3-9169-00902741EE7C"_guid, IParameterValues, IParameterValue*> {
};

/// Everything here survives a deep copy and XML, since a prompt is written from the fields in the view state.
/// Equals leaves out the field option and the default values, which the agents trim in the copy that they save.
struct IParameterField : Interface<"86ACA0C0-3E06-11D3-9169-00902741EE7C"_guid, IField> {
    /// A number that the field keeps for its holder. The agents set it to 0 on the copy that they save.
    virtual HRESULT COMCALL getFieldOption(int32_t* option) noexcept = 0;
    virtual HRESULT COMCALL putFieldOption(int32_t option) noexcept = 0;
    /// The prompt's pick list: the field's own collection, never null. A null put leaves the field without values.
    virtual HRESULT COMCALL getDefaultValues(IParameterValues** values) noexcept = 0;
    virtual HRESULT COMCALL putDefaultValues(IParameterValues* values) noexcept = 0;
    /// The values chosen, held like the default values; a put keeps the very collection. While it is empty, the
    /// parameter is asked for.
    virtual HRESULT COMCALL getCurrentValues(IParameterValues** values) noexcept = 0;
    virtual HRESULT COMCALL putCurrentValues(IParameterValues* values) noexcept = 0;
    /// The subreport that the parameter belongs to; null or empty for the main report.
    virtual HRESULT COMCALL getReportName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putReportName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL getAllowMultipleValues(VARIANT_BOOL* allowed) noexcept = 0;
    virtual HRESULT COMCALL putAllowMultipleValues(VARIANT_BOOL allowed) noexcept = 0;
    /// Null for no limit. The limits are inclusive, and those of a text bound its length.
    virtual HRESULT COMCALL getMinimumValue(IDiscreteValue** limit) noexcept = 0;
    virtual HRESULT COMCALL putMinimumValue(IDiscreteValue* limit) noexcept = 0;
    virtual HRESULT COMCALL getMaximumValue(IDiscreteValue** limit) noexcept = 0;
    virtual HRESULT COMCALL putMaximumValue(IDiscreteValue* limit) noexcept = 0;
    virtual HRESULT COMCALL getAllowRangeValues(VARIANT_BOOL* allowed) noexcept = 0;
    virtual HRESULT COMCALL putAllowRangeValues(VARIANT_BOOL allowed) noexcept = 0;
    virtual HRESULT COMCALL getAllowNullValue(VARIANT_BOOL* allowed) noexcept = 0;
    virtual HRESULT COMCALL putAllowNullValue(VARIANT_BOOL allowed) noexcept = 0;
    /// Whether a value that the pick list lacks may be typed.
    virtual HRESULT COMCALL getAllowCustomValues(VARIANT_BOOL* allowed) noexcept = 0;
    virtual HRESULT COMCALL putAllowCustomValues(VARIANT_BOOL allowed) noexcept = 0;
    virtual HRESULT COMCALL getPromptText(BSTR* text) noexcept = 0;
    virtual HRESULT COMCALL putPromptText(BSTR text) noexcept = 0;
};

/// A field collection whose items answer IParameterField.
using IParameterFields = IFields;

namespace coclass {
inline constexpr Coclass<IParameterField> ParameterField{"E0F48D85-5101-45F2-A211-E7EE9A64D3CC"_guid,
                                                         u"ParameterField"};
inline constexpr Coclass<IParameterFields> ParameterFields{"5F4D5FE1-1647-4C3F-AA09-EE12325BDF95"_guid,
                                                           u"ParameterFields"};  // The class of Fields.
inline constexpr Coclass<IParameterValues> ParameterValues{"10595EF3-2C7B-4098-A2D3-48A8748B8D2F"_guid,
                                                           u"ParameterValues"};
inline constexpr Coclass<IDiscreteValue> DiscreteValue{"BB465E5A-9BB8-4AAF-9C1D-1C8C33168F56"_guid, u"DiscreteValue"};
inline constexpr Coclass<IRangeValue> RangeValue{"B19D5FB7-121D-4175-A116-C7E587519C0D"_guid, u"RangeValue"};
}  // namespace coclass

}  // namespace orvelline
