// What the page script learns of a failed request: the HRESULT, and the steps through which the failure came.
#include "ViewerVisit.h"
#include "contracts/HtmlTextWriter.h"
#include "engine/EngineClasses.h"
#include "support/Boundary.h"

namespace orvelline::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Lets a test swap one of the engine's classes for a double that fails at a chosen point, then
// reads the error text of the request. The registration is global to the process, so TearDown has
// to put the engine's classes back for the tests that follow.
class ViewerFailures : public testing::Test {
protected:
    // Until the end of the test.
    template <class Double, class I>
    static void Replace(const Coclass<I>& coclass) {
        // Static because the registered table must outlive this call. There is one table per pair
        // of Double and I, filled on the first call, so a second call with the same pair but
        // another coclass would still register the first one.
        static const ClassTable classes({Serve<Double>(coclass)});
        RegisterServer(classes);
    }

    // Returns a plain Visit, since the constructor of ViewerVisit expects S_OK and these requests
    // are meant to fail. The caller's script runs after the report is set.
    static Visit Open(const PageScript& script = {}, Asking asking = {}) {
        const auto page = [=](Viewer& viewer) {
            SetReport(viewer, u"sales");
            if (script) script(viewer);
        };
        return {coclass::SorvaneReportViewer, page, std::move(asking)};
    }

    void TearDown() override { RegisterServer(engine::EngineClasses()); }
};

// The index lies beyond the view list, and "one" is not a number. The error text must name both
// the general event step and the particular one, and a new visit per row keeps the errors apart.
TEST_F(ViewerFailures, NameTheStepsThroughWhichABadCommandFailed) {
    const struct {
        const char* command;
        const char* step;
    } cases[] = {
        {"tb=views&index=5", "onViewListInternal failed"},
        {"brch=one", "onDrillDownInternal failed"},
        {"grp=one", "onGroupTreeNavigateInternal failed"},
    };
    for (const auto& each : cases) {
        ViewerVisit visit;
        EXPECT_EQ(visit.tryPost(each.command), E_FAIL) << each.command;
        EXPECT_THAT(visit.error(), testing::AllOf(HasSubstr("handleSorvaneEvent failed"), HasSubstr(each.step)));
    }
}

// Takes any text except the one that opens the page's sheet. Toolbar and tree are thus written
// normally, and the failure arises in the page alone.
class WriterWithNoRoomForThePage final : public ComObject<IHtmlTextWriter> {
    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, u""); }
    HRESULT COMCALL Write(const char16_t* text) noexcept override {
        return Contains(ViewOf(text), u"class=\"srsheet") ? E_OUTOFMEMORY : S_OK;
    }
};

// The writer's E_OUTOFMEMORY reaches the caller as E_FAIL. The steps are listed from the outermost
// inwards, ending with the one that wrote the page.
TEST_F(ViewerFailures, NameTheLayoutWhosePageCannotBeWritten) {
    Replace<WriterWithNoRoomForThePage>(coclass::SorvaneHTMLTextWriter);
    const Visit visit = Open();
    EXPECT_EQ(visit.result(), E_FAIL);
    EXPECT_THAT(visit.error(),
                HasSubstr("Error caught in ISorvaneReportViewerImpl::render\nrenderNetscape6Content failed\n"
                          "renderIEContent failed\nrenderPage failed\n"));
}

// Its device asks for XML, which no adaptor writes; HTML serves it as it serves any client.
TEST_F(ViewerFailures, AreNoneForAClientThatAsksForAMarkupOfNoAdaptor) {
    const Visit visit = Open({}, {.userAgent = "JDK/1.4"});
    EXPECT_EQ(visit.result(), S_OK) << visit.error();
    EXPECT_THAT(visit.body(), testing::AllOf(HasSubstr("Sales by region"), HasSubstr("javascript:SorvaneEvent(")));
}

// Accepts whatever is put into it but cannot say its page number, so the failure comes at the
// first step that has to know the current page.
class ContextWithNoPageNumber final : public ComObject<IPageRequestContext> {
    HRESULT COMCALL getRequestContext(IRequestContext** view) noexcept override { return Answer(view, nullptr); }
    HRESULT COMCALL putRequestContext(IRequestContext*) noexcept override { return S_OK; }
    HRESULT COMCALL getPageNumber(int32_t*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL putPageNumber(int32_t) noexcept override { return S_OK; }
    HRESULT COMCALL Clone(VARIANT_BOOL, IPageRequestContext**) noexcept override { return E_NOTIMPL; }
};

// The script's calls come before the request is handled and are only queued there. They are
// replayed during the request, so the error starts with applyActionStack, followed by the step of
// the queued call and the page number it could not get.
TEST_F(ViewerFailures, NameTheQueuedCallThatCouldNotBeReplayed) {
    Replace<ContextWithNoPageNumber>(coclass::PageRequestContext);
    const std::pair<PageScript, std::string> cases[] = {
        {&Viewer::ShowPreviousPage, "showPreviousPageInternal"},
        {&Viewer::ShowNextPage, "showNextPageInternal"},
        {[](Viewer& viewer) { Call(viewer, &Viewer::SearchText, u"Peru", SrSearchDirection::srForward); },
         "searchTextInternal"},
    };
    for (const auto& [script, step] : cases) {
        const Visit visit = Open(script);
        EXPECT_EQ(visit.result(), E_FAIL) << step;
        EXPECT_THAT(visit.error(),
                    StartsWith("applyActionStack failed\n" + step + " failed\ngetCurrentPageNumber failed\n"));
    }
}

// Can be created like the real class but offers only IDispatch, so asking it for a more specific
// interface gives E_NOINTERFACE.
class NoGroupContext final : public ComObject<IDispatch> {};

TEST_F(ViewerFailures, KeepTheirOwnResultWhenAGroupCannotBeEntered) {
    // By the time of the event the link has been understood, and only entering the group is left.
    const auto breakOnDrill = [](Viewer& viewer) {
        // The class is swapped from within the event, not before the request, because reading the
        // link needs the real one.
        Listen(viewer, ISorvaneReportViewerEvents::iid, [](DISPID event, DispatchCall&) {
            if (event == static_cast<DISPID>(ViewerEvent::OnDrill)) Replace<NoGroupContext>(coclass::TotallerNodeID);
        });
    };
    ViewerVisit visit;
    // Unlike the bad commands above, this failure keeps its own HRESULT and names the class, with
    // no list of failed steps.
    EXPECT_EQ(visit.tryPost("brch=1", breakOnDrill), E_NOINTERFACE);
    EXPECT_THAT(visit.error(), testing::AllOf(HasSubstr(" - TotallerNodeID"), Not(HasSubstr("failed"))));
}

}  // namespace
}  // namespace orvelline::test
