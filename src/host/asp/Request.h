// A page's Request object, made from plain data so that it needs no server.
#pragma once

#include "host/asp/RequestDictionary.h"

namespace orvelline::host {

struct RequestData {
    std::string method = "GET";
    std::string path = "/";  // Decoded.
    std::string query;       // As it was sent.
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // What only the server knows, such as SERVER_PORT. These replace variables that follow from the rest.
    std::map<std::string, std::string> variables;
};

class Request final : public ComObject<IRequest> {
public:
    explicit Request(const RequestData& data);

    // Looks in the query, then the form, then the server variables.
    HRESULT COMCALL get_Item(BSTR name, IDispatch** item) noexcept override;
    HRESULT COMCALL get_QueryString(IRequestDictionary** query) noexcept override;
    HRESULT COMCALL get_Form(IRequestDictionary** form) noexcept override;
    HRESULT COMCALL get_Body(IRequestDictionary** form) noexcept override { return get_Form(form); }
    HRESULT COMCALL get_ServerVariables(IRequestDictionary** variables) noexcept override;
    HRESULT COMCALL get_TotalBytes(int32_t* size) noexcept override;
    const DispatchTable& dispatchTable() const override;

    // Only a production server offers these.
    HRESULT COMCALL get_ClientCertificate(IRequestDictionary**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_Cookies(IRequestDictionary**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL BinaryRead(VARIANT*, VARIANT*) noexcept override { return E_NOTIMPL; }

private:
    ComPtr<RequestDictionary> variables_;
    ComPtr<RequestDictionary> query_;
    ComPtr<RequestDictionary> form_;
    size_t bodySize_;
};

}  // namespace orvelline::host
