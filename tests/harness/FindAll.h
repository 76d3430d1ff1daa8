// Reads a response by pattern.
#pragma once

#include <regex>

#include "harness/Expect.h"
#include "harness/Visit.h"

namespace orvelline::test {

// The first group of every match in the last response, joined by blanks. A pattern without a group would find
// nothing wherever it matched.
inline std::string FindAll(const Visit& visit, const std::string& pattern) {
    const std::regex expression(pattern);
    EXPECT_GT(expression.mark_count(), 0U) << pattern;
    std::string found;
    for (std::sregex_iterator match(visit.body().begin(), visit.body().end(), expression), end; match != end; ++match) {
        found += (found.empty() ? "" : " ") + match->str(1);
    }
    return found;
}

}  // namespace orvelline::test
