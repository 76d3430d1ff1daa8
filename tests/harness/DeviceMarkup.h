// Whether a page is what its device can read. Each gives what is wrong with the page, and nothing for a page that
// holds.
#pragma once

#include <string>
#include <vector>

namespace orvelline::test {

// A WML 1.1 deck: well-formed XML of WML elements only, with no event attribute of HTML's, no style and no variable.
std::string WmlFaults(const std::string& page);
// Compact HTML: no script, no style sheet, no event attribute and no element of full HTML.
std::string CompactHtmlFaults(const std::string& page);
// HTML, as browsers take it: every script and style element closed, and no character that markup cannot carry.
std::string HtmlFaults(const std::string& page);

// What a client that sends these headers reads in an answer of that content type: "compact HTML" where the device
// description says so (compact HTML goes out as HTML), and the content type otherwise.
std::string MarkupKind(const std::string& userAgent, const std::string& accept, const std::string& contentType);
// What is wrong with a page for a client of that kind.
std::string PageFaults(const std::string& kind, const std::string& page);

// A link of the page by its text, as the phone follows it: the query of its address, unescaped.
std::string PhoneLinkQuery(const std::string& page, const std::string& text);
// The query of every link of the page, in the same form.
std::vector<std::string> PhoneLinkQueries(const std::string& page);

}  // namespace orvelline::test
