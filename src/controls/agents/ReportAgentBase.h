// A control's only road to its report: holds the report source, the report state and the locale, and keeps them in the
// view state. As it stands it serves the plain and the export control.
//
// Every failure is raised, a report's with its own HRESULT and no wrapper, for that is how a control knows to prompt.
// Without a report source an operation does nothing and gives null.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "contracts/ReportSource.h"
#include "controls/agents/AgentStringTriple.h"
#include "support/Bag.h"
#include "support/SetAside.h"

namespace orvelline {

class ReportAgentBase {
public:
    ReportAgentBase();
    virtual ~ReportAgentBase() = default;

    // Made by the factory at the first need, unless the page gave a report source itself.
    ComPtr<IReportSource> getReportSource();
    // Takes a report source, or whatever the factory makes one from. Drops the report state and the position.
    virtual void setReportSource(const Variant& source);
    // The address of the report that the source is made from; empty for a source that the page handed over.
    Bstr getReportUri();
    // A document of that report, through which the source is made in this request, so that the document reads with
    // the logons and parameters that the source accepts. The report keeps its address. Too late once the source is
    // made.
    void makeSourceThrough(const ComPtr<IDispatch>& document) { throughDocument_ = Variant(document.get()); }
    // As a document is, and a report's name is not.
    bool isReportGivenAsObject() const;
    virtual void refreshReport();

    // Made once: a later ProgID changes nothing. E_FAIL when there is no ProgID.
    ComPtr<IReportSourceFactory> getReportSourceFactory();
    const String& getReportSourceClassFactoryProgID() const { return factoryProgId_; }
    void setReportSourceClassFactoryProgID(StringView progId) { factoryProgId_ = progId; }
    // Counts from the next source that is made.
    const Variant& getEnterpriseLogon() const { return enterpriseLogon_; }
    void setEnterpriseLogon(const Variant& logon) { enterpriseLogon_ = logon; }
    // After a change of either, the source is made again. An empty name is ignored.
    void setLocaleId(LCID locale);
    void setLocaleName(StringView name);
    // The page's address, which may carry a tracing id for the source.
    void setRequestUri(StringView uri) { requestUri_ = uri; }

    // Of the kind that the agent works with, and never null. A set raises E_POINTER for null and E_NOINTERFACE for
    // another kind, and then changes nothing.
    virtual ComPtr<IUnknown> getRequestContext() const;
    virtual void setRequestContext(IUnknown* context);
    // Goes back to the start of the report.
    virtual void resetRequestContext() {}

    // Null until something is chosen. A set ignores null.
    virtual ComPtr<IReportStateInfo> getReportStateInfo() const;
    virtual void setReportStateInfo(IReportStateInfo* state);

    // The getters ask the report for what the state lacks, and give the state's own collections, which callers edit
    // and set again. A setter that changes the value also resets the request context.
    //
    // For a prompt the report is asked, for the subreport in view, unless connections are already unsure.
    ComPtr<IConnectionInfos> getLogOnInfos(bool forPrompting);
    void setLogOnInfos(IConnectionInfos* logons);
    ComPtr<IParameterFields> getParameterFields();
    void setParameterFields(IParameterFields* fields);
    Bstr getSelectionFormula();
    void setSelectionFormula(StringView formula);
    // Null when it is empty.
    Bstr getViewTimeSelectionFormula() const;
    void setViewTimeSelectionFormula(StringView formula);
    // How many of the logons, counted from the end, the report has asked for and not yet accepted.
    int32_t getUnsureConnsNum() const { return unsureConnsNum_; }

    // A null bag changes nothing. The report that the bag names replaces the one that the page set.
    virtual void loadReportState(const Bag& bag);
    virtual Bag saveReportState();

    const String& getHyperlinkTarget() const { return hyperlinkTarget_; }
    void setHyperlinkTarget(StringView target) { hyperlinkTarget_ = target; }
    // Marked in the pages that are prepared during the rest of the request.
    void setNavigationTarget(AgentStringTriple target) { navigationTarget_ = std::move(target); }

    virtual bool isPageAgent() const { return false; }
    // Drops what belongs to one request.
    virtual void clearRequestCache();
    // Keeps a copy of the whole agent while another request runs. The other request goes on from the agent as it
    // stands, on copies of what a request changes in place.
    virtual void setAside(SetAside& aside);

protected:
    // Only whole, by setAside, which has SetAside make the copy.
    friend class SetAside;
    ReportAgentBase(const ReportAgentBase&) = default;
    ReportAgentBase& operator=(const ReportAgentBase&) = default;
    // A move gives the copy back without a step that could fail.
    ReportAgentBase(ReportAgentBase&&) noexcept = default;
    ReportAgentBase& operator=(ReportAgentBase&&) noexcept = default;

    // The subreport whose connections a prompt asks for; empty for the main report.
    virtual Bstr getPromptingContext() const { return {}; }
    LCID getLocaleId() const { return localeId_; }
    // For when the report has answered with the current logons.
    void confirmLogOnInfos() { unsureConnsNum_ = 0; }
    const std::optional<AgentStringTriple>& navigationTarget() const { return navigationTarget_; }

private:
    struct MadeSource {
        ComPtr<IReportSource> source;
        Variant specification;
    };

    // Neither empty nor null.
    static bool IsGiven(const Variant& value);
    void resetReportSource();
    Bstr sourceIdentifier() const;

    ComPtr<IReportStateInfo> currentOrNewState() const;
    template <class Put, class Value>
    void replaceInState(Put put, const Value& value);
    ComPtr<IConnectionInfos> getStoredLogOnInfos() const;
    ComPtr<IConnectionInfos> requestLogOnInfos(StringView subreport);
    ComPtr<IConnectionInfos> mergeLogOnInfos(IConnectionInfos& wanted);

    void loadReportChoices(const Bag& bag);
    void saveReportChoices(const Bag& bag) const;

    // A specification, until the source that is made from it takes its place.
    Variant reportSource_;
    Variant savedSourceSpec_;
    Variant throughDocument_;
    // A control that cancels a navigation hands back an earlier source, whose specification must return with it.
    std::vector<MadeSource> madeSources_;
    Variant enterpriseLogon_;
    ComPtr<IReportSourceFactory> sourceFactory_;
    String factoryProgId_ = kDefaultFactoryProgId;
    Bstr advancedSourceState_;
    String requestUri_;
    LCID localeId_ = LOCALE_USER_DEFAULT;
    String localeName_ = u"en-US";

    ComPtr<IRequestContext> requestContext_;
    int32_t unsureConnsNum_ = 0;
    String hyperlinkTarget_ = u"_self";
    std::optional<AgentStringTriple> navigationTarget_;
};

}  // namespace orvelline
