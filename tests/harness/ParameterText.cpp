/*
 * Writes a list of parameter values as one line of text, telling ranges from discrete values by
 * the interface that each supports.
 */
#include "harness/ParameterText.h"

#include "support/ComCall.h"
#include "support/DateTimeValue.h"
#include "support/StringHelpers.h"

namespace orvelline::test {

namespace {

String Describe(const Variant& value) {
    switch (value.type()) {
        case VT_EMPTY: return u"empty";
        case VT_NULL: return u"null";
        case VT_BOOL: return value.toBool() ? u"true" : u"false";
        // Quotes and "#" marks keep types apart: the text '1.5' does not look like the number 1.5,
        // nor 'null' like a null.
        case VT_BSTR: return u"'" + value.toString() + u"'";
        case VT_DATE: return u"#" + DateTimeValue(value).formatWithPattern(u"%Y-%m-%d %H:%M:%S") + u"#";
        default: return value.toString(1033);
    }
}

String Describe(IRangeValue& range) {
    const RangeBound lower = Get(range, &IRangeValue::getLowerBoundType);
    const RangeBound upper = Get(range, &IRangeValue::getUpperBoundType);
    const String start = Describe(Get(range, &IRangeValue::getStartValue));
    const String end = Describe(Get(range, &IRangeValue::getEndValue));
    // An inclusive 1 and an exclusive 2 give "[1..2)". A side without a bound drops both value and
    // bracket, so no lower bound and an inclusive 5 give "*..5]".
    return (lower == RangeBound::None ? u"*" : (lower == RangeBound::Inclusive ? u"[" : u"(") + start) + u".." +
           (upper == RangeBound::None ? u"*" : end + (upper == RangeBound::Inclusive ? u"]" : u")"));
}

}  // namespace

std::string DescribeValues(IParameterValues* values) {
    std::vector<String> texts;
    for (int32_t index = 0; index < Get(values, &IParameterValues::get_Count); ++index) {
        const auto value = Get(values, &IParameterValues::get_Item, index);
        // Ranges are tried first; whatever is not one must be a discrete value.
        const auto range = TryQuery<IRangeValue>(value);
        texts.push_back(range ? Describe(*range)
                              : Describe(Get(Query<IDiscreteValue>(value), &IDiscreteValue::getValue)));
    }
    return ToUtf8(JoinText(texts, u" "));
}

}  // namespace orvelline::test
