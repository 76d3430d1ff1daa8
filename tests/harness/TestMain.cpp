#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/ModuleLock.h"

namespace orvelline::test {
namespace {

// A reference cycle is no leak to LeakSanitizer while something points at it, but it keeps the DLL loaded.
class LiveObjectCheck : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { before_ = ModuleLock::Count(); }
    void OnTestEnd(const testing::TestInfo&) override {
        TakeErrorInfo();
        EXPECT_LE(ModuleLock::Count(), before_) << "COM objects outlived the test";
    }

    int32_t before_ = 0;
};

}  // namespace
}  // namespace orvelline::test

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    orvelline::test::StartServers();
    testing::UnitTest::GetInstance()->listeners().Append(new orvelline::test::LiveObjectCheck);
    return RUN_ALL_TESTS();
}
