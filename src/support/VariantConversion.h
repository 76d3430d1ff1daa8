// Conversions of values whose failure is raised with an error record.
#pragma once

#include "contracts/GroupPath.h"
#include "platform/Variant.h"
#include "support/Error.h"

namespace orvelline {

Variant ChangeVariantType(const Variant& value, VARTYPE type, LCID lcid = LOCALE_USER_DEFAULT,
                          SourceLine where = SourceLine::Here());

// A zero-based array of 4-byte integers; an empty value for no collection or one without items.
Variant CollectionToLongArray(INumberList* collection);

}  // namespace orvelline
