// Carries the parameter values and logons that the page script gave onto the report's own collections. The page's
// collection may be null. What matches nothing is passed over.
#pragma once

#include "contracts/ConnectionInfo.h"
#include "contracts/ParameterField.h"

namespace orvelline {

void MergeUserDefinedParameters(IParameterFields* given, IParameterFields& fields);
void MergeUserDefinedLogons(IConnectionInfos* given, IConnectionInfos& logons);

}  // namespace orvelline
