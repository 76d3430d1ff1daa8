// A report's parameters as parameter fields: those that a prompt asks for, and the values that came back in them.
#pragma once

#include "contracts/ParameterField.h"
#include "engine/report/Argument.h"
#include "platform/Variant.h"

namespace orvelline::engine {

ValueType ValueTypeOf(FieldType type);
Variant ToVariant(const Value& value, FieldType type);

// `subreport` is the name under which the main report shows the definition, and empty for the main report itself.
void AddParameterPrompts(IParameterFields& fields, const Definition& definition, StringView subreport);

// Raises kParameterRequired for a value that cannot be had in its parameter's type. There may be no fields.
Arguments ReadArguments(IParameterFields* fields, const Definition& definition, StringView subreport);

}  // namespace orvelline::engine
