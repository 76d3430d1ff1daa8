#include "engine/source/Parameters.h"

#include <cmath>

#include "engine/report/Days.h"
#include "support/ComCall.h"
#include "support/Saturate.h"

namespace orvelline::engine {
namespace {

// A page script writes its numbers and dates alike for every reader.
constexpr LCID kScriptLocale = 1033;

ComPtr<IDiscreteValue> MakeDiscreteValue(const Variant& variant) {
    auto value = Create(coclass::DiscreteValue);
    Call(value, &IDiscreteValue::putValue, variant);
    return value;
}

std::optional<double> ToMoment(const Variant& variant, FieldType type) {
    const std::optional<Variant> date = variant.tryChangeType(VT_DATE, kScriptLocale);
    const std::optional<CalendarTime> time = date ? FromOleDate(date->get().date) : std::nullopt;
    if (!time) return std::nullopt;
    if (type == FieldType::Date) return ToDays({.year = time->year, .month = time->month, .day = time->day});
    if (type == FieldType::Time) return ToDays({.hour = time->hour, .minute = time->minute, .second = time->second});
    return ToDays(*time);
}

std::optional<Value> ToValue(const Variant& variant, FieldType type) {
    if (variant.empty() || variant.type() == VT_NULL) return Value();
    if (type == FieldType::Text) {
        const std::optional<Variant> text = variant.tryChangeType(VT_BSTR, kScriptLocale);
        return text ? std::optional<Value>(ToUtf8(text->toString())) : std::nullopt;
    }
    if (variant.type() == VT_BSTR) {
        if (const std::optional<double> number = ParseValue(ToUtf8(variant.toString()), type)) return *number;
    }
    if (type != FieldType::Boolean && !IsNumeric(type)) return ToMoment(variant, type);

    const std::optional<Variant> number = variant.tryChangeType(VT_R8, kScriptLocale);
    if (!number || !std::isfinite(number->toDouble())) return std::nullopt;
    return type == FieldType::Boolean && number->toDouble() != 0 ? 1.0 : number->toDouble();
}

Argument ReadArgument(IParameterField& field, const ParameterDefinition& parameter) {
    const auto valueOf = [&](const Variant& variant) {
        std::optional<Value> value = ToValue(variant, parameter.type);
        if (!value) RaiseBadArgument(parameter, u"needs a " + FromUtf8(TypeName(parameter.type)));
        return std::move(*value);
    };
    const auto boundOf = [&](RangeBound kind, const Variant& variant) -> std::optional<ValueRange::Bound> {
        if (kind == RangeBound::None || variant.empty()) return std::nullopt;
        return ValueRange::Bound{valueOf(variant), kind != RangeBound::Exclusive};
    };

    Argument argument;
    const ComPtr<IParameterValues> values = Get(field, &IParameterField::getCurrentValues);
    for (int32_t i = 0, count = values ? Get(values, &IParameterValues::get_Count) : 0; i < count; ++i) {
        const ComPtr<IParameterValue> value = Get(values, &IParameterValues::get_Item, i);
        if (const auto range = TryQuery<IRangeValue>(value)) {
            argument.ranges.push_back(
                {boundOf(Get(range, &IRangeValue::getLowerBoundType), Get(range, &IRangeValue::getStartValue)),
                 boundOf(Get(range, &IRangeValue::getUpperBoundType), Get(range, &IRangeValue::getEndValue))});
        } else {
            argument.values.push_back(valueOf(Get(Query<IDiscreteValue>(value), &IDiscreteValue::getValue)));
        }
    }
    return argument;
}

}  // namespace

ValueType ValueTypeOf(FieldType type) {
    switch (type) {
        case FieldType::Text: return ValueType::String;
        case FieldType::Number: return ValueType::Number;
        case FieldType::Currency: return ValueType::Currency;
        case FieldType::Boolean: return ValueType::Boolean;
        case FieldType::Date: return ValueType::Date;
        case FieldType::Time: return ValueType::Time;
        case FieldType::DateTime: return ValueType::DateTime;
    }
    return ValueType::Unknown;
}

Variant ToVariant(const Value& value, FieldType type) {
    if (const auto* text = std::get_if<std::string>(&value)) return FromUtf8(*text);
    if (std::holds_alternative<std::monostate>(value)) return Variant::Null();
    const double number = std::get<double>(value);
    if (type == FieldType::Boolean) return number != 0;
    // The only numbers that a text has are the limits of its length.
    if (type == FieldType::Text) return Saturate(number);
    return IsNumeric(type) ? Variant(number) : Variant::Date(OleDateFromDays(number));
}

void AddParameterPrompts(IParameterFields& fields, const Definition& definition, StringView subreport) {
    for (const ParameterDefinition& parameter : definition.parameters) {
        const auto field = Create(coclass::ParameterField);
        Call(field, &IParameterField::putName, parameter.name);
        Call(field, &IParameterField::putValueType, ValueTypeOf(parameter.type));
        Call(field, &IParameterField::putPromptText, parameter.prompt);
        if (!subreport.empty()) Call(field, &IParameterField::putReportName, subreport);
        Call(field, &IParameterField::putAllowCustomValues, !parameter.onlyChoices);
        Call(field, &IParameterField::putAllowMultipleValues, parameter.multiple);
        Call(field, &IParameterField::putAllowRangeValues, parameter.range);
        Call(field, &IParameterField::putAllowNullValue, parameter.nullable);

        const auto discrete = [&](const Value& value) { return MakeDiscreteValue(ToVariant(value, parameter.type)); };
        if (parameter.minimum) Call(field, &IParameterField::putMinimumValue, discrete(*parameter.minimum));
        if (parameter.maximum) Call(field, &IParameterField::putMaximumValue, discrete(*parameter.maximum));
        const ComPtr<IParameterValues> choices = Get(field, &IParameterField::getDefaultValues);
        for (const Value& choice : parameter.choices) Call(choices, &IParameterValues::Add, discrete(choice));
        Call(fields, &IParameterFields::Add, field);
    }
}

Arguments ReadArguments(IParameterFields* fields, const Definition& definition, StringView subreport) {
    Arguments arguments(definition.parameters.size());
    for (int32_t i = 0, count = fields ? Get(fields, &IParameterFields::get_Count) : 0; i < count; ++i) {
        const auto field = TryQuery<IParameterField>(Get(fields, &IParameterFields::get_Item, i));
        if (!field || !EqualsIgnoreCase(Get(field, &IParameterField::getReportName), subreport)) continue;
        if (const std::optional<size_t> index = definition.findParameter(Get(field, &IParameterField::getName))) {
            arguments[*index] = ReadArgument(*field, definition.parameters[*index]);
        }
    }
    return arguments;
}

}  // namespace orvelline::engine
