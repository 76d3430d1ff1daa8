// Reading the ASP request.
#pragma once

#include "contracts/Asp.h"
#include "platform/Text.h"

namespace orvelline {

enum class RequestCollection { ServerVariables, QueryString, Form };

// Empty for an absent name. No request is E_INVALIDARG.
String GetRequestValue(IRequest* request, RequestCollection collection, StringView name);

}  // namespace orvelline
