#include "support/VariantConversion.h"

#include <vector>

#include "support/ComCall.h"

namespace orvelline {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether each separator between digits before the decimal point is followed by three digits and no more. The
// system's conversion takes a separator of groups anywhere, and would read "1494.5" as 14945 where a comma is the
// decimal point.
bool PartsGroupsOfThree(StringView text, char16_t decimalPoint) {
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == decimalPoint || c == u'e' || c == u'E') return true;
        if (IsDigit(c) || !IsDigit(text[i - 1]) || !IsDigit(text[i + 1])) continue;
        size_t digits = 0;
        while (i + 1 + digits < text.size() && IsDigit(text[i + 1 + digits])) ++digits;
        if (digits != 3) return false;
    }
    return true;
}

}  // namespace

Variant ChangeVariantType(const Variant& value, VARTYPE type, LCID lcid, SourceLine where) {
    if (value.type() == type) return value;
    Variant converted;
    const HRESULT hr = VariantChangeTypeEx(converted.put(), &value.get(), lcid, 0, type);
    if (Failed(hr)) Raise(hr, where);
    return converted;
}

double ReadTypedNumber(StringView text, LCID lcid, SourceLine where) {
    const String half = ChangeVariantType(Variant(0.5), VT_BSTR, lcid, where).toString(lcid);
    const char16_t decimalPoint = half.size() > 1 ? half[1] : u'.';
    if (!PartsGroupsOfThree(text, decimalPoint)) Raise(DISP_E_TYPEMISMATCH, where);
    return ChangeVariantType(Variant(text), VT_R8, lcid, where).toDouble();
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
