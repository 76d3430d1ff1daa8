/*
 * Keeps values of mixed types under text keys for COM callers, and copies, compares and persists
 * them. Values enter through put, which files them in one sorted map; the typed getters take them
 * out through read, which insists on the stored type, while getVariant returns whatever is there.
 * Copying and comparing reach the other bag through its interface, so they do not depend on how
 * that bag is built.
 */
#include "contracts/PropertyBag.h"

#include <map>

#include "engine/data/DataClasses.h"
#include "engine/data/StoredValue.h"
#include "support/ObjectCollection.h"

namespace orvelline::engine {
namespace {

constexpr StringView kEntryElement = u"Entry";
constexpr StringView kKeyAttribute = u"Key";

class PropertyBag final : public CopyableImpl<IPropertyBag> {
public:
    PropertyBag() : CopyableImpl(Serve<PropertyBag>(coclass::PropertyBag)) {}

    HRESULT COMCALL matches(IPropertyBag* other, VARIANT_BOOL* matching) noexcept override {
        // The test runs one way: {a=1} matches {a=1, b=2}, but not the reverse, and an empty bag
        // matches every bag.
        return Answer(matching, [&] {
            if (!other) Raise(E_POINTER);
            return isPartOf(*other);
        });
    }
    HRESULT COMCALL getCount(int32_t* count) noexcept override { return Answer(count, entries_.size()); }
    HRESULT COMCALL remove(const char16_t* key) noexcept override {
        if (const auto found = entries_.find(ViewOf(key)); found != entries_.end()) entries_.erase(found);
        return S_OK;
    }
    HRESULT COMCALL removeAll() noexcept override {
        entries_.clear();
        return S_OK;
    }

    HRESULT COMCALL putBoolean(const char16_t* key, VARIANT_BOOL value) noexcept override {
        return Boundary([&] { put(key, value != 0); });
    }
    HRESULT COMCALL getBoolean(const char16_t* key, VARIANT_BOOL* value) noexcept override {
        return Answer(value, [&] { return read(key, VT_BOOL).boolVal; });
    }
    HRESULT COMCALL putLong(const char16_t* key, int32_t value) noexcept override {
        return Boundary([&] { put(key, value); });
    }
    HRESULT COMCALL getLong(const char16_t* key, int32_t* value) noexcept override {
        return Answer(value, [&] { return read(key, VT_I4).lVal; });
    }
    HRESULT COMCALL putDouble(const char16_t* key, double value) noexcept override {
        return Boundary([&] { put(key, value); });
    }
    HRESULT COMCALL getDouble(const char16_t* key, double* value) noexcept override {
        return Answer(value, [&] { return read(key, VT_R8).dblVal; });
    }
    HRESULT COMCALL putString(const char16_t* key, BSTR value) noexcept override {
        return Boundary([&] { put(key, Bstr::Copy(value)); });
    }
    HRESULT COMCALL getString(const char16_t* key, BSTR* value) noexcept override {
        // read only lends the text, and a later put or remove may free it, so the caller gets a
        // BSTR of its own.
        return Answer(value, [&] { return Bstr::Copy(read(key, VT_BSTR).bstrVal); });
    }
    HRESULT COMCALL putObject(const char16_t* key, IUnknown* object) noexcept override {
        return Boundary([&] { put(key, object); });
    }
    HRESULT COMCALL getObject(const char16_t* key, IUnknown** object) noexcept override {
        return Answer(object, [&] { return read(key, VT_UNKNOWN).punkVal; });
    }
    HRESULT COMCALL putVariant(const char16_t* key, VARIANT value) noexcept override {
        return Boundary([&] { put(key, ToStoredValue(value)); });
    }
    HRESULT COMCALL getVariant(const char16_t* key, VARIANT* value) noexcept override {
        return Answer(value, [&] {
            // No type check here. An absent key gives an empty value just like an entry stored
            // empty; containsKey tells the two apart.
            const auto found = entries_.find(ViewOf(key));
            return found == entries_.end() ? Variant() : CopyValue(found->second, false);
        });
    }

    HRESULT COMCALL containsKey(const char16_t* key, VARIANT_BOOL* contained) noexcept override {
        return Answer(contained, entries_.contains(ViewOf(key)));
    }
    HRESULT COMCALL getKey(int32_t index, BSTR* key) noexcept override {
        return Answer(key, [&] {
            // Keys are numbered from 0 in sorted order, so adding or removing an entry can shift
            // the index of others.
            if (index < 0 || static_cast<size_t>(index) >= entries_.size()) Raise(DISP_E_BADINDEX);
            return std::next(entries_.begin(), index)->first;
        });
    }

    const DispatchTable& dispatchTable() const override {
        using namespace collection_dispid;
        // Built once, on the first call. Add runs the same putVariant as setting Item, so adding a
        // key that exists replaces its value instead of failing.
        static const DispatchTable table{
            IPropertyBag::iid,
            {
                Property<&IPropertyBag::getVariant, &IPropertyBag::putVariant>(u"Item", kItem),
                Property<&IPropertyBag::getCount>(u"Count", kCount),
                Method<&IPropertyBag::putVariant>(u"Add", kAdd),
                Method<&IPropertyBag::remove>(u"Remove", kRemove),
                Method<&IPropertyBag::removeAll>(u"RemoveAll", kRemoveAll),
                Method<&IPropertyBag::containsKey>(u"Contains", 1),
            },
            &CopyableImpl::dispatchTable()};
        return table;
    }

private:
    // A null object is kept as the empty value, which is how it comes back from XML.
    void put(const char16_t* key, Variant value) {
        const bool isObject = value.type() == VT_UNKNOWN || value.type() == VT_DISPATCH;
        entries_[String(ViewOf(key))] = isObject && !value.object() ? Variant() : std::move(value);
    }

    // All zero for an absent or empty entry. The bag still owns what the result points to.
    VARIANT read(const char16_t* key, VARTYPE kind) const {
        const auto found = entries_.find(ViewOf(key));
        // Tested before the type, so a key that was given a null object reads as 0 through getLong
        // rather than raising a mismatch.
        if (found == entries_.end() || found->second.empty()) return {};
        const VARIANT& value = found->second.get();
        // VT_DISPATCH passes as VT_UNKNOWN because IDispatch derives from IUnknown and both
        // pointers share one union slot. Numbers are not converted: after putLong with 5,
        // getDouble raises the error, whereas a VT_I2 of 5 given to putVariant is kept as a long
        // and getLong returns it.
        if ((value.vt == VT_DISPATCH ? VT_UNKNOWN : value.vt) != kind) {
            RaiseComposedError(DISP_E_TYPEMISMATCH, u"The entry \"" + found->first + u"\" is of another kind.");
        }
        return value;
    }

    bool isPartOf(IPropertyBag& other) const {
        // containsKey is asked first because getVariant alone cannot tell a missing key from one
        // that holds an empty value.
        return std::all_of(entries_.begin(), entries_.end(), [&](const auto& entry) {
            return Get(other, &IPropertyBag::containsKey, entry.first) &&
                   AreEqualValues(entry.second, Get(other, &IPropertyBag::getVariant, entry.first));
        });
    }

    void copyInto(IUnknown* target, bool deep) override {
        Entries copies;
        // The copies are complete before the target is emptied, so a clone that fails leaves the
        // target as it was, and a bag copied onto itself keeps its entries.
        for (const auto& [key, value] : entries_) copies.emplace(key, CopyValue(value, deep));
        const auto other = Query<IPropertyBag>(target);
        Call(other, &IPropertyBag::removeAll);
        for (const auto& [key, value] : copies) Call(other, &IPropertyBag::putVariant, key, value);
    }

    bool hasSameValue(IUnknown* object) override {
        const auto other = TryQuery<IPropertyBag>(object);
        // Keys are unique, so equal counts plus the one-way test make the bags equal in both
        // directions.
        return other && static_cast<size_t>(Get(other, &IPropertyBag::getCount)) == entries_.size() && isPartOf(*other);
    }

    void save(const XmlElement& element, ISerializationContext* context) override {
        for (const auto& [key, value] : entries_) {
            const XmlElement entry = element.appendChild(kEntryElement);
            entry.setAttribute(kKeyAttribute, ProtectText(key));
            SaveValue(entry, value, context);
        }
    }

    void load(const XmlElement& element, ISerializationContext* context) override {
        entries_.clear();
        // A repeated key keeps its last value. An error partway leaves the bag with the entries
        // read so far, as the old ones are already gone.
        for (XmlElement entry = element.firstChild(); entry; entry = entry.nextSibling()) {
            const std::optional<String> key = entry.attribute(kKeyAttribute);
            if (!key) RaiseComposedError(E_INVALIDARG, u"An entry of a property bag has no key.");
            entries_[RestoreText(*key)] = LoadValue(entry, context);
        }
    }

    using Entries = std::map<String, Variant, std::less<>>;
    // std::less<> lets find and contains take a view of the caller's key without building a
    // String.
    Entries entries_;
};

class PropertyBags final : public ObjectCollectionImpl<IPropertyBags> {
public:
    PropertyBags() : ObjectCollectionImpl(Serve<PropertyBags>(coclass::PropertyBags), u"PropertyBag") {}
};

}  // namespace

std::vector<ClassEntry> BagClasses() {
    return {Serve<PropertyBag>(coclass::PropertyBag), Serve<PropertyBags>(coclass::PropertyBags)};
}

}  // namespace orvelline::engine
