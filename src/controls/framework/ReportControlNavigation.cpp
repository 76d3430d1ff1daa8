// The events that every control handles: prompt answers, and links to an object of this or another report.
#include "controls/framework/ISorvaneReportServerControlImpl.h"
#include "support/ComCall.h"

namespace orvelline {

void ISorvaneReportServerControlImpl::handleSorvaneEvent(StringView argument) {
    const EventArgumentMap event = ParseQueryString(argument);
    if (event.contains(u"srprompt")) {
        const String& prompt = event.getValue(u"srprompt");
        if (prompt.empty()) return;
        if (prompt == u"logon") readLogonPromptAnswers();
        if (prompt == u"param") readParameterPromptAnswers();
        // Switching to the report once more would drop the answers.
        if (!pending_.objectName.empty()) {
            navigateToReportPart(pending_, reportSourceChanged_ ? SourceSwitch::AlreadyMade : SourceSwitch::Announced);
        }
    } else if (event.contains(u"navbookmark")) {
        onNavigateToReportPartBookmark(event);
    }
}

void ISorvaneReportServerControlImpl::onNavigateToReportPartBookmark(const EventArgumentMap& event) {
    NameFailure(u"onNavigateToReportPartBookmark failed", [&] {
        // A link encodes the report and the bookmark twice.
        Navigation navigation{UrlDecode(event.getValue(u"uri")), UrlDecode(event.getValue(u"navbookmark")),
                              event.getValue(u"name")};
        if (!navigation.uri.empty()) requireLinkTo(navigation.uri);
        navigateToReportPart(std::move(navigation), SourceSwitch::Announced);
    });
}

// Anyone can post any name, and the report that it names opens without the page's formulas.
void ISorvaneReportServerControlImpl::requireLinkTo(StringView uri) {
    const ComPtr<IReportSource> source = getReportAgent().getReportSource();
    const auto links = TryQuery<IReportLinks>(source);
    if (!source || (links && !Get(links, &IReportLinks::linksTo, uri))) Raise(E_ACCESSDENIED);
}

void ISorvaneReportServerControlImpl::navigateToReportPart(Navigation navigation, SourceSwitch how) {
    pending_ = navigation;
    if (navigation.uri.empty() || how == SourceSwitch::AlreadyMade) {
        navigateToBookmark(navigation.uri, navigation.dataContext, navigation.objectName);
        return;
    }

    ReportAgentBase& agent = getReportAgent();
    const ComPtr<IReportSource> earlierSource = agent.getReportSource();
    const ComPtr<IUnknown> earlierContext = agent.getRequestContext();
    switchReportSource(navigation.uri, how);
    const bool hadChanged = std::exchange(reportSourceChanged_, true);
    if (!navigateToBookmark(navigation.uri, navigation.dataContext, navigation.objectName)) return;

    reportSourceChanged_ = hadChanged;
    pending_ = {};
    switchReportSource(earlierSource ? Variant(earlierSource) : Variant(), how);
    agent.setRequestContext(earlierContext.get());
}

}  // namespace orvelline
