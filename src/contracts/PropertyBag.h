// Named values: the stuff of view states, queued actions and connection attributes.
#pragma once

#include "contracts/Collection.h"

namespace orvelline {

/// Keys are compared exactly, and a put replaces the entry of its key. An entry keeps the kind that it was put with,
/// also through XML, and a read of another kind fails. An absent key reads as null, 0, false or empty, with S_OK.
struct IPropertyBag : ICopyable<"74EEBC42-6C5D-11D3-9172-00902741EE7C"_guid, IPropertyBag> {
    /// Whether every entry of this bag stands in the other with an equal value: a logon that names only its server
    /// matches each connection to that server.
    virtual HRESULT COMCALL matches(IPropertyBag* other, VARIANT_BOOL* matching) noexcept = 0;
    virtual HRESULT COMCALL getCount(int32_t* count) noexcept = 0;
    /// An absent key is no failure.
    virtual HRESULT COMCALL remove(const char16_t* key) noexcept = 0;
    virtual HRESULT COMCALL removeAll() noexcept = 0;
    virtual HRESULT COMCALL putBoolean(const char16_t* key, VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL getBoolean(const char16_t* key, VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL putLong(const char16_t* key, int32_t value) noexcept = 0;
    virtual HRESULT COMCALL getLong(const char16_t* key, int32_t* value) noexcept = 0;
    virtual HRESULT COMCALL putDouble(const char16_t* key, double value) noexcept = 0;
    virtual HRESULT COMCALL getDouble(const char16_t* key, double* value) noexcept = 0;
    /// A null text is a real entry.
    virtual HRESULT COMCALL putString(const char16_t* key, BSTR value) noexcept = 0;
    virtual HRESULT COMCALL getString(const char16_t* key, BSTR* value) noexcept = 0;
    /// Keeps the object itself, so a bag may be put first and filled afterwards.
    virtual HRESULT COMCALL putObject(const char16_t* key, IUnknown* object) noexcept = 0;
    virtual HRESULT COMCALL getObject(const char16_t* key, IUnknown** object) noexcept = 0;
    /// The entry takes the variant's kind: a VT_BSTR reads back through getString, an object through getObject.
    virtual HRESULT COMCALL putVariant(const char16_t* key, VARIANT value) noexcept = 0;
    virtual HRESULT COMCALL getVariant(const char16_t* key, VARIANT* value) noexcept = 0;
    virtual HRESULT COMCALL containsKey(const char16_t* key, VARIANT_BOOL* contained) noexcept = 0;
    /// Walks the entries, from 0 to the count less one.
    virtual HRESULT COMCALL getKey(int32_t index, BSTR* key) noexcept = 0;
};

struct IPropertyBags : ICollection<"B4C3EA28-86CB-11D5-9E7A-00902741EE80"_guid, IPropertyBags, IPropertyBag*> {};

namespace coclass {
inline constexpr Coclass<IPropertyBag> PropertyBag{"76C63C71-7D74-47D6-8915-BED0EF8FB456"_guid, u"PropertyBag"};
inline constexpr Coclass<IPropertyBags> PropertyBags{"13479CCF-DEBA-416A-BE68-80AB5346C527"_guid, u"PropertyBags"};
}  // namespace coclass

}  // namespace orvelline
