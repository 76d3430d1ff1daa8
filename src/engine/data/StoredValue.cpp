/*
 * Reduces values to a small set of types, then copies, compares and carries them through XML so
 * that they come back as they went in. Text passes through ProtectText on the way out and
 * RestoreText on the way in. Doubles are written and re-read digit by digit here, and the
 * remaining types are left to the variant property helpers.
 */
#include "engine/data/StoredValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "support/CopyableObject.h"
#include "support/StringHelpers.h"
#include "support/xml/PropertyElements.h"
#include "support/xml/Vocabulary.h"

namespace orvelline::engine {
namespace {

constexpr StringView kNilAttribute = u"xsi:nil";
constexpr char16_t kEscape = u'\\';
// A DATE counts days, so half a second is about 0.0000058.
constexpr double kHalfSecond = 0.5 / (24 * 60 * 60);

bool IsNumber(const Variant& value) { return value.type() == VT_I4 || value.type() == VT_R8 || value.type() == VT_CY; }

bool IsNullText(const VARIANT& value) { return value.vt == VT_BSTR && !value.bstrVal; }

bool StartsWithSurrogatePair(StringView text) {
    // The mask drops the low ten bits: D83D gives D800 and DE00 gives DC00, so these two form a
    // pair.
    return text.size() >= 2 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
}

// Also true for both halves of a valid pair; ProtectText lets those through afterwards.
bool NeedsEscape(char16_t c) { return c < u' ' || c == kEscape || (c & 0xF800) == 0xD800 || c >= 0xFFFE; }

}  // namespace

Variant ToStoredValue(const VARIANT& given) {
    if (IsNullText(given)) return Bstr();
    Variant value = Variant::Dereference(given);
    switch (value.type()) {
        case VT_BOOL: return value.get().boolVal != 0;
        case VT_I1:
        case VT_UI1:
        case VT_I2:
        case VT_UI2:
        case VT_INT: return value.toLong();
        case VT_R4:
        // An unsigned 32-bit number can exceed a long, as 4000000000 does, while a double holds it
        // exactly.
        case VT_UI4:
        case VT_UINT:
        case VT_I8:
        case VT_UI8:
        case VT_DECIMAL: return value.toDouble();
        default: return value;
    }
}

Variant CopyValue(const Variant& value, bool deep) {
    if (IsNullText(value.get())) return Bstr();
    CopyableObject* object = deep ? Native<CopyableObject>(value.object()) : nullptr;
    return object ? Variant(object->clone(true)) : value;
}

bool AreEqualValues(const Variant& a, const Variant& b) {
    // Only mixed types go through double, so two amounts are compared as integers below, without
    // rounding.
    if (IsNumber(a) && IsNumber(b) && a.type() != b.type()) return a.toDouble() == b.toDouble();
    if (a.object() || b.object()) {
        CopyableObject* object = Native<CopyableObject>(a.object());
        return object && b.object() ? object->equals(b.object()) : IsSameObject(a.object(), b.object());
    }
    if (a.type() != b.type()) return false;
    const VARIANT &x = a.get(), &y = b.get();
    switch (a.type()) {
        case VT_EMPTY:
        case VT_NULL:
        // For the object types this is reached only with two null objects, as real ones were
        // settled above.
        case VT_UNKNOWN:
        case VT_DISPATCH: return true;
        case VT_BSTR: return BstrView(x.bstrVal) == BstrView(y.bstrVal);
        case VT_BOOL: return x.boolVal == y.boolVal;
        case VT_I4: return x.lVal == y.lVal;
        case VT_R8: return x.dblVal == y.dblVal;
        case VT_CY: return x.cyVal.int64 == y.cyVal.int64;
        // Dates 0.4 seconds apart count as equal, dates 0.6 seconds apart do not.
        case VT_DATE: return std::abs(x.date - y.date) <= kHalfSecond;
        // Types without a rule, such as arrays, are unequal even to themselves.
        default: return false;
    }
}

void SaveValue(const XmlElement& element, const Variant& value, ISerializationContext* context) {
    if (IsNullText(value.get())) {
        element.setAttribute(kNilAttribute, u"true");
    } else if (value.type() == VT_BSTR) {
        WriteVariantProperty(element, ProtectText(BstrView(value.get().bstrVal)), context);
    } else if (value.type() == VT_R8) {
        // The standard conversion keeps only fifteen digits.
        if (!std::isfinite(value.get().dblVal)) Raise(DISP_E_OVERFLOW);
        // The shortest exact form of a double takes at most 24 characters, so the conversion
        // cannot run out of room. The sum of 0.1 and 0.2 becomes 0.30000000000000004.
        char digits[32];
        const char* end = std::to_chars(std::begin(digits), std::end(digits), value.get().dblVal).ptr;
        element.setAttribute(xml_vocabulary::kVariantTypeAttribute, u"Double");
        element.appendText(String(std::cbegin(digits), end));
    } else {
        WriteVariantProperty(element, value, context);
    }
}

Variant LoadValue(const XmlElement& element, ISerializationContext* context) {
    if (element.attribute(kNilAttribute)) return Bstr();
    Variant value = ReadVariantProperty(element, nullptr, context);
    if (value.type() == VT_R8) {
        // The system's conversion may miss the last digit.
        const std::string digits = ToUtf8(element.leadingText().value_or(u""));
        double exact = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exact);
        // Text that is not consumed to its end, such as a number with a trailing space, keeps the
        // system's value.
        if (error == std::errc() && end == digits.data() + digits.size()) return exact;
    }
    if (value.type() != VT_BSTR) return value;
    return RestoreText(BstrView(value.get().bstrVal));
}

String ProtectText(StringView text) {
    String safe;
    safe.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (!NeedsEscape(text[i])) {
            safe += text[i];
        } else if (StartsWithSurrogatePair(text.substr(i))) {
            // i++ steps over the first half of the pair and the loop's ++i over the second.
            safe += text.substr(i++, 2);
        } else {
            safe += kEscape + ToHex(text[i], 4);
        }
    }
    return safe;
}

String RestoreText(StringView text) {
    String plain;
    // Each pass removes the text before the backslash plus five characters, so a restored
    // backslash is not scanned again: \005C0009 becomes \0009 and not a tab.
    for (size_t escape; (escape = text.find(kEscape)) != StringView::npos; text.remove_prefix(escape + 5)) {
        const StringView digits = text.substr(escape + 1, 4);
        // The test is whether a digit has a value, so 0 passes. A bare backslash, as in C:\temp,
        // raises the error.
        if (digits.size() < 4 || !std::all_of(digits.begin(), digits.end(), HexDigitValue)) Raise(DISP_E_TYPEMISMATCH);
        size_t code = 0;
        for (const char16_t digit : digits) code = code << 4 | *HexDigitValue(digit);
        plain.append(text.substr(0, escape)) += static_cast<char16_t>(code);
    }
    return plain.append(text);
}

}  // namespace orvelline::engine
