// A report's connections as logons: those that a prompt asks for, and the check of those that came back.
#pragma once

#include "contracts/ConnectionInfo.h"
#include "engine/report/Definition.h"

namespace orvelline::engine {

// `subreport` is the name under which the main report shows the definition, and empty for the main report itself.
void AddLogonPrompts(IConnectionInfos& logons, const Definition& definition, StringView subreport);

// Raises kLogonRequired unless, for each connection, the last of the logons that fit it is right. There may be none.
void CheckLogons(IConnectionInfos* logons, const Definition& definition, StringView subreport);

}  // namespace orvelline::engine
