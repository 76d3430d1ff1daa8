/*
 * Builds three dictionaries from the plain request data when the object is made: server variables,
 * query and form. The getters afterwards only hand these out, so nothing is parsed again while the
 * page runs. Errors raised inside an Answer callback are meant to reach the page as an HRESULT,
 * since the methods are noexcept.
 */
#include "host/asp/Request.h"

#include "platform/Dispatch.h"
#include "support/Boundary.h"

namespace orvelline::host {
namespace {

// Maps "User-Agent" to "HTTP_USER_AGENT". Only ASCII letters are raised, whatever the locale.
std::string VariableOfHeader(std::string_view header) {
    std::string name = "HTTP_";
    for (const char c : header) name += c == '-' ? '_' : c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return name;
}

// Header names are compared in their variable form, so "content-type" matches in whatever case it
// was sent. The first match counts, and without one the result is empty.
std::string ContentTypeOf(const RequestData& data) {
    for (const auto& [name, value] : data.headers) {
        if (VariableOfHeader(name) == "HTTP_CONTENT_TYPE") return value;
    }
    return {};
}

ComPtr<RequestDictionary> MakeVariables(const RequestData& data) {
    std::map<std::string, std::string> variables = data.variables;
    // Insert leaves existing keys alone, which is how a variable given by the server wins over the
    // one derived here.
    variables.insert({
        {"CONTENT_LENGTH", std::to_string(data.body.size())},
        {"CONTENT_TYPE", ContentTypeOf(data)},
        {"HTTPS", "off"},
        {"PATH_INFO", data.path},
        {"QUERY_STRING", data.query},
        {"REQUEST_METHOD", data.method},
        {"SCRIPT_NAME", data.path},
        {"SERVER_PORT_SECURE", "0"},
        {"SERVER_SOFTWARE", "Orvelline-Host/1.0"},
        {"URL", data.path},
    });

    std::vector<FormField> fields;
    for (const auto& [name, value] : variables) fields.push_back({FromUtf8(name), DecodeBytes(value)});
    for (const auto& [header, value] : data.headers) {
        // User_Agent must not pass for User-Agent.
        if (header.find('_') != header.npos) continue;
        const std::string name = VariableOfHeader(header);
        // The check looks at the map and not at the fields gathered so far. A header sent twice,
        // with "a" and then "b", therefore becomes one variable with two values, read as "a, b".
        if (!variables.contains(name)) fields.push_back({DecodeBytes(name), DecodeBytes(value)});
    }
    return Make<RequestDictionary>(std::move(fields));
}

ComPtr<RequestDictionary> MakeFields(const std::string& encoded) {
    // The raw text goes along with the parsed fields, because the collection read as a whole gives
    // it back.
    return Make<RequestDictionary>(ParseForm(encoded), encoded);
}

bool HasForm(const RequestData& data) {
    // Only the start is compared, since a charset parameter may follow the type. A body of another
    // type leaves the form empty, though its size still shows in TotalBytes.
    return FoldCase(DecodeBytes(ContentTypeOf(data))).starts_with(u"application/x-www-form-urlencoded");
}

}  // namespace

Request::Request(const RequestData& data)
    : variables_(MakeVariables(data)),
      query_(MakeFields(data.query)),
      form_(HasForm(data) ? MakeFields(data.body) : MakeFields({})),
      bodySize_(data.body.size()) {}

HRESULT COMCALL Request::get_Item(BSTR name, IDispatch** item) noexcept {
    return Answer(item, [&] {
        const StringView key = BstrView(name);
        // The first collection that has the name supplies all its values, and they are not merged:
        // with "a=1" in the query and "a=2" in the form, the page gets "1". A name found nowhere
        // ends at the variables and yields an empty list, not an error.
        return (query_->contains(key) ? query_ : form_->contains(key) ? form_ : variables_)->valuesOf(key);
    });
}

HRESULT COMCALL Request::get_QueryString(IRequestDictionary** query) noexcept { return Answer(query, query_); }

HRESULT COMCALL Request::get_Form(IRequestDictionary** form) noexcept { return Answer(form, form_); }

HRESULT COMCALL Request::get_ServerVariables(IRequestDictionary** variables) noexcept {
    return Answer(variables, variables_);
}

HRESULT COMCALL Request::get_TotalBytes(int32_t* size) noexcept { return Answer(size, bodySize_); }

const DispatchTable& Request::dispatchTable() const {
    static const DispatchTable table{IRequest::iid,
                                     {
                                         Property<&IRequest::get_Item>(u"Item", DISPID_VALUE),
                                         Property<&IRequest::get_QueryString>(u"QueryString", 1),
                                         Property<&IRequest::get_Form>(u"Form", 2),
                                         Property<&IRequest::get_ServerVariables>(u"ServerVariables", 3),
                                         Property<&IRequest::get_TotalBytes>(u"TotalBytes", 4),
                                     }};
    return table;
}

}  // namespace orvelline::host
