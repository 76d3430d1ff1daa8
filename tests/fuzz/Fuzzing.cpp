#include "Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "harness/Servers.h"
#include "platform/ModuleLock.h"

namespace orvelline::test {

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "Not true: %s\n", what);
    std::abort();
}

std::string_view Take(std::string_view& input, char separator) {
    const std::string_view taken = input.substr(0, input.find(separator));
    input.remove_prefix(std::min(taken.size() + 1, input.size()));
    return taken;
}

}  // namespace orvelline::test

using namespace orvelline;

// Stands in for OpenSSL's. Keys and nonces steer the coverage, so with true randomness no run would repeat.
extern "C" int RAND_bytes_ex(void*, unsigned char* bytes, size_t count, unsigned) {
    static std::mt19937 generator;
    std::generate_n(bytes, count, std::ref(generator));
    return 1;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    test::StartServers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int32_t before = ModuleLock::Count();
    test::Fuzz({reinterpret_cast<const char*>(data), size});
    TakeErrorInfo();
    test::Require(ModuleLock::Count() <= before, "no COM object outlives its input");
    return 0;
}
