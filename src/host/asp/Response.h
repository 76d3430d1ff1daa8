// A page's Response object. It collects the whole answer, which the server sends when the page has ended.
#pragma once

#include <optional>
#include <vector>

#include "contracts/Asp.h"
#include "platform/ComObject.h"
#include "platform/Text.h"

namespace orvelline::host {

// The answer as plain data, which can be read or sent without the COM object that gathered it. The
// defaults describe a page that set nothing: status 200 and an empty body.
struct ResponseData {
    int status = 200;
    std::optional<std::string> contentType;  // Nothing until the page sets one.
    // A list and not a map, so a header added twice is kept twice, in order. AddHeader puts a
    // content type in its own field instead.
    std::vector<std::pair<std::string, std::string>> headers;
    // Bytes, not text: UTF-8 from Write and raw data from BinaryWrite may stand side by side.
    std::string body;
};

class Response final : public ComObject<IResponse> {
public:
    const ResponseData& data() const { return data_; }
    // Moves the answer out, so take it last: the strings left behind have no dependable content.
    ResponseData takeData() { return std::move(data_); }
    // After End or Redirect nothing more is written.
    bool ended() const { return ended_; }
    // Adds the bytes unconverted, and ignores them once the page has ended.
    void append(std::string_view bytes);

    HRESULT COMCALL get_Buffer(VARIANT_BOOL* buffered) noexcept override;
    // Accepted and ignored, since the answer is collected whole in either case.
    HRESULT COMCALL put_Buffer(VARIANT_BOOL) noexcept override { return S_OK; }
    HRESULT COMCALL get_ContentType(BSTR* type) noexcept override;
    HRESULT COMCALL put_ContentType(BSTR type) noexcept override;
    HRESULT COMCALL get_Status(BSTR* status) noexcept override;
    HRESULT COMCALL put_Status(BSTR status) noexcept override;
    // Takes the value before the name, the reverse of AddHeader.
    HRESULT COMCALL Add(BSTR value, BSTR name) noexcept override { return AddHeader(name, value); }
    HRESULT COMCALL AddHeader(BSTR name, BSTR value) noexcept override;
    HRESULT COMCALL BinaryWrite(VARIANT bytes) noexcept override;
    HRESULT COMCALL Clear() noexcept override;
    HRESULT COMCALL End() noexcept override;
    // Succeeds without sending. What was written stays in the body, and a later Clear still
    // removes it.
    HRESULT COMCALL Flush() noexcept override { return S_OK; }
    HRESULT COMCALL Redirect(BSTR address) noexcept override;
    HRESULT COMCALL Write(VARIANT text) noexcept override;
    const DispatchTable& dispatchTable() const override;

    // Only a production server offers these.
    HRESULT COMCALL get_Expires(VARIANT*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_Expires(int32_t) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_ExpiresAbsolute(VARIANT*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_ExpiresAbsolute(DATE) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_Cookies(IRequestDictionary**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL AppendToLog(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL WriteBlock(int16_t) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL IsClientConnected(VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_CharSet(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_CharSet(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL Pics(BSTR) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_CacheControl(BSTR*) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL put_CacheControl(BSTR) noexcept override { return E_NOTIMPL; }

private:
    ResponseData data_;
    // The full line as the page set it, while the data holds only its code. Both defaults say 200,
    // and put_Status changes the two together.
    String statusLine_ = u"200 OK";
    // Goes from false to true once and is never reset.
    bool ended_ = false;
};

}  // namespace orvelline::host
