// The fields, groups and summaries of a report.
#pragma once

#include "contracts/Collection.h"
#include "contracts/Field.h"

namespace orvelline {

struct IGroup : Interface<"CAE4C36B-1897-498C-8556-153A6C35DAF3"_guid> {
    /// The field that the group is formed on.
    virtual HRESULT COMCALL getField(IField** field) noexcept = 0;
};

/// The outermost first, so that group i is that of level i.
struct IGroups : Interface<"CFEF60B1-5F3A-43A6-BD57-91141D7DA632"_guid> {
    virtual HRESULT COMCALL get_Item(int32_t index, IGroup** group) noexcept = 0;
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
};

/// A total over each group of one level.
struct ISummaryField : Interface<"FD51A742-3F89-11D3-A682-000000000000"_guid, IField> {
    /// Null for a grand total.
    virtual HRESULT COMCALL getGroup(IGroup** group) noexcept = 0;
};

enum class SpecialFieldKind : int32_t {
    None = 0,
    RecordLink = 21,  ///< Not shown: among the columns of a grid, it makes each row a link to its record.
};

/// A column that is no part of the report's data.
struct ISpecialField : Interface<"1FE634C2-606C-4A74-8FD8-FD0520D05A2A"_guid, IField> {
    virtual HRESULT COMCALL getKind(SpecialFieldKind* kind) noexcept = 0;
    virtual HRESULT COMCALL putKind(SpecialFieldKind kind) noexcept = 0;
};

/// All three collections are always there, even when empty.
struct IDataDefinition : Interface<"3440C42A-8CF0-40F0-A9FE-F22E769BFA77"_guid> {
    /// The fields of a record, in the report's order, and then the summaries.
    virtual HRESULT COMCALL getResultFields(IFields** fields) noexcept = 0;
    virtual HRESULT COMCALL getGroups(IGroups** groups) noexcept = 0;
    /// One for each group and total, named like "Amount (Region)". The items answer ISummaryField.
    virtual HRESULT COMCALL getSummaryFields(IFields** fields) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<ISpecialField> SpecialField{"7855921C-4C58-4829-ADED-219692EEB0B6"_guid, u"SpecialField"};
inline constexpr Coclass<ISummaryField> SummaryField{"B0E3C6D1-7A49-4F25-8C1B-52D9E47A06F3"_guid, u"SummaryField"};
}  // namespace coclass

}  // namespace orvelline
