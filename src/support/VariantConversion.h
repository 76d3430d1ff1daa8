// Conversions of values whose failure is raised with an error record.
#pragma once

#include "contracts/GroupPath.h"
#include "platform/Variant.h"
#include "support/Error.h"

namespace orvelline {

Variant ChangeVariantType(const Variant& value, VARTYPE type, LCID lcid = LOCALE_USER_DEFAULT,
                          SourceLine where = SourceLine::Here());

// A number as a visitor types it, in the locale's way: as the system converts it, except that a separator between
// digits must part groups of three, so that "1494.5" is no number where a comma is the decimal point.
double ReadTypedNumber(StringView text, LCID lcid, SourceLine where = SourceLine::Here());

// A zero-based array of 4-byte integers; an empty value for no collection or one without items.
Variant CollectionToLongArray(INumberList* collection);

}  // namespace orvelline
