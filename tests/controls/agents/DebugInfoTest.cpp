#include <cstdlib>
#include <iostream>

#include "controls/agents/SourceDebugInfo.h"
#include "engine/report/ContentObject.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "platform/ClassTable.h"
#include "support/Boundary.h"

namespace orvelline::test {
namespace {

// Makes no source, and prints the identifier that it is given.
class PrintingFactory final : public ComObject<IReportSourceFactory> {
    HRESULT COMCALL createReportSource(VARIANT, VARIANT, BSTR identifier, VARIANT,
                                       IReportSource** source) noexcept override {
        std::cerr << "identifier [" << ToUtf8(BstrView(identifier)) << "] ";
        return Answer(source, nullptr);
    }
    HRESULT COMCALL getSourceUri(VARIANT, BSTR* uri) noexcept override { return Answer(uri, u""); }
    HRESULT COMCALL getSourceSpec(BSTR, VARIANT* report) noexcept override { return Answer(report, Variant()); }
};

void PrintWhatTheSettingChanges(StringView value) {
    const ScopedSetting setting(u"ViewerDebugInfo", value);
    static const ClassTable classes({Serve<PrintingFactory>(
        Coclass<IReportSourceFactory>{"0B9F1C52-6A1E-4C0B-9D53-7E2A4F8C6D11"_guid, u"PrintingFactory"})});
    RegisterServer(classes);

    using I = ISorvaneReportServerControl;
    const auto control = Create(coclass::SorvaneReportServerControl);
    Call(control, &I::put_ReportSourceClassFactoryProgID, u"SorvaneReports.PrintingFactory");
    Call(control, &I::put_URI, u"/report.asp?TolmiRequestTracing=t42&page=2");
    Get(control, &I::get_ReportSource);

    const auto page = Make<engine::DebuggableContent>();
    Call(page, &IDebugSettings::setDebugFlag, 7);
    DisableSourceDebugInfo(page->unknown());
    std::cerr << "flag " << Get(page, &IDebugSettings::getDebugFlag);
}

// The setting is read once in a process, so each value gets a process of its own.
TEST(ViewerDebugInfoDeathTest, OnlyOneTracesTheRequestAndLeavesDebugInformationOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // On Windows the other process shares the registry, and leaves its own image folder there.
    const ScopedSetting images(u"SorvaneImageDir", std::nullopt);
    const auto run = [](StringView value) {
        PrintWhatTheSettingChanges(value);
        std::exit(0);
    };
    EXPECT_EXIT(run(u"1"), testing::ExitedWithCode(0), testing::HasSubstr("identifier [:t42] flag 7"));
    EXPECT_EXIT(run(u"2"), testing::ExitedWithCode(0), testing::HasSubstr("identifier [] flag 0"));
}

}  // namespace
}  // namespace orvelline::test
