/*
 * Turns the text posted for one prompt value into a discrete value or a range and adds it to a
 * field's values. ParsePromptValue chooses by the range marker: plain text is converted once,
 * while a range is cut at the marker and each end converted on its own. The field's value type
 * decides the conversion, and the result is then measured against the field's minimum and maximum.
 * A value outside them is dropped without an error and leaves the collection as it was.
 */
#include "support/PromptValue.h"

#include "support/ComCall.h"
#include "support/DateTimeValue.h"
#include "support/StringHelpers.h"
#include "support/VariantConversion.h"

namespace orvelline {

namespace {

constexpr StringView kRangeMarker = u"_srRANGE_";

size_t FindRangeMarker(StringView text) {
    const size_t marker = text.find(kRangeMarker);
    if (marker == StringView::npos) Raise(E_FAIL);
    return marker;
}

Variant ReadDate(ValueType type, StringView text) {
    // With the spaces gone and the letters lowered, "Date( 2002, 2, 28 )" scans like
    // "date(2002,2,28)".
    const String plain = ToLowerAscii(ReplaceAll(text, u" ", u""));
    auto scan = [&](StringView pattern) {
        std::vector<int32_t> numbers = ScanNumbers(plain, pattern);
        // The scan gives fewer numbers when the text stops matching, so zeros fill up to the six
        // that the indexes below may need: "date(2002,2" gives 2002, 2, 0.
        numbers.resize(6);
        return numbers;
    };
    DateTimeValue date;
    if (type == ValueType::Date) {
        const auto field = scan(u"date(%d,%d,%d)");
        date.setDate(field[0], field[1], field[2]);
    } else if (type == ValueType::Time) {
        const auto field = scan(u"time(%d,%d,%d)");
        date.setTime(field[0], field[1], field[2]);
    } else {
        const auto field = scan(u"datetime(%d,%d,%d,%d,%d,%d)");
        date.setDateTime(field[0], field[1], field[2], field[3], field[4], field[5]);
    }
    return Variant::Date(date.value());
}

// What a limit bounds: a text's length, or the number or date itself.
double MeasureOf(const Variant& value) {
    switch (value.type()) {
        case VT_BSTR: return static_cast<double>(BstrView(value.get().bstrVal).size());
        case VT_I4: return value.get().lVal;
        case VT_DATE: return value.get().date;
        // Only VT_R8 may arrive here, since the union is read without a check;
        // CheckParameterLimits sees to that.
        default: return value.get().dblVal;
    }
}

void AddDiscreteValue(IParameterField* field, IParameterValues* values, StringView text, LCID lcid) {
    const Variant value = ConvertPromptText(field, text, lcid);
    if (!CheckParameterLimits(value, BoundRole::Discrete, field, lcid)) return;
    const auto discrete = Create(coclass::DiscreteValue);
    Call(discrete, &IDiscreteValue::putValue, value);
    Call(values, &IParameterValues::Add, discrete);
}

void AddRangeValue(IParameterField* field, IParameterValues* values, StringView text, LCID lcid) {
    // An empty end stays an empty variant, which marks it as open: "[_srRANGE_20)" has no start.
    auto convert = [&](StringView bound) { return bound.empty() ? Variant() : ConvertPromptText(field, bound, lcid); };
    const Variant start = convert(RangeStartText(text));
    const Variant end = convert(RangeEndText(text));
    // Both ends are checked before the range object is created, so one bad end adds nothing.
    if (!CheckParameterLimits(start, BoundRole::RangeStart, field, lcid) ||
        !CheckParameterLimits(end, BoundRole::RangeEnd, field, lcid)) {
        return;
    }
    const RangeBounds kinds = RangeBoundKinds(text);
    const auto range = Create(coclass::RangeValue);
    Call(range, &IRangeValue::putStartValue, start);
    Call(range, &IRangeValue::putEndValue, end);
    // An open end has no bound, whatever its bracket says: in "[10_srRANGE_)" the ")" alone would
    // read as exclusive.
    Call(range, &IRangeValue::putUpperBoundType, end.empty() ? RangeBound::None : kinds.end);
    Call(range, &IRangeValue::putLowerBoundType, start.empty() ? RangeBound::None : kinds.start);
    Call(values, &IParameterValues::Add, range);
}

}  // namespace

bool IsRangeValue(StringView text) { return Contains(text, kRangeMarker); }

StringView RangeStartText(StringView text) {
    // The first character is the bracket even when the marker begins there: a range without one is no open range.
    const size_t marker = FindRangeMarker(text);
    // In "[10_srRANGE_20)" the marker is at 3, so two characters from index 1 give "10".
    return text.substr(1, marker == 0 ? StringView::npos : marker - 1);
}

StringView RangeEndText(StringView text) {
    text.remove_prefix(FindRangeMarker(text) + kRangeMarker.size());
    // The last character is cut as the bracket without a look at it. The test is needed because an
    // empty view has nothing to remove.
    if (!text.empty()) text.remove_suffix(1);
    return text;
}

RangeBounds RangeBoundKinds(StringView text) {
    // Any other character at either end, or none, counts as exclusive.
    return {text.starts_with(u'[') ? RangeBound::Inclusive : RangeBound::Exclusive,
            text.ends_with(u']') ? RangeBound::Inclusive : RangeBound::Exclusive};
}

Variant ConvertPromptText(IParameterField* field, StringView text, LCID lcid) {
    if (!field) Raise(E_INVALIDARG);
    // Tested before the type, so a field of any type can take a null, also as an end of a range.
    if (text == kNullPromptText) return Variant::Null();
    switch (const ValueType type = Get(field, &IField::getValueType)) {
        case ValueType::Number:
        case ValueType::Currency: return ReadTypedNumber(text, lcid);
        case ValueType::Boolean: return ChangeVariantType(text, VT_BOOL, lcid);
        case ValueType::Date:
        case ValueType::Time:
        case ValueType::DateTime: return ReadDate(type, text);
        default: return text;
    }
}

bool CheckParameterLimits(const Variant& value, BoundRole role, IParameterField* field, LCID lcid) {
    const auto maximum = Get(field, &IParameterField::getMaximumValue);
    const auto minimum = Get(field, &IParameterField::getMinimumValue);
    // A discrete null passes only if the field has neither limit. An open end needs a field
    // without a maximum, an open start one without a minimum.
    if (value.empty() || value.type() == VT_NULL) {
        // An open end reaches past whatever limit there is on its side.
        return (!minimum || role == BoundRole::RangeEnd) && (!maximum || role == BoundRole::RangeStart);
    }
    if (value.type() != VT_BSTR && value.type() != VT_R8 && value.type() != VT_DATE) return true;

    // Text is limited by its length, so its limits are read as whole numbers: a maximum of 5 lets
    // "abcde" pass and refuses "abcdef".
    const VARTYPE limitType = value.type() == VT_BSTR ? VT_I4 : value.type();
    auto measureLimit = [&](const ComPtr<IDiscreteValue>& limit) {
        return MeasureOf(ChangeVariantType(Get(limit, &IDiscreteValue::getValue), limitType, lcid));
    };
    const double measure = MeasureOf(value);
    // A limit that is not set is never read. Both limits are inclusive, and brackets play no part:
    // with a maximum of 20, "[10_srRANGE_20)" passes.
    return (!maximum || measure <= measureLimit(maximum)) && (!minimum || measure >= measureLimit(minimum));
}

void ParsePromptValue(IParameterField* field, IParameterValues* values, StringView text, LCID lcid) {
    if (!field || !values) Raise(E_INVALIDARG);
    if (IsRangeValue(text)) {
        AddRangeValue(field, values, text, lcid);
    } else {
        AddDiscreteValue(field, values, text, lcid);
    }
}

}  // namespace orvelline
