// VariantChangeTypeEx.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "platform/ComError.h"
#include "platform/Variant.h"
#include "platform/posix/Locale.h"

namespace orvelline {
namespace {

using posix::Locale;
// Wide enough for every 64-bit integer.
using Number = long double;

constexpr uint16_t kNoValueProperty = 0x01;
// Either bit is enough for TextOf to write a word.
constexpr uint16_t kBooleansAsWords = 0x02 | 0x10;
// A VT_CY is a whole number of ten-thousandths: 12.34 is held as 123400.
constexpr Number kCurrencyScale = 10000;

[[noreturn]] void Fail(HRESULT hr) { throw _com_error(hr); }

template <class T>
T Load(const VARIANT& value) {
    // Members of a union share their address, so copying from llVal reads whichever integer member
    // is in use.
    T number;
    std::memcpy(&number, &value.llVal, sizeof number);
    return number;
}

// The caller must pass a T that matches the type, since nothing here checks it.
template <class T>
Variant Store(VARTYPE type, T number) {
    Variant result;
    VARIANT* value = result.put();
    value->vt = type;
    std::memcpy(&value->llVal, &number, sizeof number);
    return result;
}

// Calls `use` with a zero of the C++ type behind an integer type.
template <class Use>
auto WithIntegerType(VARTYPE type, Use use) {
    // The zero only carries its type, which the callers take with decltype. Convert relies on the
    // default case to reject types that it does not handle itself.
    switch (type) {
        case VT_I1: return use(int8_t{});
        case VT_UI1: return use(uint8_t{});
        case VT_I2: return use(int16_t{});
        case VT_UI2: return use(uint16_t{});
        case VT_I4:
        case VT_INT: return use(int32_t{});
        case VT_UI4:
        case VT_UINT: return use(uint32_t{});
        case VT_I8: return use(int64_t{});
        case VT_UI8: return use(uint64_t{});
        default: Fail(DISP_E_TYPEMISMATCH);
    }
}

// A half goes to the even neighbour.
template <class T>
T Round(Number number) {
    const Number rounded = std::nearbyint(number);
    // The range is checked after rounding: for int8_t, 127.4 becomes 127 and fits, but 127.5
    // becomes 128 and overflows. A NaN fails both comparisons and so counts as an overflow.
    if (rounded >= std::numeric_limits<T>::min() && rounded <= std::numeric_limits<T>::max()) {
        return static_cast<T>(rounded);
    }
    Fail(DISP_E_OVERFLOW);
}

template <class Real>
Number ParseNumber(StringView text, const Locale& locale) {
    const std::optional<std::string> digits = posix::NormalizeNumber(text, locale);
    if (!digits) Fail(DISP_E_TYPEMISMATCH);
    Real number = 0;
    const std::errc error = std::from_chars(digits->data(), digits->data() + digits->size(), number).ec;
    // from_chars gives the same error for numbers too large and too small, and leaves the variable
    // alone. A negative exponent tells the small ones, which thus come out as 0.
    const bool tiny = digits->find("e-") != std::string::npos;
    if (error != std::errc() && !tiny) Fail(DISP_E_OVERFLOW);
    return number;
}

Number NumberOf(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY: return 0;
        // True counts as -1, the value of VARIANT_TRUE, and not as 1.
        case VT_BOOL: return value.boolVal;
        case VT_R4: return value.fltVal;
        case VT_R8:
        case VT_DATE: return value.dblVal;
        case VT_CY: return value.cyVal.int64 / kCurrencyScale;
        default: return WithIntegerType(value.vt, [&](auto zero) -> Number { return Load<decltype(zero)>(value); });
    }
}

Variant FromNumber(Number number, VARTYPE type) {
    switch (type) {
        case VT_BOOL: return number != 0;
        case VT_R4:
            // This comes before the cast, which is undefined for a finite number beyond the range
            // of float.
            if (std::abs(number) > FLT_MAX) Fail(DISP_E_OVERFLOW);
            return Store(type, static_cast<float>(number));
        case VT_R8: return static_cast<double>(number);
        // Rounding happens at the fourth decimal: 1.23456 scales to 12345.6 and is stored as
        // 12346, which is 1.2346.
        case VT_CY: return Store(type, Round<int64_t>(number * kCurrencyScale));
        case VT_DATE:
            // The calendar time itself is not used; the call only tells whether the number is a
            // date at all.
            if (!FromOleDate(static_cast<DATE>(number))) Fail(DISP_E_OVERFLOW);
            return Variant::Date(static_cast<DATE>(number));
        default: return WithIntegerType(type, [&](auto zero) { return Store(type, Round<decltype(zero)>(number)); });
    }
}

Variant FromText(StringView text, VARTYPE type, const Locale& locale) {
    // A BSTR can contain zero characters, and the text counts up to the first. Without one, find
    // returns npos and substr keeps everything.
    text = text.substr(0, text.find(u'\0'));
    if (type == VT_DATE) {
        const std::optional<DATE> date = posix::ParseDate(text, locale);
        if (!date) Fail(DISP_E_TYPEMISMATCH);
        return Variant::Date(*date);
    }
    // The plain words match in any case, the forms with # only as written. Other text must be a
    // number, which is true unless it is zero.
    if (type == VT_BOOL && (EqualsIgnoreCase(text, u"true") || text == u"#TRUE#")) return true;
    if (type == VT_BOOL && (EqualsIgnoreCase(text, u"false") || text == u"#FALSE#")) return false;
    // A double has 53 bits of precision, so 9007199254740993 would turn into 9007199254740992.
    // These three types are therefore read as Number.
    const bool needsAllBits = type == VT_I8 || type == VT_UI8 || type == VT_CY;
    return FromNumber(needsAllBits ? ParseNumber<Number>(text, locale) : ParseNumber<double>(text, locale), type);
}

String TextOf(const VARIANT& value, uint16_t flags, const Locale& locale) {
    switch (value.vt) {
        case VT_EMPTY: return {};
        case VT_BOOL:
            if (flags & kBooleansAsWords) return value.boolVal ? u"True" : u"False";
            // Without such a flag, the text is the number, -1 or 0.
            return ToString(value.boolVal);
        case VT_R4: return posix::FormatReal(value.fltVal, 7, locale);
        case VT_R8: return posix::FormatReal(value.dblVal, 15, locale);
        case VT_CY: return posix::FormatCurrency(value.cyVal, locale);
        case VT_DATE:
            if (const auto time = FromOleDate(value.date)) return posix::FormatDate(*time, locale);
            Fail(E_INVALIDARG);
        default:
            // to_string has no overload for the 8-bit types and takes them as int, so 65 gives
            // "65" and not a letter.
            return WithIntegerType(value.vt,
                                   [&](auto zero) { return FromUtf8(std::to_string(Load<decltype(zero)>(value))); });
    }
}

template <class I>
Variant OtherInterface(IUnknown* object) {
    const ComPtr<I> other = TryQuery<I>(object);
    // A null object stays null under the new type; only a real object can lack the interface.
    if (object && !other) Fail(E_NOINTERFACE);
    return other;
}

// An object's value may be an object again, but a ring of them must end.
Variant DefaultValue(Variant value, LCID lcid) {
    constexpr int kDeepest = 8;
    for (int depth = 0; value.type() == VT_DISPATCH; ++depth) {
        if (!value.object()) Fail(DISP_E_BADVARTYPE);
        DISPPARAMS none{};
        Variant inner;
        // Depths 0 to 7 each make a call, so a value that is still an object after eight calls is
        // refused.
        if (depth == kDeepest) Fail(DISP_E_TYPEMISMATCH);
        const HRESULT hr = value.get().pdispVal->Invoke(DISPID_VALUE, GUID_NULL, lcid, DISPATCH_PROPERTYGET, &none,
                                                        inner.put(), nullptr, nullptr);
        if (Failed(hr)) Fail(IsBreakdown(hr) ? hr : DISP_E_TYPEMISMATCH);
        // The copy is complete before the assignment releases the old object, to which the inner
        // value may still refer.
        value = Variant::Dereference(inner.get());
    }
    return value;
}

Variant Convert(Variant source, LCID lcid, uint16_t flags, VARTYPE type) {
    // This stands ahead of the checks below, so that even a null, an error or an array converts to
    // its own type.
    if (source.type() == type) return source;
    if (type == VT_UNKNOWN && source.type() == VT_DISPATCH) return OtherInterface<IUnknown>(source.object());
    if (type == VT_DISPATCH && source.type() == VT_UNKNOWN) return OtherInterface<IDispatch>(source.object());
    if (source.type() == VT_NULL || source.type() == VT_ERROR || source.type() & VT_ARRAY) Fail(DISP_E_TYPEMISMATCH);
    if (type == VT_EMPTY) return {};
    if (type == VT_NULL) return Variant::Null();
    if (source.type() == VT_DISPATCH && !(flags & kNoValueProperty)) {
        // DefaultValue does not return a VT_DISPATCH, so this recurs once at most. Starting over
        // puts the new value through the checks above: it may already have the wanted type, or be
        // a null.
        return Convert(DefaultValue(std::move(source), lcid), lcid, flags, type);
    }

    const VARIANT& value = source.get();
    const Locale& locale = posix::FindLocale(lcid);
    if (type == VT_BSTR) return TextOf(value, flags, locale);
    if (value.vt == VT_BSTR) return FromText(BstrView(value.bstrVal), type, locale);
    return FromNumber(NumberOf(value), type);
}

}  // namespace

// The conversion works on a copy and is finished before the target is cleared. So target and
// source may be the same VARIANT, and a failed conversion leaves the target as it was.
HRESULT VariantChangeTypeEx(VARIANT* target, const VARIANT* source, LCID lcid, uint16_t flags, VARTYPE type) {
    if (!target || !source) return E_INVALIDARG;
    try {
        Variant result = Convert(Variant::Dereference(*source), lcid, flags, type);
        const HRESULT hr = VariantClear(target);
        if (Succeeded(hr)) *target = result.detach();
        return hr;
    } catch (const _com_error& error) {
        return error.Error();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace orvelline
