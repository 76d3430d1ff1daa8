// The base of objects that are copied, compared by value and persisted.
//
//     class Node final : public CopyableImpl<INode> {
//         Node() : CopyableImpl(Serve<Node>(coclass::Node)) {}
//         ... copyInto, hasSameValue, save, load, and a dispatch table that extends CopyableImpl::dispatchTable()
//     };
#pragma once

#include "contracts/Collection.h"
#include "platform/Dispatch.h"
#include "support/ComCall.h"
#include "support/xml/SerializableObject.h"

namespace orvelline {

class CopyableObject : public SerializableObject {
public:
    using SerializableObject::SerializableObject;

    ComPtr<IUnknown> clone(bool deep);
    // For both, a null object raises E_POINTER.
    void copyTo(IUnknown* target, bool deep);
    bool equals(IUnknown* other);

protected:
    // The other object is neither null nor this one, and the depth of the walk is bounded.
    virtual void copyInto(IUnknown* target, bool deep) = 0;
    virtual bool hasSameValue(IUnknown* other) = 0;
};

// Gives a CopyableObject the interface I, which begins with ICopyable.
template <class I, class Base = CopyableObject>
class CopyableImpl : public SerializableImpl<I, Base> {
    using Copy = typename I::CopyType;

public:
    using SerializableImpl<I, Base>::SerializableImpl;

    HRESULT COMCALL Clone(VARIANT_BOOL deep, Copy** copy) noexcept override {
        return Answer(copy, [&] { return Query<Copy>(this->clone(deep)); });
    }
    HRESULT COMCALL CopyTo(Copy* target, VARIANT_BOOL deep) noexcept override {
        return Boundary([&] { this->copyTo(target, deep); });
    }
    HRESULT COMCALL Equals(Copy* other, typename I::TruthType* equal) noexcept override {
        return Answer(equal, [&] { return ToVariantBool(this->equals(other)); });
    }
    HRESULT COMCALL get_ClassName(BSTR* name) noexcept override { return this->GetClassName(name); }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{I::iid,
                                         {
                                             Method<&I::Clone>(u"Clone", collection_dispid::kClone),
                                             Method<&I::CopyTo>(u"CopyTo", collection_dispid::kCopyTo),
                                             Method<&I::Equals>(u"Equals", collection_dispid::kEquals),
                                             Property<&I::get_ClassName>(u"ClassName", collection_dispid::kClassName),
                                         }};
        return table;
    }
};

// Whether two objects of a copyable interface are both null, the same, or equal in the eyes of the first.
template <class I>
bool AreEqual(const ComPtr<I>& a, const ComPtr<I>& b) {
    return IsSameObject(a, b) || (a && b && Get(a, &I::Equals, b));
}

}  // namespace orvelline
