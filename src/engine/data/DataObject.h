// The base of objects that are nothing but their members. A class lists those once, and is copied, compared and
// persisted from the list.
#pragma once

#include <vector>

#include "engine/data/StoredValue.h"
#include "support/CopyableObject.h"

namespace orvelline::engine {

// Refers to a field of any type: a Bstr, a Variant, an object, a boolean, a long or an enumeration.
class Member {
public:
    enum class Role {
        Value,
        Text,        // Null equals empty. It is what a Bstr is unless it says otherwise.
        Password,    // Scrambled in XML, and null differs from empty.
        Incidental,  // Copied and persisted, but not compared.
    };

    template <class T>
    Member(StringView name, T& field, Role role = std::is_same_v<T, Bstr> ? Role::Text : Role::Value)
        : name(name),
          role(role),
          field_(&field),
          get_([](const void* place) { return Wrap(*static_cast<const T*>(place)); }),
          set_([](void* place, const Variant& value) { Unwrap(*static_cast<T*>(place), value); }) {}

    // A null text or object is the empty variant.
    Variant get() const { return get_(field_); }
    void set(const Variant& value) const { set_(field_, value); }

    StringView name;
    Role role;

private:
    static Variant Wrap(const Bstr& text) { return text.isNull() ? Variant() : Variant(text); }
    static Variant Wrap(const Variant& value) { return CopyValue(value, false); }
    static Variant Wrap(bool flag) { return flag; }
    template <class I>
    static Variant Wrap(const ComPtr<I>& object) {
        return object ? Variant(object) : Variant();
    }
    template <class Number>
    static Variant Wrap(const Number& number) {
        return static_cast<int32_t>(number);
    }

    static void Unwrap(Bstr& text, const Variant& value) { text = value.empty() ? Bstr() : Bstr(value.toString()); }
    static void Unwrap(Variant& field, const Variant& value) { field = CopyValue(value, false); }
    static void Unwrap(bool& flag, const Variant& value) { flag = value.toBool(); }
    template <class I>
    static void Unwrap(ComPtr<I>& object, const Variant& value) {
        if (!value.empty() && !value.object()) Raise(DISP_E_TYPEMISMATCH);
        object = Query<I>(value.object());
    }
    template <class Number>
    static void Unwrap(Number& number, const Variant& value) {
        number = static_cast<Number>(value.toLong());
    }

    void* field_;
    Variant (*get_)(const void*);
    void (*set_)(void*, const Variant&);
};

class DataObject : public CopyableObject {
public:
    using CopyableObject::CopyableObject;

protected:
    virtual std::vector<Member> members() = 0;

private:
    void copyInto(IUnknown* target, bool deep) final;
    bool hasSameValue(IUnknown* other) final;
    void save(const XmlElement& element, ISerializationContext* context) final;
    void load(const XmlElement& element, ISerializationContext* context) final;

    // Null unless the object is of this one's class.
    DataObject* peer(IUnknown* object) const;
};

// A data object whose interface begins with ICopyable, and one whose interface does not.
template <class I>
using CopyableData = CopyableImpl<I, DataObject>;
template <class I>
using PlainData = SerializableImpl<I, DataObject>;

// For a member that is never null to a caller: makes it when it is missing.
template <class I>
const ComPtr<I>& Ensure(ComPtr<I>& member, const Coclass<I>& coclass) {
    if (!member) member = Create(coclass);
    return member;
}

}  // namespace orvelline::engine
