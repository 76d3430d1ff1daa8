// What a report's columns, summaries and parameters have in common, and the one collection that holds any of them.
#pragma once

#include "contracts/Collection.h"

namespace orvelline {

enum class ValueType : int32_t {
    Number = 6,
    Currency = 7,
    Boolean = 8,
    Date = 9,
    Time = 10,
    String = 11,
    DateTime = 15,
    Unknown = 255,
};

struct IField : ICopyable<"86ACA0B9-3E06-11D3-9169-00902741EE7C"_guid, IField> {
    /// Two fields of a report have equal names only when they are the same field.
    virtual HRESULT COMCALL getName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL getValueType(ValueType* type) noexcept = 0;
    virtual HRESULT COMCALL putValueType(ValueType type) noexcept = 0;
    /// The name that users see and choose by, and a column's caption.
    virtual HRESULT COMCALL getDisplayName(LCID locale, BSTR* name) noexcept = 0;
    /// How a formula refers to the field, such as "{Sales.Region}"; empty when none can.
    virtual HRESULT COMCALL getFormulaName(BSTR* name) noexcept = 0;
};

/// Which of a field's names a search goes by.
enum class FieldNameKind : int32_t {
    DisplayName = 2,
};

struct IFields : ICollection<"FD51A72E-3F89-11D3-A682-000000000000"_guid, IFields, IField*> {
    /// The first field of exactly that name; -1 when there is none, which is no failure.
    virtual HRESULT COMCALL Find(BSTR name, FieldNameKind kind, LCID locale, int32_t* index) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IField> ResultField{"3C1E7A64-52B9-4D07-9F3A-8E61B0D4C7A2"_guid, u"ResultField"};
inline constexpr Coclass<IFields> Fields{"5F4D5FE1-1647-4C3F-AA09-EE12325BDF95"_guid, u"Fields"};
}  // namespace coclass

}  // namespace orvelline
