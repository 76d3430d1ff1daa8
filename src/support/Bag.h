// A property bag used with values and exceptions. Like the pointer that it holds, it may be null, and its copies share
// one set of entries.
#pragma once

#include "contracts/PropertyBag.h"
#include "platform/Variant.h"

namespace orvelline {

class Bag {
public:
    Bag() = default;
    Bag(ComPtr<IPropertyBag> bag) : bag_(std::move(bag)) {}
    static Bag New();

    explicit operator bool() const { return static_cast<bool>(bag_); }
    IPropertyBag* get() const { return bag_.get(); }

    // A null bag reads as an empty one. Reading an entry of another kind raises the bag's failure.
    int32_t count() const;
    bool contains(StringView key) const;
    bool getBool(StringView key, bool absent = false) const;
    int32_t getLong(StringView key, int32_t absent = 0) const;
    // Null when the key is absent.
    Bstr getString(StringView key) const;
    Variant getVariant(StringView key) const;
    // Null when the key is absent or its object is no I.
    template <class I>
    ComPtr<I> getObject(StringView key) const {
        return TryQuery<I>(getUnknown(key));
    }
    Bag getBag(StringView key) const { return getObject<IPropertyBag>(key); }

    // Changing a null bag raises E_POINTER.
    void putBool(StringView key, bool value) const;
    void putLong(StringView key, int32_t value) const;
    void putString(StringView key, StringView value) const;
    // Null stays null.
    void putString(StringView key, const Bstr& value) const;
    void putVariant(StringView key, const Variant& value) const;
    void putObject(StringView key, IUnknown* object) const;
    template <class I>
    void putObject(StringView key, const ComPtr<I>& object) const {
        putObject(key, object.get());
    }
    void putBag(StringView key, const Bag& bag) const { putObject(key, bag.get()); }
    void remove(StringView key) const;
    void removeAll() const;

    // These write nothing for the value that an absent key reads as, which keeps a view state short.
    void putBoolUnless(StringView key, bool value, bool absent) const;
    void putLongUnless(StringView key, int32_t value, int32_t absent) const;
    void putStringUnlessEmpty(StringView key, StringView value) const;

    // Puts a new bag under the key, for the caller to fill.
    Bag addBag(StringView key) const;

private:
    ComPtr<IUnknown> getUnknown(StringView key) const;

    ComPtr<IPropertyBag> bag_;
};

}  // namespace orvelline
