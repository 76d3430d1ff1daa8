// The names and values of a query string or a posted form.
#pragma once

#include <vector>

#include "platform/Text.h"

namespace orvelline::host {

struct FormField {
    String name;
    String value;
};

// UTF-8, or Windows-1252 where the bytes are not valid UTF-8.
String DecodeBytes(std::string_view bytes);
// Decodes each escape once. A percent sign that starts none stays.
std::string PercentDecode(std::string_view text);
// Reads "a=1&b=x+y". A name without "=" has the empty value.
std::vector<FormField> ParseForm(std::string_view encoded);

}  // namespace orvelline::host
