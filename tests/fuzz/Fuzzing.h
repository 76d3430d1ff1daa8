// What the fuzzers share. Both servers are running before the first input arrives.
#pragma once

#include <string_view>

#include "platform/ComError.h"
#include "platform/Text.h"

namespace orvelline::test {

// Each fuzzer defines this. An exception that leaves it is a finding, as is a COM object that outlives it.
void Fuzz(std::string_view input);

// Ends the run with a finding unless the condition holds.
void Require(bool condition, const char* what);

// A path in the fuzzer's own folder, relative to where it runs, such as "reports" for the sample reports' copy and
// "tests-reports" for the test reports'.
String WorkPath(StringView relative);

// Cuts the input at the first separator, and gives what stood before it.
std::string_view Take(std::string_view& input, char separator = '\n');

// Whether the step ran without raising, which is how the system refuses an input.
template <class Step>
bool Accepts(Step&& step) {
    try {
        step();
    } catch (const _com_error&) {
        return false;
    }
    return true;
}

}  // namespace orvelline::test
