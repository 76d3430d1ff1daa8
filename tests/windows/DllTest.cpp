/*
 * Installs the built DLLs through regsvr32 and checks them from outside, as COM, the registry and
 * a script see them. The first test registers and unregisters within its own body, since it looks
 * at the registry both during and after. The tests on InstalledDlls get both DLLs registered and a
 * COM apartment from the fixture, then create objects through COM. The class tables linked into
 * this program supply the list of classes to expect. All of this works on the registry, which
 * other processes share, so two runs at once would disturb each other.
 */
#include <thread>

#include "contracts/ControlClasses.h"
#include "contracts/ImageServices.h"
#include "engine/EngineClasses.h"
#include "module/ModuleClasses.h"
#include "support/ComCall.h"
// The SDK's macros come last.
#include "Dlls.h"

namespace orvelline::test {
namespace {

using namespace windows;

// Reads one text value below HKEY_CLASSES_ROOT; a null name means the key's default value. Any
// failure gives "absent", be it a missing key, a value that is no string or a text too long for
// the buffer. A value that exists but is empty gives "", so the two cases stay distinct.
std::string ClassesValue(const String& key, const wchar_t* name = nullptr) {
    wchar_t text[MAX_PATH] = L"";
    // RegGetValueW counts in bytes, not characters: 520 for the 260 characters of MAX_PATH.
    DWORD bytes = sizeof text;
    const LSTATUS status =
        RegGetValueW(HKEY_CLASSES_ROOT, Wide(key).c_str(), name, RRF_RT_REG_SZ, nullptr, text, &bytes);
    return status == ERROR_SUCCESS ? ToUtf8(FromWide(text)) : "absent";
}

TEST(Dll, RegistersItsClassesAndTypeLibraryAndLeavesNothingBehind) {
    const String viewer = u"CLSID\\{2C29E90C-22BC-4888-8C38-0BF3B8C28DCA}";
    const String parser = u"CLSID\\{8DF7B728-E83B-4573-8F30-77D320DF7C19}";
    // An entry without a name checks the key's default value. The text "absent" demands that
    // nothing be there, as for the parser's Programmable key, while "" demands an empty value.
    const struct {
        String key;
        std::string text;
        const wchar_t* name = nullptr;
    } values[] = {
        {u"SorvaneReports.SorvaneReportViewer", "SorvaneReportViewer Class"},
        {u"SorvaneReports.SorvaneReportViewer\\CurVer", "SorvaneReports.SorvaneReportViewer.2"},
        {u"SorvaneReports.SorvaneReportViewer.2\\CLSID", "{2C29E90C-22BC-4888-8C38-0BF3B8C28DCA}"},
        {u"SorvaneReport.SorvaneReportViewInfo\\CLSID", "{63A7ED88-EAAE-425A-A636-388282ADD917}"},
        {viewer, "SorvaneReportViewer Class"},
        {viewer + u"\\ProgID", "SorvaneReports.SorvaneReportViewer.2"},
        {viewer + u"\\VersionIndependentProgID", "SorvaneReports.SorvaneReportViewer"},
        {viewer + u"\\Programmable", ""},
        {viewer + u"\\InprocServer32", ToUtf8(ViewerDll())},
        {viewer + u"\\InprocServer32", "Both", L"ThreadingModel"},
        {viewer + u"\\TypeLib", "{1C5D421F-C4E0-4A5E-9977-966DC433FADB}"},
        {parser + u"\\InprocServer32", "both", L"ThreadingModel"},
        {parser + u"\\Programmable", "absent"},
        {u"TypeLib\\{1C5D421F-C4E0-4A5E-9977-966DC433FADB}\\1.0\\0\\" + Platform(), ToUtf8(ViewerDll())},
    };
    {
        // The inner block ends the registrations: their destructors run regsvr32 /u before the
        // checks below it. Without the block both DLLs would still be registered there.
        const Registration viewerDll(ViewerDll()), engineDll(EngineDll());
        for (const auto& [key, text, name] : values) EXPECT_EQ(ClassesValue(key, name), text) << ToUtf8(key);
    }
    for (const auto& [key, text, name] : values) EXPECT_EQ(ClassesValue(key, name), "absent") << ToUtf8(key);
    // The list above holds only samples. This loop takes every class of both tables, so a class
    // that is added later is checked for leftovers without a change here.
    for (const ClassTable* classes : {&ModuleClasses(), &engine::EngineClasses()}) {
        for (const ClassEntry& entry : classes->entries()) {
            for (const String& key : {entry.progId(), entry.versionedProgId(), u"CLSID\\" + ToString(entry.clsid)}) {
                EXPECT_EQ(ClassesValue(key), "absent") << ToUtf8(key);
            }
        }
    }
}

TEST(Dll, NamesItselfInItsVersionResource) {
    const std::wstring path = Wide(ViewerDll());
    // The size is 0 when the file has no version resource; the call below then fails and ends the
    // test.
    std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));
    auto entry = [&](const std::wstring& name) -> std::wstring {
        void* text = nullptr;
        UINT length = 0;
        if (!VerQueryValueW(block.data(), (L"\\StringFileInfo\\040904B0\\" + name).c_str(), &text, &length)) {
            return L"absent";
        }
        // An entry of length 0 exists but has no text. It must not look like a missing one,
        // because OLESelfRegister is expected to be present and empty.
        return length > 0 ? static_cast<wchar_t*>(text) : L"";
    };
    EXPECT_EQ(entry(L"FileDescription"), L"Orvelline Module");
    EXPECT_EQ(entry(L"OriginalFilename"), L"Orvelline.DLL");
    EXPECT_EQ(entry(L"OLESelfRegister"), L"");
}

class InstalledDlls : public testing::Test {
protected:
    // The members are built before this body runs and destroyed after the destructor's body. So
    // the DLLs are registered before COM starts on this thread, and COM is shut down before they
    // are unregistered.
    InstalledDlls() { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
    ~InstalledDlls() override { CoUninitialize(); }

private:
    Registration viewer_{ViewerDll()}, engine_{EngineDll()};
};

TEST_F(InstalledDlls, StayLoadedJustAsLongAsAnObjectLives) {
    std::vector<ComPtr<IUnknown>> objects;
    for (const ClassTable* classes : {&ModuleClasses(), &engine::EngineClasses()}) {
        for (const ClassEntry& entry : classes->entries()) {
            // The vector may move its elements when it grows, so the address from putVoid() serves
            // for this one call only.
            EXPECT_EQ(
                CoCreateInstance(entry.clsid, nullptr, CLSCTX_ALL, IUnknown::iid, objects.emplace_back().putVoid()),
                S_OK)
                << ToUtf8(entry.name);
        }
    }
    // Asks the loaded module itself through its export. GetModuleHandleW adds no reference, so the
    // question does not keep the DLL loaded. E_UNEXPECTED matches neither expected answer, so a
    // missing export fails the test.
    auto canUnload = [](const String& dll) {
        const FARPROC entry = GetProcAddress(GetModuleHandleW(Wide(dll).c_str()), "DllCanUnloadNow");
        return entry ? static_cast<HRESULT>(entry()) : E_UNEXPECTED;
    };
    EXPECT_EQ(canUnload(ViewerDll()), S_FALSE);
    EXPECT_EQ(canUnload(EngineDll()), S_FALSE);
    // The vector holds the only references that this test keeps, so from here on both DLLs must
    // report that they can go.
    objects.clear();
    EXPECT_EQ(canUnload(ViewerDll()), S_OK);
    EXPECT_EQ(canUnload(EngineDll()), S_OK);

    // A delay of 0 makes COM unload at once. By default it waits before it frees a library used
    // from a multithreaded apartment, and the handle would still be found.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(GetModuleHandleW(Wide(ViewerDll()).c_str()), nullptr);
}

TEST_F(InstalledDlls, AnObjectDescribesItselfFromTheTypeLibrary) {
    ComPtr<::ITypeInfo> info;
    Bstr name;
    // The object has to find its type information through the registered type library.
    // MEMBERID_NIL then asks for the name of the type itself instead of one of its members.
    ASSERT_EQ(Create(coclass::SorvaneImageHandler)->GetTypeInfo(0, 0, reinterpret_cast<ITypeInfo**>(info.put())), S_OK);
    info->GetDocumentation(MEMBERID_NIL, Receive(name), nullptr, nullptr, nullptr);
    EXPECT_EQ(name, u"ISorvaneImageHandler");
}

// ASP keeps an object in the application's scope only when it needs no proxy.
TEST_F(InstalledDlls, TheImageCleanerReachesAnotherApartmentAsItself) {
    const auto cleaner = Create(coclass::SorvaneImageCleaner);
    IStream* stream = nullptr;
    // The stream carries the reference to the other thread. CoGetInterfaceAndReleaseStream
    // releases it there, so it needs no release here.
    ASSERT_EQ(CoMarshalInterThreadInterfaceInStream(ToSdk(ISorvaneImageCleaner::iid), ToSdk(cleaner.get()), &stream),
              S_OK);
    ComPtr<ISorvaneImageCleaner> arrived;
    std::thread([&] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        CoGetInterfaceAndReleaseStream(stream, ToSdk(ISorvaneImageCleaner::iid), arrived.putVoid());
        CoUninitialize();
    }).join();
    // Equal addresses prove that the other apartment got the object itself; a proxy would have an
    // address of its own.
    EXPECT_EQ(arrived.get(), cleaner.get());
}

TEST_F(InstalledDlls, AScriptCreatesEveryClassAndDrivesThePageViewer) {
    const Registration aspServer(FullPath(FromUtf8(ASP_SERVER)));
    const ScratchFolder images;
    const ScopedSetting reports(u"ReportDirectory", FullPath(ProjectPath(u"samples/reports")));
    const ScopedSetting imageFolder(u"SorvaneImageDir", images.path());

    std::vector<String> command{u"cscript", u"//nologo", FullPath(ProjectPath(u"tests/windows/page_viewer.vbs"))};
    // The script gets the ProgID of every class as an argument, and the count it prints is
    // compared with the table's size.
    for (const ClassEntry& entry : ModuleClasses().entries()) command.push_back(entry.progId());
    // The exit code says nothing: cscript can end with 0 after a script error.
    EXPECT_EQ(RunCommand(command), "created " + std::to_string(ModuleClasses().entries().size()) +
                                       " classes\nfirst page\nnext page\nPDF export\nsmart tag\nerror caught\ndone\n");
}

}  // namespace
}  // namespace orvelline::test
