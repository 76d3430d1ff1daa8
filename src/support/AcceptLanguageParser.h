// Chooses the language of a request's texts, numbers and dates from the browser's HTTP_ACCEPT_LANGUAGE.
#pragma once

#include "platform/Text.h"

namespace orvelline {

class AcceptLanguageParser {
public:
    explicit AcceptLanguageParser(StringView header);

    // The header's first entry as it was sent, or "en-US" when that is empty.
    const String& languageTag() const { return languageTag_; }
    // One of the eight locales that we have texts for.
    LCID getLcid() const;

private:
    String languageTag_;
};

}  // namespace orvelline
