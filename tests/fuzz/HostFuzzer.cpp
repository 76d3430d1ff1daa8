// Any request to the sample site gets an answer that holds no page's source, no file from outside the site and no
// markup of the request. An input is the address, lines of a header's name, a tab and its value, an empty line, and
// the body.
#include "Fuzzing.h"
#include "harness/Servers.h"
#include "host/Site.h"

namespace orvelline::test {
namespace {

host::RequestData RequestOf(std::string_view input) {
    host::RequestData request;
    std::string_view address = Take(input);
    request.path = host::PercentDecode(Take(address, '?'));
    request.query = address;
    for (std::string_view line = Take(input); !line.empty(); line = Take(input)) {
        const std::string_view name = Take(line, '\t');
        request.headers.emplace_back(name, line);
    }
    request.method = input.empty() ? "GET" : "POST";
    request.body = input;
    return request;
}

}  // namespace

void Fuzz(std::string_view input) {
    static const host::Folder pages(ToNarrow(ProjectPath(u"samples/site")));
    static const host::Folder web(ToNarrow(ProjectPath(u"web")));
    const host::ResponseData answer = host::Site(pages, web, [](const std::string&) {}).answer(RequestOf(input));

    Require(answer.body.find("<%@") == std::string::npos, "a page's source stays secret");
    Require(answer.contentType != "application/json", "the reports lie outside the site");
    Require(answer.body.find("<img src=x") == std::string::npos, "foreign markup is escaped");
    for (const auto& [name, value] : answer.headers) {
        Require(value.find_first_of("\r\n") == std::string::npos, "a header is one line");
        Require(name != "Location" || (value.starts_with('/') && !value.starts_with("//")), "a redirect stays here");
    }
}

}  // namespace orvelline::test
