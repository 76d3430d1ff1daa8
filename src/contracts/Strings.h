// An ordered collection of texts: menu items, column captions, field names.
#pragma once

#include "contracts/Collection.h"

namespace orvelline {

/// FindIndexOf and Equals compare exactly.
struct IStrings : ICollection<"ED338191-7EA3-11D4-9E22-00902741EE80"_guid, IStrings, BSTR> {};

namespace coclass {
inline constexpr Coclass<IStrings> Strings{"20E6BEFD-9050-498B-B01A-E68AA848F0DF"_guid, u"Strings"};
}  // namespace coclass

}  // namespace orvelline
