// The text in which a control's state travels through the browser. The state holds logons, formulas and the report's
// name, so it goes sealed, as the one entry of an outer bag. That bag's document, less its head and percent-escaped,
// can stand in an attribute or a query string as it is.
#pragma once

#include "support/Bag.h"

namespace orvelline {

String EncodeViewState(const Bag& state);
// Null for an empty text. Raises for any other text that EncodeViewState did not make under this server's key.
Bag DecodeViewState(StringView text);

}  // namespace orvelline
