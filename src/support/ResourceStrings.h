// The texts that users see, in eight languages. The table is constant, so the views stay valid and any thread may ask.
#pragma once

#include "platform/Com.h"
#include "platform/Text.h"
#include "support/StringId.h"

namespace orvelline {

// The text in the locale's own language, else in its primary language, else in English. Empty for an unknown id.
StringView LoadResString(LCID locale, StringId id) noexcept;

// The text in exactly the locale's language; empty when the table does not hold that language.
StringView LoadResStringForLanguage(LCID locale, StringId id) noexcept;

}  // namespace orvelline
