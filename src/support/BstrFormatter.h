// Fills the numbered placeholders of a message: "%1 - %2".
#pragma once

#include <vector>

#include "platform/Text.h"

namespace orvelline {

class BstrFormatter {
public:
    explicit BstrFormatter(StringView pattern) : pattern_(pattern) {}

    BstrFormatter& appendString(StringView argument) {
        arguments_.emplace_back(argument);
        return *this;
    }
    BstrFormatter& appendString(std::string_view argument) { return appendString(FromNarrow(argument)); }
    BstrFormatter& appendInteger(int32_t argument) { return appendString(ToString(argument)); }

    // "%%" is one percent sign. A placeholder without an argument stays as it is written.
    String format() const;

private:
    String pattern_;
    std::vector<String> arguments_;
};

}  // namespace orvelline
