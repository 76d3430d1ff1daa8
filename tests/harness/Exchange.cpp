/*
 * Turns an Asking into the request, response and session objects that a control is called with,
 * and encodes the forms that such a request can carry.
 */
#include "harness/Exchange.h"

#include <cctype>

namespace orvelline::test {
namespace {

std::string EncodeComponent(std::string_view text) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || byte == '-' || byte == '.' || byte == '_') {
            encoded += static_cast<char>(byte);
        } else {
            // Works byte by byte on UTF-8: "é" is C3 A9 and becomes "%C3%A9", as 0xC3 / 16 is 12
            // and 0xC3 % 16 is 3. A space becomes "%20", not "+".
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
        }
    }
    return encoded;
}

host::RequestData DataOf(const Asking& asking) {
    // The presence of a form decides the method, so an empty one still makes a POST.
    host::RequestData data{
        .method = asking.form ? "POST" : "GET",
        .path = asking.path,
        .query = asking.query,
        .body = asking.form.value_or(""),
        .headers = {{"User-Agent", asking.userAgent},
                    {"Accept-Language", asking.language},
                    {"Accept", asking.accept},
                    {"Content-Type", asking.form ? "application/x-www-form-urlencoded" : ""}},
        .variables = asking.variables,
    };
    std::erase_if(data.headers, [](const auto& header) { return header.second.empty(); });
    // insert leaves existing keys alone, so variables given in the Asking win over these defaults.
    data.variables.insert({{"SERVER_NAME", "localhost"}, {"SERVER_PORT", "80"}});
    return data;
}

}  // namespace

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        form += (form.empty() ? "" : "&") + EncodeComponent(name) + '=' + EncodeComponent(value);
    }
    return form;
}

std::string EventForm(const std::string& target, const std::string& argument, const std::string& viewState) {
    // Encoding keeps an argument such as "tb=next" in one field, as "tb%3Dnext".
    return EncodeForm(
        {{"SorvaneEventArgument", argument}, {"SorvaneViewState", viewState}, {"SorvaneEventTarget", target}});
}

// sessionArgument_ is built from session_, so session_ must stay declared before it in the class.
Exchange::Exchange(const Asking& asking)
    : request_(Make<host::Request>(DataOf(asking))),
      response_(Make<host::Response>()),
      session_(asking.session ? asking.session : Make<host::Session>()),
      sessionArgument_(session_) {}

std::optional<std::string> Exchange::header(std::string_view name) const {
    for (const auto& [given, value] : headers()) {
        if (EqualsIgnoreCase(FromUtf8(given), FromUtf8(name))) return value;
    }
    return std::nullopt;
}

}  // namespace orvelline::test
