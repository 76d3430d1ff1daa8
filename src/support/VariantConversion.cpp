#include "support/VariantConversion.h"

#include <vector>

#include "support/ComCall.h"

namespace orvelline {

Variant ChangeVariantType(const Variant& value, VARTYPE type, LCID lcid, SourceLine where) {
    if (value.type() == type) return value;
    Variant converted;
    const HRESULT hr = VariantChangeTypeEx(converted.put(), &value.get(), lcid, 0, type);
    if (Failed(hr)) Raise(hr, where);
    return converted;
}

Variant CollectionToLongArray(INumberList* collection) {
    const int32_t count = collection ? Get(collection, &INumberList::get_Count) : 0;
    if (count < 1) return {};
    std::vector<int32_t> numbers;
    for (int32_t index = 0; index < count; ++index) {
        numbers.push_back(ChangeVariantType(Get(collection, &INumberList::get_Item, index), VT_I4).toLong());
    }
    return SafeArray::OfLongs(numbers);
}

}  // namespace orvelline
