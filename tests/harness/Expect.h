// What every test includes: GoogleTest, readable texts in failure messages, and the outcome of a raise.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ComError.h"

namespace orvelline {

inline void PrintTo(const Bstr& text, std::ostream* out) {
    *out << (text.isNull() ? "null" : '"' + ToUtf8(text) + '"');
}

namespace test {

struct Failure {
    HRESULT hr = S_OK;
    std::string description;
};

// What the step raises; S_OK when it raises nothing.
template <class Step>
Failure FailureOf(Step&& step) {
    try {
        step();
    } catch (const _com_error& error) {
        return {error.Error(), ToUtf8(error.Description())};
    }
    return {};
}

// How often the part stands in the text, counting overlaps.
inline size_t CountOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace test
}  // namespace orvelline
