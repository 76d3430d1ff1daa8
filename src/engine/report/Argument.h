// The values given for a report's parameters.
#pragma once

#include <optional>
#include <vector>

#include "engine/report/Definition.h"
#include "engine/report/Value.h"

namespace orvelline::engine {

struct ValueRange {
    struct Bound {
        Value value;
        bool inclusive = true;
    };
    std::optional<Bound> lower;
    std::optional<Bound> upper;
};

struct Argument {
    std::vector<Value> values;
    std::vector<ValueRange> ranges;

    // Whether the value is one of the values, or lies in one of the ranges. Empty text counts as null.
    bool holds(const ValueView& value) const;
};

// One for each of the definition's parameters, in their order.
using Arguments = std::vector<Argument>;

// Raises kParameterRequired unless the parameter allows the argument.
void CheckArgument(const ParameterDefinition& parameter, const Argument& argument);

[[noreturn]] void RaiseBadArgument(const ParameterDefinition& parameter, StringView reason);

}  // namespace orvelline::engine
