/*
 * Checks how a control finds the event and the view state when parts of the request cannot be
 * read. UploadRequest wraps a real request, passes on its query string and server variables, and
 * fails for the form and the rest. PostBackProbe notes from within its rendering step whether the
 * control sees a post back.
 */
#include "Pages.h"
#include "controls/framework/Control.h"

namespace orvelline::test {
namespace {

// A request whose page has read the body itself, on a server whose lookup knows one name at most.
class UploadRequest final : public ComObject<IRequest> {
public:
    explicit UploadRequest(IRequest* inner, StringView knownName = {}) : inner_(inner), knownName_(knownName) {}

    HRESULT COMCALL get_Item(BSTR name, IDispatch** item) noexcept override {
        // An unknown name is answered with a success and a null object, not with an error, so the
        // caller has to look at the object.
        return BstrView(name) == knownName_ ? inner_->get_Item(name, item) : Answer(item, nullptr);
    }
    HRESULT COMCALL get_QueryString(IRequestDictionary** query) noexcept override {
        return inner_->get_QueryString(query);
    }
    HRESULT COMCALL get_ServerVariables(IRequestDictionary** variables) noexcept override {
        return inner_->get_ServerVariables(variables);
    }
    HRESULT COMCALL get_Form(IRequestDictionary**) noexcept override { return E_FAIL; }
    HRESULT COMCALL get_Body(IRequestDictionary**) noexcept override { return E_FAIL; }
    HRESULT COMCALL get_ClientCertificate(IRequestDictionary**) noexcept override { return E_FAIL; }
    HRESULT COMCALL get_Cookies(IRequestDictionary**) noexcept override { return E_FAIL; }
    HRESULT COMCALL get_TotalBytes(int32_t*) noexcept override { return E_FAIL; }
    HRESULT COMCALL BinaryRead(VARIANT*, VARIANT*) noexcept override { return E_FAIL; }

private:
    ComPtr<IRequest> inner_;
    String knownName_;
};

class PostBackProbe final : public Control<ISorvaneReportServerControlImpl, ISorvaneReportServerControl> {
public:
    using Control::isPostBack;
    // Empty until the rendering step has run, which keeps "not reached" apart from "no post back".
    std::optional<bool> sawPostBack;

private:
    ReportAgentBase& getReportAgent() override { return agent_; }
    void preRender() override { sawPostBack = isPostBack(); }

    ReportAgentBase agent_;
};

TEST(RequestReading, AFormThatCannotBeReadCarriesNoEventForAPageThatKeepsTheViewState) {
    const auto viewer = Create(coclass::SorvaneReportViewer);
    SetReport(*viewer, u"sales");
    Call(viewer, &ISorvaneServerControl::put_IsOwnForm, false);
    // This state was left on page 2 by a visit of its own.
    Call(viewer, &ISorvaneServerControl::put_ViewState, FromUtf8(View(u"sales").post("tb=next").viewState()));

    const Exchange exchange({.form = ""});
    EXPECT_EQ(viewer->ProcessHttpRequest(Make<UploadRequest>(exchange.request()).get(), exchange.response(), {}), S_OK);
    // The state is read and no event is found: an event would have moved the page to 3, and a lost
    // state would have put it back to 1.
    EXPECT_THAT(exchange.body(), HasSubstr("Page 2 of"));
}

TEST(RequestReading, APostBackIsARequestThatKnowsOneOfItsNames) {
    const auto probe = Make<PostBackProbe>();
    // Outside a request there is nothing to ask, so this must come before the first one.
    EXPECT_EQ(FailureOf([&] { probe->isPostBack(); }).hr, E_UNEXPECTED);
    for (const StringView name : {u"SorvaneEventTarget", u"SorvaneViewState", u"QUERY_STRING", u"other"}) {
        const Exchange exchange;
        probe->ProcessHttpRequest(Make<UploadRequest>(exchange.request(), name).get(), exchange.response(), {});
        EXPECT_EQ(probe->sawPostBack, name != u"other") << ToUtf8(name);
    }
}

}  // namespace
}  // namespace orvelline::test
