#include "Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include <sys/personality.h>
#include <unistd.h>

#include "harness/Servers.h"
#include "platform/Files.h"
#include "platform/ModuleLock.h"
#include "platform/Registry.h"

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

// Stands in for the C library's, for the same reason: a date typed without a year takes the current one, and the error
// log writes the hour, so with the true clock a run on another day would try other inputs. The time zone is the
// fuzzer's own too (see LLVMFuzzerInitialize).
extern "C" time_t time(time_t* moment) {
    constexpr time_t kNoonOnTheFifteenthOfJune2026 = 1'781'524'800;
    if (moment) *moment = kNoonOnTheFifteenthOfJune2026;
    return kNoonOnTheFifteenthOfJune2026;
}

namespace {

std::filesystem::path workFolder;

// The coverage steers the fuzzer's choices, and every text that the controls handle steers the coverage. So no input
// meets the name of a folder of this machine, such as the checkout's or a scratch folder's: the settings name a folder
// of the fuzzer's own, relative to where it runs. The names that it is given stay as they are.
void WorkInAFolderOfItsOwn(const char* program) {
    workFolder = std::filesystem::path(program).filename() += ".work";
    std::filesystem::remove_all(workFolder);
    for (const auto& [from, to] : {std::pair{u"samples/reports", "reports"}, {u"tests/reports", "tests-reports"}}) {
        std::filesystem::create_directories(workFolder / to);
        std::filesystem::copy(ToNarrow(test::ProjectPath(from)), workFolder / to,
                              std::filesystem::copy_options::recursive);
    }
    WriteRegistryString(kViewerKey, u"ReportDirectory", test::WorkPath(u"reports"));
    WriteRegistryString(kViewerKey, u"SorvaneImageDir", test::WorkPath(u"images"));
}

// Where a table is ordered by addresses, they steer the coverage too. So the fuzzer runs with the same addresses every
// time: given others, it starts itself again without them.
void TurnOffAddressRandomisation(char** arguments) {
    const int current = personality(0xFFFFFFFF);
    if (current == -1 || (current & ADDR_NO_RANDOMIZE)) return;
    if (personality(current | ADDR_NO_RANDOMIZE) == -1) return;
    execv("/proc/self/exe", arguments);
}

}  // namespace

String test::WorkPath(StringView relative) { return JoinPath(FromUtf8(workFolder.string()), relative); }

// The whole world that an input meets is fixed here, so that an input replayed by hand, from any folder and in any
// time zone, meets what it met in the run that found it: the clock and the random numbers above, the addresses, and
// the zone in which local times are read.
extern "C" int LLVMFuzzerInitialize(int*, char*** arguments) {
    TurnOffAddressRandomisation(*arguments);
    setenv("TZ", "UTC", 1);
    tzset();
    test::StartServers();
    WorkInAFolderOfItsOwn((*arguments)[0]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const int32_t before = ModuleLock::Count();
    test::Fuzz({reinterpret_cast<const char*>(data), size});
    TakeErrorInfo();
    test::Require(ModuleLock::Count() <= before, "no COM object outlives its input");
    return 0;
}
