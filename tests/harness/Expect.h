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

}  // namespace test
}  // namespace orvelline
