// The one implementation of ICollection.
//
//     class Nodes final : public ObjectCollectionImpl<INodes> {
//         Nodes() : ObjectCollectionImpl(Serve<Nodes>(coclass::Nodes), u"Node") {}
//     };
#pragma once

#include <algorithm>
#include <new>
#include <stdexcept>
#include <vector>

#include "platform/Enumerator.h"
#include "support/CopyableObject.h"
#include "support/xml/ObjectElements.h"
#include "support/xml/PropertyElements.h"

namespace orvelline {

// All that does not depend on whether the items are objects or texts.
template <class I>
class CollectionImpl : public CopyableImpl<I>, private XmlCollectionAdaptor {
    using RawItem = typename I::ItemType;

public:
    using Item = Owned<RawItem>;

    // Each item is persisted in an element of that name.
    CollectionImpl(const ClassEntry& entry, StringView itemName) : CopyableImpl<I>(entry), itemName_(itemName) {}

    // Items may be null.
    const std::vector<Item>& items() const { return items_; }

    // The enumerator gets its own list of the items as they stand at the call, so adding or
    // removing items later does not disturb a walk in progress.
    HRESULT COMCALL get__NewEnum(IUnknown** enumerator) noexcept override {
        return Answer(enumerator, [&] {
            std::vector<Variant> snapshot;
            for (const Item& item : items_) snapshot.push_back(enumerated(item));
            return MakeEnumerator(std::move(snapshot));
        });
    }
    // The result is cleared before the index is tested, so a bad index does not leave the caller
    // with an old pointer.
    HRESULT COMCALL get_Item(int32_t index, RawItem* item) noexcept override {
        if (!item) return E_POINTER;
        *item = nullptr;
        return holds(index) ? Answer(item, items_[index]) : DISP_E_BADINDEX;
    }
    // Replaces an item in place and cannot append: with three items, index 3 is DISP_E_BADINDEX
    // here, while Insert takes it.
    HRESULT COMCALL put_Item(int32_t index, RawItem item) noexcept override {
        return holds(index) ? Store(items_[index], item) : DISP_E_BADINDEX;
    }
    HRESULT COMCALL get_Count(int32_t* count) noexcept override { return Answer(count, getCount()); }
    HRESULT COMCALL Add(RawItem item) noexcept override { return Insert(getCount(), item); }
    // Items behind the removed one move down by one, so a caller that removes while counting
    // upwards skips items. A bad index is E_INVALIDARG here and in Insert, but DISP_E_BADINDEX in
    // get_Item and put_Item.
    HRESULT COMCALL Remove(int32_t index) noexcept override {
        if (!holds(index)) return E_INVALIDARG;
        items_.erase(items_.begin() + index);
        return S_OK;
    }
    // The count itself is a valid index and means the end, which is how Add appends. With three
    // items, 0 to 3 are accepted and 4 is not.
    HRESULT COMCALL Insert(int32_t index, RawItem item) noexcept override {
        if (index < 0 || index > getCount()) return E_INVALIDARG;
        // The item is stored in a local first, so a failure there leaves the vector untouched.
        // Whatever the cause, that failure is reported as E_OUTOFMEMORY.
        Item kept;
        if (Failed(Store(kept, item))) return E_OUTOFMEMORY;
        return Grow([&] { items_.insert(items_.begin() + index, std::move(kept)); });
    }
    HRESULT COMCALL RemoveAll() noexcept override {
        clear();
        return S_OK;
    }
    // Only a hint for later growth: a negative capacity counts as 0, and reserve never shrinks the
    // vector or changes the count.
    HRESULT COMCALL EnsureCapacity(int32_t capacity) noexcept override {
        return Grow([&] { items_.reserve(static_cast<size_t>(std::max(capacity, 0))); });
    }
    // Gives the first match in order, by the areEqual of the derived class. The index is -1 before
    // the search starts, so it also holds when the search fails.
    HRESULT COMCALL FindIndexOf(RawItem item, int32_t* index) noexcept override {
        if (!index) return E_POINTER;
        *index = -1;
        return Boundary([&] {
            Item sought;
            CheckHR(Store(sought, item));
            *index = indexWhere([&](const Item& candidate) { return areEqual(sought, candidate); });
            // S_FALSE is a success code, so a caller that checks only for failure must still look
            // at the index.
            return *index < 0 ? S_FALSE : S_OK;
        });
    }

    // Built once for each interface, on the first call, and linked to the base class's table. The
    // qualified call to the base is needed: a plain one is virtual and would come back here while
    // the table is still being initialized.
    const DispatchTable& dispatchTable() const override {
        using namespace collection_dispid;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::get__NewEnum>(u"_NewEnum", kNewEnum),
                                             Property<&I::get_Item, &I::put_Item>(u"Item", kItem),
                                             Property<&I::get_Count>(u"Count", kCount),
                                             Method<&I::Add>(u"Add", kAdd),
                                             Method<&I::Remove>(u"Remove", kRemove),
                                             Method<&I::Insert>(u"Insert", kInsert),
                                             Method<&I::RemoveAll>(u"RemoveAll", kRemoveAll),
                                             Method<&I::EnsureCapacity>(u"EnsureCapacity", kEnsureCapacity),
                                             Method<&I::FindIndexOf>(u"FindIndexOf", kFindIndexOf),
                                         },
                                         &CopyableImpl<I>::dispatchTable()};
        return table;
    }

protected:
    // -1 when no item passes the test.
    template <class Test>
    int32_t indexWhere(Test test) const {
        const auto found = std::find_if(items_.begin(), items_.end(), test);
        return found == items_.end() ? -1 : static_cast<int32_t>(found - items_.begin());
    }

private:
    // These five are all that a derived class supplies. Everything above reaches an item's content
    // through them, and must allow for null items.
    virtual Item deepCopy(const Item& item) const = 0;
    virtual bool areEqual(const Item& a, const Item& b) const = 0;
    virtual Variant enumerated(const Item& item) const = 0;
    virtual void saveItem(const XmlElement& element, const Item& item, ISerializationContext* context) const = 0;
    virtual Item loadItem(const XmlElement& element, ISerializationContext* context) const = 0;

    bool holds(int32_t index) const { return index >= 0 && index < getCount(); }

    // A vector that cannot grow stays as it was.
    template <class Step>
    static HRESULT Grow(Step step) noexcept {
        // Exceptions may not leave a COM method. Both bad_alloc and the length_error of an
        // excessive reserve derive from std::exception and become E_OUTOFMEMORY.
        try {
            step();
            return S_OK;
        } catch (const std::exception&) {
            return E_OUTOFMEMORY;
        }
    }

    void copyInto(IUnknown* target, bool deep) override {
        const ComPtr<I> other = Query<I>(target);
        // The target may lie below one of the items, so it is emptied only when they have been copied.
        std::vector<Item> copies;
        // A shallow copy puts the same objects into both collections, so a change to one of them
        // shows in both. A deep copy goes through deepCopy for each item.
        for (const Item& item : items_) copies.push_back(deep ? deepCopy(item) : item);
        // The target is filled through its interface alone, so it need not be an instance of this
        // class.
        Call(other, &I::RemoveAll);
        if (!copies.empty()) Call(other, &I::EnsureCapacity, static_cast<int32_t>(copies.size()));
        for (const Item& item : copies) Call(other, &I::Add, item);
    }

    bool hasSameValue(IUnknown* object) override {
        const ComPtr<I> other = TryQuery<I>(object);
        // Comparing the counts first keeps each index in the loop below within the other
        // collection.
        if (!other || Get(other, &I::get_Count) != getCount()) return false;
        for (int32_t i = 0; i < getCount(); ++i) {
            // Items are compared position by position, so equal items in another order make the
            // collections unequal.
            if (!areEqual(items_[i], Get(other, &I::get_Item, i))) return false;
        }
        return true;
    }

    void save(const XmlElement& element, ISerializationContext* context) override {
        // Passes itself as the XmlCollectionAdaptor. That base is private, so the overrides of
        // getCount, clear, readItem and writeItem below are reached through the adaptor and are
        // not offered to users of the class.
        WriteCollection(element, u"", itemName_, *this, context);
    }
    void load(const XmlElement& element, ISerializationContext* context) override {
        ReadCollection(element, u"", itemName_, *this, context);
    }

    int32_t getCount() const final { return static_cast<int32_t>(items_.size()); }
    void clear() final { items_.clear(); }
    void readItem(const XmlElement& element, ISerializationContext* context) final {
        // The item is loaded before the vector is touched, so a failed load adds nothing. Unlike
        // Add, this lets an exception through to the code that is reading.
        items_.push_back(loadItem(element, context));
    }
    void writeItem(const XmlElement& element, ISerializationContext* context, int32_t index) const final {
        // The index comes from outside the class, and the vector's own subscript does not check
        // it.
        if (!holds(index)) Raise(E_UNEXPECTED);
        saveItem(element, items_[index], context);
    }

    std::vector<Item> items_;
    StringView itemName_;
};

// A collection of objects whose interface begins with ICopyable.
template <class I>
class ObjectCollectionImpl : public CollectionImpl<I> {
    using Element = std::remove_pointer_t<typename I::ItemType>;

public:
    using CollectionImpl<I>::CollectionImpl;
    using Item = ComPtr<Element>;

private:
    // A null item stays null. Item must be the same type as the base's Owned<RawItem>, or these
    // overrides would not compile.
    Item deepCopy(const Item& item) const override { return item ? Get(item, &Element::Clone, true) : nullptr; }
    bool areEqual(const Item& a, const Item& b) const override { return AreEqual(a, b); }
    Variant enumerated(const Item& item) const override { return TryQuery<IDispatch>(item); }
    void saveItem(const XmlElement& element, const Item& item, ISerializationContext* context) const override {
        // The temporary pointer from Query lives until the end of the statement, which keeps the
        // raw pointer valid during the call.
        WriteObjectProperty(element, Query<IXmlSerializable>(item).get(), context);
    }
    Item loadItem(const XmlElement& element, ISerializationContext* context) const override {
        return Query<Element>(ReadObjectProperty(element, nullptr, context));
    }
};

}  // namespace orvelline
