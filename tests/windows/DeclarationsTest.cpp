// Holds the interfaces that we declare in our own words against the SDK's.
#include <thread>

#include "harness/Expect.h"
#include "platform/Events.h"
#include "platform/windows/Msxml.h"
// It needs the SDK's types before it.
#include <ocidl.h>

namespace orvelline::test {
namespace {

// A pointer to a virtual member holds its place in the table of methods.
template <class Member>
uintptr_t Place(Member member) {
    return std::bit_cast<std::array<uintptr_t, 2>>(member)[0];
}

#define EXPECT_SAME(I, member)                        \
    EXPECT_EQ(windows::ToSdk(I::iid), IID_##I) << #I; \
    EXPECT_EQ(Place(&I::member), Place(&::I::member)) << #I "::" #member

// The platform's other tests call the system through the rest.
TEST(Declarations, TheInterfacesThatClientsCallAreTheSystems) {
    EXPECT_SAME(IClassFactory, LockServer);
    EXPECT_SAME(IConnectionPointContainer, FindConnectionPoint);
    EXPECT_SAME(IConnectionPoint, Advise);
    EXPECT_SAME(IConnectionPoint, EnumConnections);
    EXPECT_SAME(IEnumConnectionPoints, Clone);
    EXPECT_SAME(IEnumConnections, Clone);
    EXPECT_SAME(IEnumVARIANT, Next);
    EXPECT_SAME(IEnumVARIANT, Clone);
    EXPECT_SAME(ISupportErrorInfo, InterfaceSupportsErrorInfo);
}

TEST(DomDocument, IsMadeInEitherApartmentAndLeavesTheThreadAsItWas) {
    std::thread([] {
        EXPECT_TRUE(windows::CreateDomDocument());
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        EXPECT_TRUE(windows::CreateDomDocument());
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE);
        CoUninitialize();
    }).join();
}

}  // namespace
}  // namespace orvelline::test
