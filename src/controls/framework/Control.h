// Puts a control's dual interface on its implementation, and answers the members that all controls have:
//
//     class SorvaneReportGridViewer final : public Control<ISorvaneReportGridViewerImpl, ISorvaneReportGridViewer>
#pragma once

#include "controls/framework/ISorvaneReportServerControlImpl.h"
#include "support/Boundary.h"
#include "support/ComCall.h"

namespace orvelline {

template <class Impl, class Dual>
class Control : public Implements<Impl, Dual, ISupportErrorInfo> {
public:
    using Implements<Impl, Dual, ISupportErrorInfo>::Implements;

    HRESULT COMCALL get_Device(IRenderDevice** device) noexcept override { return Answer(device, this->findDevice()); }
    HRESULT COMCALL get_Name(BSTR* name) noexcept override { return Answer(name, this->name_); }
    HRESULT COMCALL put_Name(BSTR name) noexcept override {
        return guard([&] { this->setName(BstrView(name)); });
    }
    HRESULT COMCALL get_Request(IDispatch** request) noexcept override {
        return Answer(request, [&] { return Query<IDispatch>(this->request_); });
    }
    HRESULT COMCALL get_Response(IDispatch** response) noexcept override {
        return Answer(response, [&] { return Query<IDispatch>(this->response_); });
    }
    HRESULT COMCALL get_Session(IDispatch** session) noexcept override {
        return Answer(session, [&] { return Query<IDispatch>(this->session_); });
    }
    HRESULT COMCALL get_ViewState(BSTR* text) noexcept override { return Answer(text, this->viewState_); }
    HRESULT COMCALL put_ViewState(BSTR text) noexcept override {
        return this->isOwnForm_ ? S_OK : Store(this->pendingViewState_, text);
    }
    HRESULT COMCALL get_IsOwnForm(VARIANT_BOOL* value) noexcept override { return Answer(value, this->isOwnForm_); }
    HRESULT COMCALL put_IsOwnForm(VARIANT_BOOL value) noexcept override { return Store(this->isOwnForm_, value); }
    HRESULT COMCALL get_IsOwnPage(VARIANT_BOOL* value) noexcept override { return Answer(value, this->isOwnPage_); }
    HRESULT COMCALL put_IsOwnPage(VARIANT_BOOL value) noexcept override { return Store(this->isOwnPage_, value); }
    HRESULT COMCALL get_Height(int32_t* value) noexcept override { return Answer(value, this->height_); }
    HRESULT COMCALL put_Height(int32_t value) noexcept override { return Store(this->height_, value); }
    HRESULT COMCALL get_Left(int32_t* value) noexcept override { return Answer(value, this->left_); }
    HRESULT COMCALL put_Left(int32_t value) noexcept override { return Store(this->left_, value); }
    HRESULT COMCALL get_Top(int32_t* value) noexcept override { return Answer(value, this->top_); }
    HRESULT COMCALL put_Top(int32_t value) noexcept override { return Store(this->top_, value); }
    HRESULT COMCALL get_Width(int32_t* value) noexcept override { return Answer(value, this->width_); }
    HRESULT COMCALL put_Width(int32_t value) noexcept override { return Store(this->width_, value); }
    HRESULT COMCALL get_IsIgnoreViewStateOnLoad(VARIANT_BOOL* value) noexcept override {
        return Answer(value, this->ignoreViewStateOnLoad_);
    }
    HRESULT COMCALL put_IsIgnoreViewStateOnLoad(VARIANT_BOOL value) noexcept override {
        return Store(this->ignoreViewStateOnLoad_, value);
    }
    HRESULT COMCALL get_LCID(LCID* locale) noexcept override { return Answer(locale, this->lcid_); }

    HRESULT COMCALL ProcessHttpRequest(IDispatch* request, IDispatch* response, VARIANT session) noexcept override {
        if (!request || !response) return E_INVALIDARG;
        return guard([&] { this->processHttpRequest(*request, *response, session); });
    }

    HRESULT COMCALL GetHtmlContent(IDispatch* request, IDispatch* response, VARIANT session,
                                   BSTR* html) noexcept override {
        if (!request || !response || !html) return E_INVALIDARG;
        *html = nullptr;
        return guard([&] { *html = this->getHtmlContent(*request, *response, session).detach(); });
    }

    HRESULT COMCALL get_URI(BSTR* uri) noexcept override {
        return Answer(uri, [&] { return this->getUri(); });
    }
    HRESULT COMCALL put_URI(BSTR uri) noexcept override {
        return guard([&] {
            this->uri_ = Bstr::Copy(uri);
            agent().setRequestUri(this->uri_);
        });
    }

    HRESULT COMCALL get_DatabaseLogOnInfos(IConnectionInfos** logons) noexcept override {
        return Answer(logons, [&] { return this->getDatabaseLogOnInfos(); });
    }
    HRESULT COMCALL put_DatabaseLogOnInfos(IDispatch* logons) noexcept override {
        return guard([&] { this->queueLogOnInfos(logons); });
    }
    HRESULT COMCALL get_ParameterFields(IParameterFields** fields) noexcept override {
        return Answer(fields, [&] { return this->getParameterFields(); });
    }
    HRESULT COMCALL put_ParameterFields(IDispatch* fields) noexcept override {
        return guard([&] { this->queueParameterFields(fields); });
    }
    HRESULT COMCALL get_ReportSource(IReportSource** source) noexcept override {
        return Answer(source, [&] { return agent().getReportSource(); });
    }
    HRESULT COMCALL put_ReportSource(VARIANT source) noexcept override {
        return guard([&] { this->setReportSource(Variant::Dereference(source)); });
    }
    HRESULT COMCALL get_SelectionFormula(BSTR* formula) noexcept override {
        return Answer(formula, [&] { return this->getSelectionFormula(); });
    }
    HRESULT COMCALL put_SelectionFormula(BSTR formula) noexcept override {
        return guard([&] { this->queueFormula(Impl::kSelectionFormulaKey, formula); });
    }
    HRESULT COMCALL get_EnableLogonPrompt(VARIANT_BOOL* value) noexcept override {
        return Answer(value, this->enableLogonPrompt_);
    }
    HRESULT COMCALL put_EnableLogonPrompt(VARIANT_BOOL value) noexcept override {
        return Store(this->enableLogonPrompt_, value);
    }
    HRESULT COMCALL get_EnableParameterPrompt(VARIANT_BOOL* value) noexcept override {
        return Answer(value, this->enableParameterPrompt_);
    }
    HRESULT COMCALL put_EnableParameterPrompt(VARIANT_BOOL value) noexcept override {
        return Store(this->enableParameterPrompt_, value);
    }
    HRESULT COMCALL get_EnterpriseLogon(VARIANT* logon) noexcept override {
        return Answer(logon, [&] { return agent().getEnterpriseLogon(); });
    }
    HRESULT COMCALL put_EnterpriseLogon(VARIANT logon) noexcept override {
        return guard([&] { agent().setEnterpriseLogon(Variant::Dereference(logon)); });
    }
    HRESULT COMCALL get_StyleSheetFileName(BSTR* name) noexcept override {
        return AnswerOrInvalidArg(name, this->styleSheetFileName_);
    }
    HRESULT COMCALL put_StyleSheetFileName(BSTR name) noexcept override {
        return Store(this->styleSheetFileName_, name);
    }
    HRESULT COMCALL Refresh() noexcept override {
        return guard([&] { this->queueRefresh(); });
    }

    HRESULT COMCALL get_ReportSourceClassFactoryProgID(BSTR* progId) noexcept override {
        return AnswerOrInvalidArg(progId, [&] {
            const String& text = agent().getReportSourceClassFactoryProgID();
            return text.empty() ? Bstr() : Bstr(text);
        });
    }

    HRESULT COMCALL put_ReportSourceClassFactoryProgID(BSTR progId) noexcept override {
        return guard([&] {
            if (!progId) Raise(E_POINTER);
            agent().setReportSourceClassFactoryProgID(BstrView(progId));
        });
    }

    HRESULT COMCALL get_ReuseParameterValuesOnRefresh(VARIANT_BOOL* value) noexcept override {
        return Answer(value, this->reuseParameterValuesOnRefresh_);
    }
    HRESULT COMCALL put_ReuseParameterValuesOnRefresh(VARIANT_BOOL value) noexcept override {
        return Store(this->reuseParameterValuesOnRefresh_, value);
    }
    HRESULT COMCALL put_ViewTimeSelectionFormula(BSTR formula) noexcept override {
        return guard([&] { this->queueFormula(Impl::kViewTimeFormulaKey, formula); });
    }

protected:
    // Boundary, in the language that the control has when the body fails.
    template <class Body>
    HRESULT guard(Body&& body, SourceLine where = SourceLine::Here()) noexcept {
        return Boundary(this->lcid_, body, where);
    }

    ISorvaneReportServerControl& control() final { return *this; }

private:
    ReportAgentBase& agent() { return this->getReportAgent(); }
};

}  // namespace orvelline
