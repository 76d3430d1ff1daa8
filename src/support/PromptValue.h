// Turns the text that a parameter prompt posts for one value into a discrete value or a range:
//
//     _srNULL_    1.5    true    date(2002,2,28)    time(13,5,0)    datetime(2002,2,28,13,5,0)    [10_srRANGE_20)
//
// Numbers and booleans are read in the user's locale.
#pragma once

#include "contracts/ParameterField.h"
#include "platform/Variant.h"

namespace orvelline {

enum class BoundRole { Discrete, RangeEnd, RangeStart };

struct RangeBounds {
    RangeBound start;
    RangeBound end;
};

// The text of a null value, alone or as an end of a range.
inline constexpr StringView kNullPromptText = u"_srNULL_";

bool IsRangeValue(StringView text);
// These two raise E_FAIL for a text that is no range.
StringView RangeStartText(StringView text);
StringView RangeEndText(StringView text);
// By the brackets alone: each end is inclusive or exclusive.
RangeBounds RangeBoundKinds(StringView text);

// The value in the field's type. An impossible date is no error, but the invalid date.
Variant ConvertPromptText(IParameterField* field, StringView text, LCID lcid);
bool CheckParameterLimits(const Variant& value, BoundRole role, IParameterField* field, LCID lcid);
// Adds the value to the collection, unless it lies outside the field's limits.
void ParsePromptValue(IParameterField* field, IParameterValues* values, StringView text, LCID lcid);

}  // namespace orvelline
