/*
 * Forwards each operation to the IPropertyBag behind the handle. Reads test for a null bag
 * themselves and give a default, while writes go straight to Call, which raises E_POINTER for one.
 * The methods are const because they change the shared bag and not the pointer.
 */
#include "support/Bag.h"

#include "support/ComCall.h"

namespace orvelline {

Bag Bag::New() { return Create(coclass::PropertyBag); }

int32_t Bag::count() const { return bag_ ? Get(bag_, &IPropertyBag::getCount) : 0; }

bool Bag::contains(StringView key) const { return bag_ && Get(bag_, &IPropertyBag::containsKey, key); }

bool Bag::getBool(StringView key, bool absent) const {
    // Presence is asked first, so a stored false is told from a missing key. A null bag contains
    // nothing and so gives `absent` too.
    return contains(key) ? Get(bag_, &IPropertyBag::getBoolean, key) : absent;
}

int32_t Bag::getLong(StringView key, int32_t absent) const {
    return contains(key) ? Get(bag_, &IPropertyBag::getLong, key) : absent;
}

Bstr Bag::getString(StringView key) const { return bag_ ? Get(bag_, &IPropertyBag::getString, key) : Bstr(); }

Variant Bag::getVariant(StringView key) const { return bag_ ? Get(bag_, &IPropertyBag::getVariant, key) : Variant(); }

ComPtr<IUnknown> Bag::getUnknown(StringView key) const {
    return bag_ ? Get(bag_, &IPropertyBag::getObject, key) : nullptr;
}

void Bag::putBool(StringView key, bool value) const { Call(bag_, &IPropertyBag::putBoolean, key, value); }

void Bag::putLong(StringView key, int32_t value) const { Call(bag_, &IPropertyBag::putLong, key, value); }

// The explicit Bstr selects the overload below; passing the view on would call this function again
// without end.
void Bag::putString(StringView key, StringView value) const { putString(key, Bstr(value)); }

void Bag::putString(StringView key, const Bstr& value) const { Call(bag_, &IPropertyBag::putString, key, value); }

void Bag::putVariant(StringView key, const Variant& value) const { Call(bag_, &IPropertyBag::putVariant, key, value); }

void Bag::putObject(StringView key, IUnknown* object) const { Call(bag_, &IPropertyBag::putObject, key, object); }

void Bag::remove(StringView key) const { Call(bag_, &IPropertyBag::remove, key); }

void Bag::removeAll() const { Call(bag_, &IPropertyBag::removeAll); }

void Bag::putBoolUnless(StringView key, bool value, bool absent) const {
    // Skipping the write leaves an older entry in place: after putLong(key, 5), putLongUnless(key,
    // 0, 0) still reads as 5. The reader must pass the same `absent`.
    if (value != absent) putBool(key, value);
}

void Bag::putLongUnless(StringView key, int32_t value, int32_t absent) const {
    if (value != absent) putLong(key, value);
}

void Bag::putStringUnlessEmpty(StringView key, StringView value) const {
    if (!value.empty()) putString(key, value);
}

Bag Bag::addBag(StringView key) const {
    Bag inner = New();
    putBag(key, inner);
    return inner;
}

}  // namespace orvelline
