/*
 * Composes the texts of the engine's errors and raises them with their codes.
 */
#include "engine/report/ReportError.h"

namespace orvelline::engine {

String Quoted(StringView text) {
    // The dots mark a cut: 61 characters give the first 60 and the dots, while 60 stay whole.
    constexpr size_t kLongest = 60;
    return u"\"" + String(text.substr(0, kLongest)) + (text.size() > kLongest ? u"...\"" : u"\"");
}

void RaiseFileFault(StringView file, std::string_view place, StringView reason) {
    RaiseComposedError(kBadReportFile,
                       String(file) + (place.empty() ? u"" : u", ") + FromUtf8(place) + u": " + String(reason));
}

void RaiseNoSuchObject(StringView report, StringView object) {
    RaiseComposedError(kNotInReport, u"The report " + Quoted(report) + u" has no object " + Quoted(object) + u".");
}

}  // namespace orvelline::engine
