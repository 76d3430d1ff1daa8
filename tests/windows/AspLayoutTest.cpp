#include "AspLayout.h"
#include "contracts/Asp.h"
#include "harness/Expect.h"

#define OUR_ID(name) asp_layout::Identifier(name::iid)

namespace orvelline {
namespace {

// A real web server hands us its own objects, so one member out of place would call another.
TEST(AspInterfaces, HaveTheIdentifiersOrderAndParametersOfTheSdk) {
    const std::vector<std::string> ours = ASP_LAYOUT(OUR_ID, ASP_MEMBER);
    EXPECT_THAT(ours, testing::ElementsAreArray(AspLayoutOfSdk()));
}

}  // namespace
}  // namespace orvelline
