/*
 * Holds the nested data that says where in a report a request applies and in which state. A
 * PageRequestContext adds a page number to a RequestContext; a RequestContext points at a
 * subreport context and a view group and inherits its link to the report state from
 * StatefulRequest; a ReportStateInfo holds logons, parameter fields and two formulas. Each link is
 * an interface pointer that is null until put, so code that walks down the chain has to check each
 * step.
 */
#include "contracts/RequestContext.h"

#include "engine/data/DataClasses.h"
#include "engine/data/StatefulRequest.h"

namespace orvelline::engine {
namespace {

class ReportStateInfo final : public PlainData<IReportStateInfo> {
public:
    ReportStateInfo() : SerializableImpl(Serve<ReportStateInfo>(coclass::ReportStateInfo)) {}

    HRESULT COMCALL getLogOnInfo(IConnectionInfos** logons) noexcept override { return Answer(logons, logons_); }
    HRESULT COMCALL putLogOnInfo(IConnectionInfos* logons) noexcept override { return Store(logons_, logons); }
    HRESULT COMCALL getSelectionFormula(BSTR* formula) noexcept override { return Answer(formula, selectionFormula_); }
    HRESULT COMCALL putSelectionFormula(BSTR formula) noexcept override { return Store(selectionFormula_, formula); }
    HRESULT COMCALL getParameterFields(IParameterFields** fields) noexcept override {
        return Answer(fields, parameterFields_);
    }
    HRESULT COMCALL putParameterFields(IParameterFields* fields) noexcept override {
        return Store(parameterFields_, fields);
    }
    // The two formulas are separate fields: putting one leaves the other alone, and nothing here
    // combines them.
    HRESULT COMCALL getViewTimeSelectionFormula(BSTR* formula) noexcept override {
        return Answer(formula, viewTimeSelectionFormula_);
    }
    HRESULT COMCALL putViewTimeSelectionFormula(BSTR formula) noexcept override {
        return Store(viewTimeSelectionFormula_, formula);
    }

private:
    std::vector<Member> members() override {
        return {
            {u"LogOnInfo", logons_},
            {u"SelectionFormula", selectionFormula_},
            {u"ParameterFields", parameterFields_},
            {u"ViewTimeSelectionFormula", viewTimeSelectionFormula_},
        };
    }

    ComPtr<IConnectionInfos> logons_;
    Bstr selectionFormula_;
    ComPtr<IParameterFields> parameterFields_;
    Bstr viewTimeSelectionFormula_;
};

class SubreportRequestContext final : public PlainData<ISubreportRequestContext> {
public:
    SubreportRequestContext() : SerializableImpl(Serve<SubreportRequestContext>(coclass::SubreportRequestContext)) {}

    HRESULT COMCALL getSubreportName(BSTR* name) noexcept override { return Answer(name, subreportName_); }
    HRESULT COMCALL putSubreportName(BSTR name) noexcept override { return Store(subreportName_, name); }
    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, pageNumber_); }
    HRESULT COMCALL putPageNumber(int32_t page) noexcept override { return Store(pageNumber_, page); }
    HRESULT COMCALL getXPosition(int32_t* x) noexcept override { return Answer(x, xPosition_); }
    HRESULT COMCALL putXPosition(int32_t x) noexcept override { return Store(xPosition_, x); }
    HRESULT COMCALL getYPosition(int32_t* y) noexcept override { return Answer(y, yPosition_); }
    HRESULT COMCALL putYPosition(int32_t y) noexcept override { return Store(yPosition_, y); }
    HRESULT COMCALL getContainingGroup(ITotallerNodeID** group) noexcept override {
        return Answer(group, containingGroup_);
    }
    HRESULT COMCALL putContainingGroup(ITotallerNodeID* group) noexcept override {
        return Store(containingGroup_, group);
    }

private:
    std::vector<Member> members() override {
        return {
            {u"SubreportName", subreportName_}, {u"PageNumber", pageNumber_},           {u"XPosition", xPosition_},
            {u"YPosition", yPosition_},         {u"ContainingGroup", containingGroup_},
        };
    }

    Bstr subreportName_;
    // Starts at 0, while the page number of PageRequestContext starts at 1, so a new subreport
    // context does not name page 1 until a caller puts it.
    int32_t pageNumber_ = 0;
    int32_t xPosition_ = 0;
    int32_t yPosition_ = 0;
    // The same interface type as viewContext_ in RequestContext, but a pointer of its own: setting
    // one does not touch the other.
    ComPtr<ITotallerNodeID> containingGroup_;
};

class RequestContext final : public StatefulRequest<IRequestContext> {
public:
    RequestContext() : StatefulRequest(Serve<RequestContext>(coclass::RequestContext)) {}

    HRESULT COMCALL getSubreportContext(ISubreportRequestContext** subreport) noexcept override {
        return Answer(subreport, subreportContext_);
    }
    HRESULT COMCALL putSubreportContext(ISubreportRequestContext* subreport) noexcept override {
        return Store(subreportContext_, subreport);
    }
    HRESULT COMCALL getViewContext(ITotallerNodeID** group) noexcept override { return Answer(group, viewContext_); }
    HRESULT COMCALL putViewContext(ITotallerNodeID* group) noexcept override { return Store(viewContext_, group); }

private:
    std::vector<Member> members() override {
        // stateMember() adds the field that StatefulRequest keeps private. The class has to call
        // it itself, because this override is the complete list and no base adds to it here.
        return {{u"SubreportContext", subreportContext_}, {u"ViewContext", viewContext_}, stateMember()};
    }

    ComPtr<ISubreportRequestContext> subreportContext_;
    ComPtr<ITotallerNodeID> viewContext_;
};

// The page number lives here and not in RequestContext, so a request that needs no page, such as
// GroupTreeRequest, can point at the inner object directly.
class PageRequestContext final : public PlainData<IPageRequestContext> {
public:
    PageRequestContext() : SerializableImpl(Serve<PageRequestContext>(coclass::PageRequestContext)) {}

    HRESULT COMCALL getRequestContext(IRequestContext** context) noexcept override {
        return Answer(context, requestContext_);
    }
    HRESULT COMCALL putRequestContext(IRequestContext* context) noexcept override {
        return Store(requestContext_, context);
    }
    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, pageNumber_); }
    HRESULT COMCALL putPageNumber(int32_t page) noexcept override { return Store(pageNumber_, page); }
    HRESULT COMCALL Clone(VARIANT_BOOL deep, IPageRequestContext** copy) noexcept override {
        // deep goes to clone as given, and the result is then asked for IPageRequestContext to fit
        // the out parameter.
        return Answer(copy, [&] { return Query<IPageRequestContext>(clone(deep)); });
    }

private:
    std::vector<Member> members() override {
        return {{u"RequestContext", requestContext_}, {u"PageNumber", pageNumber_}};
    }

    ComPtr<IRequestContext> requestContext_;
    // An object that was given only a request context therefore still names page 1.
    int32_t pageNumber_ = 1;
};

}  // namespace

std::vector<ClassEntry> ContextClasses() {
    // The template argument and the coclass of an entry must name the same class, as they do in
    // that class's constructor.
    return {
        Serve<ReportStateInfo>(coclass::ReportStateInfo),
        Serve<SubreportRequestContext>(coclass::SubreportRequestContext),
        Serve<RequestContext>(coclass::RequestContext),
        Serve<PageRequestContext>(coclass::PageRequestContext),
    };
}

}  // namespace orvelline::engine
