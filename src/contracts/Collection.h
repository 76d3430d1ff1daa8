// The shapes that the collection interfaces, and the interfaces of their items, have in common.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

/// A dual interface whose objects can be copied and compared by value. `Self` is the interface that derives from it.
/// `Truth` is the type in which its type library declares the result of Equals.
template <GUID Iid, class Self, class Truth = VARIANT_BOOL>
struct ICopyable : Interface<Iid, IDispatch> {
    using CopyType = Self;
    using TruthType = Truth;

    /// A deep copy shares nothing with the original; a shallow one holds the same inner objects.
    virtual HRESULT COMCALL Clone(VARIANT_BOOL deep, Self** copy) noexcept = 0;
    virtual HRESULT COMCALL CopyTo(Self* target, VARIANT_BOOL deep) noexcept = 0;
    virtual HRESULT COMCALL Equals(Self* other, Truth* equal) noexcept = 0;
    /// The ProgID without its version, which is also the object's type name in XML.
    virtual HRESULT COMCALL get_ClassName(BSTR* name) noexcept = 0;
};

/// An ordered collection, counted from 0. It holds objects by reference and hands out those very objects.
template <GUID Iid, class Self, class Item, class Truth = VARIANT_BOOL>
struct ICollection : ICopyable<Iid, Self, Truth> {
    using ItemType = Item;

    /// An IEnumVARIANT over a snapshot of the items.
    virtual HRESULT COMCALL get__NewEnum(IUnknown** enumerator) noexcept = 0;
    /// DISP_E_BADINDEX outside the collection.
    virtual HRESULT COMCALL get_Item(int32_t index, Item* item) noexcept = 0;
    virtual HRESULT COMCALL put_Item(int32_t index, Item item) noexcept = 0;
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL Add(Item item) noexcept = 0;
    /// E_INVALIDARG outside the collection.
    virtual HRESULT COMCALL Remove(int32_t index) noexcept = 0;
    /// An index equal to the count appends; E_INVALIDARG beyond it.
    virtual HRESULT COMCALL Insert(int32_t index, Item item) noexcept = 0;
    virtual HRESULT COMCALL RemoveAll() noexcept = 0;
    virtual HRESULT COMCALL EnsureCapacity(int32_t capacity) noexcept = 0;
    /// The first item that is identical or equal; S_FALSE and -1 when there is none.
    virtual HRESULT COMCALL FindIndexOf(Item item, int32_t* index) noexcept = 0;
};

/// An ordered list of objects that are built, walked and thrown away, and never copied or compared.
/// Indexes count from 0 and fail as those of ICollection do.
template <GUID Iid, class Item, class Base = IUnknown>
struct IList : Interface<Iid, Base> {
    virtual HRESULT COMCALL get_Item(int32_t index, Item* item) noexcept = 0;
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL Add(Item item) noexcept = 0;
    virtual HRESULT COMCALL Insert(int32_t index, Item item) noexcept = 0;
};

/// The dispatch ids of the members of ICopyable and ICollection.
namespace collection_dispid {
inline constexpr DISPID kNewEnum = -4;
inline constexpr DISPID kItem = 0;
inline constexpr DISPID kClone = 1001;
inline constexpr DISPID kCopyTo = 1002;
inline constexpr DISPID kEquals = 1003;
inline constexpr DISPID kClassName = 1004;
inline constexpr DISPID kCount = 1010;
inline constexpr DISPID kAdd = 1011;
inline constexpr DISPID kRemove = 1012;
inline constexpr DISPID kInsert = 1013;
inline constexpr DISPID kRemoveAll = 1014;
inline constexpr DISPID kEnsureCapacity = 1015;
inline constexpr DISPID kFindIndexOf = 1016;
}  // namespace collection_dispid

}  // namespace orvelline
