// A control that shows a report: its source, formulas, logons and parameters, what the page script queues, prompts,
// and navigation from one report to another. It is spread over ReportControlState, ReportControlSettings,
// ReportControlNavigation and ReportControlPrompts.
#pragma once

#include <vector>

#include "contracts/PromptRenderer.h"
#include "controls/agents/ReportAgentBase.h"
#include "controls/framework/ISorvaneServerControlImpl.h"
#include "support/EventArgumentMap.h"
#include "support/StringId.h"

namespace orvelline {

// A method that the page script called before the request.
struct QueuedAction {
    String name;
    Variant parameters;

    // The parameters when they are a bag, else null.
    Bag bag() const { return TryQuery<IPropertyBag>(parameters.object()); }
};

// The report object that a navigation leads to. An empty URI stands for the current report.
struct Navigation {
    String uri;
    String dataContext;
    String objectName;
};

// What a report control adds to what every control holds.
struct ReportServerControlFields {
    bool enableLogonPrompt_ = false;
    bool enableParameterPrompt_ = false;
    bool reuseParameterValuesOnRefresh_ = false;
    String styleSheetFileName_ = u"default.css";
    bool needsLogonPrompt_ = false;
    bool needsParameterPrompt_ = false;

    std::vector<QueuedAction> actionStack_;
    Bag propertyTable_;
    ComPtr<IParameterFields> userParameters_;
    ComPtr<IConnectionInfos> userLogons_;
    bool viewStateLoaded_ = false;
    // The visitor has left the page's report for another. It travels in the view state from then on.
    bool reportSourceChanged_ = false;
    // The last navigation, kept while a prompt holds it up.
    Navigation pending_;
    bool logonRetryDone_ = false;
    bool parameterRetryDone_ = false;
    // Why each refused answer was refused, by the prompt or by the report, in the visitor's words.
    std::vector<String> refusals_;
    // The logons that the visitor answered in this request, by their user field: a prompt that asks for one of them
    // again says that the logon failed.
    std::vector<String> answeredLogons_;
};

class ISorvaneReportServerControlImpl : public ISorvaneServerControlImpl, protected ReportServerControlFields {
public:
    // The members of ISorvaneReportServerControl, which a class's own table extends.
    static const DispatchTable& ReportServerControlMembers();
    const DispatchTable& dispatchTable() const override { return ReportServerControlMembers(); }

protected:
    static constexpr StringView kSelectionFormulaKey = u"SelectionFormula";
    static constexpr StringView kViewTimeFormulaKey = u"VTSelectionFormula";
    static constexpr StringView kParameterFieldsKey = u"ParameterFields";
    static constexpr StringView kLogOnInfosKey = u"DatabaseLogonInfo";

    // A control that fires no events.
    ISorvaneReportServerControlImpl() = default;
    explicit ISorvaneReportServerControlImpl(const GUID& events) : events_(&addConnectionPoint(events)) {}

    virtual ReportAgentBase& getReportAgent() = 0;

    void initReportAgent() override;
    void loadViewState(const Bag& state) override;
    // Replays the actions that it knows, applies the property table, and empties both: an override goes first.
    void updateViewState() override;
    // Prompt answers and bookmark navigation.
    void handleSorvaneEvent(StringView argument) override;
    Bag saveViewState() override;
    // The prompt that is pending, if any.
    void render(IHtmlTextWriter& writer) override;
    void endRequest() override;
    void clearRequestFlags() override;
    void setAsideRequest(SetAside& aside) override;

    virtual void refreshInternal();
    // Shows the object in the report that is now current. True when the page script took the navigation over, which
    // brings the earlier report back.
    virtual bool navigateToBookmark(StringView /*uri*/, StringView /*dataContext*/, StringView /*objectName*/) {
        return false;
    }

    // Null for a control that fires no events.
    ConnectionPoint* events() const { return events_; }

    // What the page script asks for waits here until the view state is loaded.
    void addActionStackEntry(StringView name, Variant parameters = {});
    const std::vector<QueuedAction>& getActionStack() const { return actionStack_; }
    const Bag& getPropertyTable();
    void queueRefresh();
    void queueNavigation(const Navigation& navigation);
    // The body of the viewers' NavigateTo.
    HRESULT navigateTo(BSTR dataContext, BSTR objectName) noexcept;

    bool hasReportSourceChanged() const { return reportSourceChanged_; }
    // After a navigation to another report these change nothing: the page's choices were for its own report.
    void setReportSource(const Variant& source);
    void queueFormula(StringView key, BSTR formula);
    // An object of another kind is refused when it is read.
    void queueLogOnInfos(IDispatch* logons);
    void queueParameterFields(IDispatch* fields);
    // What is queued, else the report's. They fail until a view state was loaded.
    Bstr getSelectionFormula();
    ComPtr<IConnectionInfos> getDatabaseLogOnInfos();
    ComPtr<IParameterFields> getParameterFields();

    // For the handler of a report's failure. Asks for a prompt, or runs preRender once more with the page's own logons
    // or parameters, or raises the failure.
    void checkPrompting(const _com_error& error);
    bool isPromptPending() const { return needsLogonPrompt_ || needsParameterPrompt_; }
    // Writes the prompt that is pending, and tells whether there was one.
    bool renderPrompt(IHtmlTextWriter& writer);
    // These drop the answers of earlier prompts, leave the page's own values, and give the result; null when the
    // report has nothing of the kind.
    ComPtr<IConnectionInfos> resetLogOnInfos();
    // When a report refuses the answers, only those that it must refuse are dropped: a date answer that was no date.
    // The refusal is then shown with the prompt that asks for them again.
    ComPtr<IParameterFields> resetParameterFields(const _com_error* refusal = nullptr);

private:
    // How a navigation that names a report gets to it.
    enum class SourceSwitch { Announced, Silent, AlreadyMade };

    void replayActionStack();
    void applyPropertyTable();
    void requireViewState(StringView property) const;

    void replayNavigation(const Bag& parameters);
    void onNavigateToReportPartBookmark(const EventArgumentMap& event);
    void requireLinkTo(StringView uri);
    void navigateToReportPart(Navigation navigation, SourceSwitch how);
    void switchReportSource(const Variant& source, SourceSwitch how);

    std::vector<ComPtr<IConnectionInfo>> unsureLogOnInfos(IConnectionInfos& logons);
    bool isLogonPromptRequired(IConnectionInfos& logons);
    bool isParameterPromptRequired(IParameterFields& fields) const;
    void renderLogonPrompt(IHtmlTextWriter& writer);
    void renderParameterPrompt(IHtmlTextWriter& writer);
    void readLogonPromptAnswers();
    bool isAnsweredAgain(IConnectionInfos& logons) const;
    void readParameterPromptAnswers();
    bool canShowPrompt() const;
    void writeNotSupported(IHtmlTextWriter& writer, StringId message) const;
    void refuse(IParameterField& field, StringId reason);
    void writeRefusals(IHtmlTextWriter& writer) const;
    Bstr promptMarkup(IPromptRenderer& renderer, StringView argument, IUnknown* collection) const;

    ConnectionPoint* events_ = nullptr;
};

}  // namespace orvelline
