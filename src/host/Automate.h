// Late-bound use of an object, as scripts make it. A failure throws a _com_error with the object's own description.
#pragma once

#include <span>

#include "platform/ComError.h"
#include "platform/Variant.h"

namespace orvelline::host {

inline constexpr uint16_t kAssign = DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF;

ComPtr<IDispatch> CreateByProgId(const String& progId);

std::optional<DISPID> FindMember(const Variant& object, String name);
DISPID RequireMember(const Variant& object, const String& name);
// The arguments are in the order of the parameters; an assigned value comes last.
Variant InvokeMember(const Variant& object, DISPID member, uint16_t flags, std::span<const Variant> arguments);

}  // namespace orvelline::host
