// Two text forms of a date. Both raise DISP_E_OVERFLOW for one outside the years 100 to 9999.
#pragma once

#include "contracts/Field.h"
#include "platform/Bstr.h"

namespace orvelline {

// As a formula spells it: Date(2002,2,28), Time(13,5,0) or DateTime(2002,2,28,13,5,0). Null for any other type.
Bstr FormatDateLiteral(DATE date, ValueType type);

// The time of day as the locale writes it, and nothing for midnight, which stands for a date without a time. The
// locale 0 gives a form for programs, with the milliseconds last: T13:5:0:0.
String FormatTimeText(LCID lcid, DATE time);

}  // namespace orvelline
