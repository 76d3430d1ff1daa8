// A page script for every control, for the tests and figures that must hold for all of them.
#pragma once

#include <span>

#include "harness/Visit.h"

namespace orvelline::test {

struct ControlPage {
    std::string name;
    std::function<ComPtr<ISorvaneReportServerControl>(StringView report)> makeControl;
    // Events that all succeed on the report "hostile" of tests/reports, one after the other.
    std::vector<std::string> tour;
    // Otherwise the control writes a form, and nothing of the report.
    bool showsData = true;
    std::string userAgent = kDesktopBrowser;
    // An event sink can start another request of the control while one runs.
    bool firesEventsInRequests = true;

    Visit open(StringView report) const;
    // The other devices have no form, and so no prompts and no view state.
    bool hasForm() const { return userAgent == kDesktopBrowser; }
};

std::span<const ControlPage> ControlPages();

// The answers to the two prompts of the report "locked".
FormFields LockedLogon(const std::string& password);
FormFields LockedParameters();

// Hands the control what a smart tag's query holds, as a page that serves smart tags does.
void ApplySmartTag(ISorvaneReportServerControl& control, const std::string& query);

// The query of each image that the page wants from the image handler.
std::vector<std::string> ImageQueries(const std::string& page);
// What the image handler sends, which is nothing when it refuses.
std::string FetchImage(const std::string& query);

}  // namespace orvelline::test
