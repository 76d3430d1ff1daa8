// Any answer to a parameter prompt, for a field of any type, is refused or gives values that a view state can carry.
#include "Fuzzing.h"
#include "controls/framework/ViewStateCodec.h"
#include "support/ComCall.h"
#include "support/PromptValue.h"

namespace orvelline::test {
namespace {

// An empty minimum gives a field without a limit. Any other is wrapped in a discrete value object
// first, as that is what the field is given.
ComPtr<IParameterField> FieldOf(ValueType type, const Variant& minimum) {
    auto field = Create(coclass::ParameterField);
    Call(field, &IField::putValueType, type);
    if (minimum.empty()) return field;
    const auto limit = Create(coclass::DiscreteValue);
    Call(limit, &IDiscreteValue::putValue, minimum);
    Call(field, &IParameterField::putMinimumValue, limit);
    return field;
}

}  // namespace

void Fuzz(std::string_view input) {
    const String text = FromUtf8(input);
    // All fourteen attempts, seven types with two fields each, share this collection, so the view
    // state below carries what they leave in it together.
    const auto values = Create(coclass::ParameterValues);
    for (const ValueType type : {ValueType::Number, ValueType::Currency, ValueType::Boolean, ValueType::Date,
                                 ValueType::Time, ValueType::DateTime, ValueType::String}) {
        Accepts([&] { ParsePromptValue(FieldOf(type, {}).get(), values.get(), text, 1033); });
        // The second try reads the text as German (1031) instead of US English (1033), against a
        // minimum of 2 whatever the type is.
        Accepts([&] { ParsePromptValue(FieldOf(type, Variant(2.0)).get(), values.get(), text, 1031); });
    }
    const Bag state = Bag::New();
    state.putObject(u"Values", values);
    const auto carried = DecodeViewState(EncodeViewState(state)).getObject<IParameterValues>(u"Values");
    // Compares only how many values there are, not the values.
    Require(Get(carried, &IParameterValues::get_Count) == Get(values, &IParameterValues::get_Count), "none is lost");
}

}  // namespace orvelline::test
