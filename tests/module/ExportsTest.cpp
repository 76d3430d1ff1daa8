/*
 * Checks the module's exported entry points from a client's side, walking the whole class table
 * through class factories and comparing the unload answer before and after an object's release.
 * That answer covers the entire module, so an object still alive from elsewhere in the process
 * would fail the first test.
 */
#include "contracts/ControlClasses.h"
#include "harness/Expect.h"
#include "module/Exports.h"
#include "module/ModuleClasses.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

ComPtr<IClassFactory> FactoryOf(const GUID& clsid) {
    ComPtr<IClassFactory> factory;
    CheckHR(DllGetClassObject(clsid, IClassFactory::iid, factory.putVoid()));
    return factory;
}

TEST(Exports, ServeEveryClassFromOneFactoryAndStayLoadedWhileAnObjectLives) {
    for (const ClassEntry& entry : ModuleClasses().entries()) {
        SCOPED_TRACE(ToUtf8(entry.name));
        // The temporary factories are gone at the end of each statement, so below only the object
        // can keep the module loaded.
        EXPECT_EQ(FactoryOf(entry.clsid), FactoryOf(entry.clsid));
        ComPtr<IUnknown> object;
        ASSERT_EQ(FactoryOf(entry.clsid)->CreateInstance(nullptr, IUnknown::iid, object.putVoid()), S_OK);
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
        object = nullptr;
        EXPECT_EQ(DllCanUnloadNow(), S_OK);
    }
}

TEST(Exports, ServeOnlyClassesThatTellClientsToLookForErrorRecords) {
    for (const ClassEntry& entry : ModuleClasses().entries()) {
        EXPECT_TRUE(TryQuery<ISupportErrorInfo>(entry.create()->unknown())) << ToUtf8(entry.name);
    }
}

TEST(Exports, RefuseAnUnknownClass) {
    // Starts out non-null, so that the null check proves the failed call cleared it.
    void* object = &object;
    EXPECT_EQ(DllGetClassObject(GUID_NULL, IClassFactory::iid, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(DllGetClassObject(GUID_NULL, IClassFactory::iid, nullptr), E_POINTER);
}

// On Windows this would change the machine's registry.
#ifndef _WIN32
TEST(Exports, RegisterAndUnregisterTheProgIds) {
    // Unregistering first makes the failed lookup independent of earlier registrations, and
    // registering last leaves the ProgIDs in place.
    GUID clsid{};
    EXPECT_EQ(DllUnregisterServer(), S_OK);
    EXPECT_EQ(CLSIDFromProgID(u"SorvaneReports.SorvaneReportPartNode", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(DllRegisterServer(), S_OK);
    EXPECT_EQ(CLSIDFromProgID(u"SorvaneReports.SorvaneReportPartNode.2", &clsid), S_OK);
    EXPECT_EQ(clsid, coclass::SorvaneReportPartNode.clsid);
}
#endif

}  // namespace
}  // namespace orvelline
