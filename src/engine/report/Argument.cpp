/*
 * Decides whether an argument suits its parameter, and whether a value falls under an argument.
 * CheckArgument looks first at how many values and ranges there are, then sends the values and the
 * range bounds through CheckValue; the first broken rule raises through RaiseBadArgument. The
 * method holds repeats none of these checks and only compares.
 */
#include "engine/report/Argument.h"

#include <algorithm>

#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

bool IsNull(const ValueView& value) { return std::holds_alternative<std::monostate>(value); }

bool InRange(const ValueRange& range, const ValueView& value) {
    // A value is beyond a bound when it lies on the outward side, or on the bound itself if that
    // is exclusive. With 5 as an exclusive lower bound, 4 and 5 fall out and 6 stays. A missing
    // bound excludes nothing.
    const auto beyond = [&](const std::optional<ValueRange::Bound>& bound, int outwards) {
        if (!bound) return false;
        const int order = CompareValues(value, Borrow(bound->value));
        return order == 0 ? !bound->inclusive : (order > 0) == (outwards > 0);
    };
    return !IsNull(value) && !beyond(range.lower, -1) && !beyond(range.upper, 1);
}

void CheckValue(const ParameterDefinition& parameter, const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto* number = std::get_if<double>(&value);
    if (parameter.type == FieldType::Text ? !text : !number) RaiseBadArgument(parameter, u"needs a value of its type");

    // Text is measured by its length after conversion from UTF-8, a number by its value. A limit
    // that is not set falls back to size and so cannot fail.
    const double size = text ? static_cast<double>(FromUtf8(*text).size()) : *number;
    if (size < parameter.minimum.value_or(size) || size > parameter.maximum.value_or(size)) {
        RaiseBadArgument(parameter, u"has a value outside its limits");
    }
    if (parameter.onlyChoices &&
        std::find(parameter.choices.begin(), parameter.choices.end(), value) == parameter.choices.end()) {
        RaiseBadArgument(parameter, u"has a value that is not on its list");
    }
}

}  // namespace

bool Argument::holds(const ValueView& value) const {
    const bool emptyText = value == ValueView(std::string_view());
    const auto equal = [&](const Value& given) {
        return Borrow(given) == value || (emptyText && IsNull(Borrow(given)));
    };
    return std::any_of(values.begin(), values.end(), equal) ||
           std::any_of(ranges.begin(), ranges.end(), [&](const ValueRange& range) { return InRange(range, value); });
}

void CheckArgument(const ParameterDefinition& parameter, const Argument& argument) {
    const size_t count = argument.values.size() + argument.ranges.size();
    if (count == 0) RaiseBadArgument(parameter, u"needs a value");
    if (count > 1 && !parameter.multiple) RaiseBadArgument(parameter, u"takes only one value");
    if (!argument.ranges.empty() && !parameter.range) RaiseBadArgument(parameter, u"takes no range");

    for (const Value& value : argument.values) {
        // Null has no type and would fail CheckValue, so a nullable parameter skips it here. Range
        // bounds get no such exception.
        if (!parameter.nullable || !IsNull(Borrow(value))) CheckValue(parameter, value);
    }
    for (const ValueRange& range : argument.ranges) {
        // An open end has no bound for CheckValue to test against the limit.
        if ((!range.lower && parameter.minimum) || (!range.upper && parameter.maximum)) {
            RaiseBadArgument(parameter, u"has a range that reaches outside its limits");
        }
        if (range.lower) CheckValue(parameter, range.lower->value);
        if (range.upper) CheckValue(parameter, range.upper->value);
    }
}

void RaiseBadArgument(const ParameterDefinition& parameter, StringView reason) {
    RaiseComposedError(kParameterRequired, u"The parameter " + Quoted(parameter.name) + u" " + String(reason) + u".");
}

}  // namespace orvelline::engine
