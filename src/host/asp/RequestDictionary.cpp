/*
 * Groups fields by case-folded name and answers lookups by name or by position from one. Names and
 * value lists are parallel vectors in the order of first appearance, and the map leads from a
 * folded name to its place in both. A lookup hands the page a list object of its own, which reads
 * as joined text when no index is given.
 */
#include "host/asp/RequestDictionary.h"

#include "platform/Dispatch.h"
#include "platform/Enumerator.h"
#include "support/Boundary.h"
#include "support/StringHelpers.h"

namespace orvelline::host {
namespace {

// Automation passes an omitted optional argument as a VT_ERROR value.
bool IsLeftOut(const VARIANT& argument) { return argument.vt == VT_ERROR; }

// Turns a position from one into an offset from zero: of 3 entries, 1 gives 0 and 3 gives 2, while
// 0 and 4 raise. The test against 1 comes first, so a negative number is never cast to an unsigned
// one.
size_t PositionOf(const VARIANT& index, size_t count) {
    const int32_t number = Variant::Dereference(index).toLong();
    if (number < 1 || static_cast<size_t>(number) > count) RaiseComposedError(DISP_E_BADINDEX, u"Index out of range");
    return static_cast<size_t>(number) - 1;
}

ComPtr<IUnknown> Enumerate(const std::vector<String>& texts) { return MakeEnumerator({texts.begin(), texts.end()}); }

// Owns a copy of the values, so a page may keep the list after the dictionary is gone.
class StringList final : public ComObject<IStringList> {
public:
    explicit StringList(std::vector<String> values) : values_(std::move(values)) {}

    HRESULT COMCALL get_Item(VARIANT index, VARIANT* value) noexcept override {
        return Answer(value, [&] { return IsLeftOut(index) ? joined() : values_[PositionOf(index, values_.size())]; });
    }
    HRESULT COMCALL get_Count(int32_t* count) noexcept override { return Answer(count, values_.size()); }
    HRESULT COMCALL get__NewEnum(IUnknown** enumerator) noexcept override {
        return Answer(enumerator, [&] { return Enumerate(values_); });
    }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{IStringList::iid,
                                         {
                                             Property<&IStringList::get_Item>(u"Item", DISPID_VALUE),
                                             Property<&IStringList::get_Count>(u"Count", 1),
                                             Property<&IStringList::get__NewEnum>(u"_NewEnum", DISPID_NEWENUM),
                                         }};
        return table;
    }

private:
    // No values give a default Variant and not an empty string, which lets a page tell a missing
    // field from one sent blank, as in "a=".
    Variant joined() const { return values_.empty() ? Variant() : JoinText(values_, u", "); }

    std::vector<String> values_;
};

}  // namespace

RequestDictionary::RequestDictionary(std::vector<FormField> fields, std::string encoded)
    : encoded_(std::move(encoded)) {
    for (FormField& field : fields) {
        // The current size is the index that a new name is about to get. "a=1&B=2&A=3" leaves the
        // names "a" and "B" with the values {1, 3} and {2}: the first spelling is kept, and the
        // later "A" joins it.
        const auto [entry, isNew] = positions_.try_emplace(FoldCase(field.name), names_.size());
        if (isNew) {
            names_.push_back(std::move(field.name));
            values_.emplace_back();
        }
        values_[entry->second].push_back(std::move(field.value));
    }
}

// An unknown name gives an empty list, so a page can ask for an optional field without handling an
// error.
ComPtr<IStringList> RequestDictionary::valuesOf(StringView name) const {
    const auto entry = positions_.find(FoldCase(name));
    return Make<StringList>(entry == positions_.end() ? std::vector<String>() : values_[entry->second]);
}

HRESULT COMCALL RequestDictionary::get_Item(VARIANT nameOrIndex, VARIANT* item) noexcept {
    return Answer(item, [&]() -> Variant {
        if (IsLeftOut(nameOrIndex)) return DecodeBytes(encoded_);
        const Variant key = Variant::Dereference(nameOrIndex);
        // Text is always a name, even when it looks like a number: "2" seeks a field called 2,
        // while the number 2 takes the second name. An object is looked up by its text.
        if (key.type() == VT_BSTR || key.type() == VT_DISPATCH) return valuesOf(key.toString());
        return valuesOf(names_[PositionOf(nameOrIndex, names_.size())]);
    });
}

HRESULT COMCALL RequestDictionary::get__NewEnum(IUnknown** enumerator) noexcept {
    // A loop over the collection yields names, and the values are then fetched by Item.
    return Answer(enumerator, [&] { return Enumerate(names_); });
}

HRESULT COMCALL RequestDictionary::get_Count(int32_t* count) noexcept { return Answer(count, names_.size()); }

HRESULT COMCALL RequestDictionary::get_Key(VARIANT index, VARIANT* name) noexcept {
    return Answer(name, [&] { return names_[PositionOf(index, names_.size())]; });
}

const DispatchTable& RequestDictionary::dispatchTable() const {
    using I = IRequestDictionary;
    static const DispatchTable table{I::iid,
                                     {
                                         Property<&I::get_Item>(u"Item", DISPID_VALUE),
                                         Property<&I::get__NewEnum>(u"_NewEnum", DISPID_NEWENUM),
                                         Property<&I::get_Count>(u"Count", 1),
                                         Property<&I::get_Key>(u"Key", 2),
                                     }};
    return table;
}

}  // namespace orvelline::host
