/*
 * Gathers status, headers and body in memory, so a page may still change its status or drop its
 * text after writing. Text is turned into UTF-8 as it arrives. Whatever goes into a header is
 * checked first, and a refused value raises before the stored answer changes. Once the page has
 * ended, the body can neither grow nor be cleared.
 */
#include "host/asp/Response.h"

#include "platform/Dispatch.h"
#include "support/Boundary.h"

namespace orvelline::host {
namespace {

std::string HeaderValue(StringView text) {
    // The length is given because the literal holds a NUL, at which the view would otherwise stop.
    // A line break let through would end the header and begin another.
    if (text.find_first_of(StringView(u"\r\n\0", 3)) != text.npos) {
        RaiseComposedError(E_INVALIDARG, u"A header cannot hold a line break or NUL");
    }
    return ToUtf8(text);
}

std::string HeaderName(StringView text) {
    if (text.empty() || text.find_first_of(u": \t") != text.npos) {
        RaiseComposedError(E_INVALIDARG, u"A header's name cannot be empty or hold a colon or a blank");
    }
    // The name must pass the check for line breaks and NUL as well.
    return HeaderValue(text);
}

}  // namespace

void Response::append(std::string_view bytes) {
    // Write and BinaryWrite both come through here, so this one test silences them after the end.
    if (!ended_) data_.body += bytes;
}

HRESULT COMCALL Response::get_Buffer(VARIANT_BOOL* buffered) noexcept { return Answer(buffered, true); }

HRESULT COMCALL Response::get_ContentType(BSTR* type) noexcept {
    return Answer(type, [&] { return FromUtf8(data_.contentType.value_or("text/html")); });
}

HRESULT COMCALL Response::put_ContentType(BSTR type) noexcept {
    return Boundary([&] { data_.contentType = HeaderValue(BstrView(type)); });
}

HRESULT COMCALL Response::get_Status(BSTR* status) noexcept { return Answer(status, statusLine_); }

HRESULT COMCALL Response::put_Status(BSTR status) noexcept {
    return Boundary([&] {
        const int32_t code = ParseLong(BstrView(status));
        // Checked before either member is set, so a refused status leaves the line and the code in
        // step. Codes below 200 are interim answers, which cannot stand as the final one.
        if (code < 200 || code > 599) RaiseComposedError(E_INVALIDARG, u"A status starts with a code from 200 to 599");
        statusLine_ = BstrView(status);
        data_.status = code;
    });
}

HRESULT COMCALL Response::AddHeader(BSTR name, BSTR value) noexcept {
    // Sent to the one content type field, so that setting it twice replaces it instead of adding a
    // second header.
    if (EqualsIgnoreCase(BstrView(name), u"Content-Type")) return put_ContentType(value);
    return Boundary([&] { data_.headers.emplace_back(HeaderName(BstrView(name)), HeaderValue(BstrView(value))); });
}

HRESULT COMCALL Response::BinaryWrite(VARIANT bytes) noexcept {
    return Boundary([&] {
        // The type must match exactly: text, other arrays and references to an array are refused.
        if (bytes.vt != (VT_ARRAY | VT_UI1)) Raise(DISP_E_TYPEMISMATCH);
        const std::span<char> elements = ElementsOf<char>(bytes.parray);
        append({elements.data(), elements.size()});
    });
}

HRESULT COMCALL Response::Clear() noexcept {
    if (!ended_) data_.body.clear();
    return S_OK;
}

HRESULT COMCALL Response::End() noexcept {
    ended_ = true;
    return S_OK;
}

HRESULT COMCALL Response::Redirect(BSTR address) noexcept {
    return Boundary([&] {
        // The address is checked first. If it is refused, the status and the body stay as they
        // were and the page goes on.
        data_.headers.emplace_back("Location", HeaderValue(BstrView(address)));
        CheckHR(put_Status(Bstr(u"302 Found").get()));
        // Must precede End, after which Clear does nothing.
        Clear();
        End();
    });
}

// Booleans are written as fixed English words. Null and error values, an omitted argument among
// them, write nothing, and the remaining types go through their text conversion.
HRESULT COMCALL Response::Write(VARIANT text) noexcept {
    return Boundary([&] {
        if (text.vt == VT_BSTR) {
            append(ToUtf8(BstrView(text.bstrVal)));
        } else if (text.vt == VT_BOOL) {
            append(text.boolVal ? "True" : "False");
        } else if (text.vt != VT_NULL && text.vt != VT_ERROR) {
            append(ToUtf8(Variant::Dereference(text).toString()));
        }
    });
}

const DispatchTable& Response::dispatchTable() const {
    using I = IResponse;
    static const DispatchTable table{I::iid,
                                     {
                                         Method<&I::Write>(u"Write", 1),
                                         Method<&I::BinaryWrite>(u"BinaryWrite", 2),
                                         Method<&I::AddHeader>(u"AddHeader", 3),
                                         Method<&I::Clear>(u"Clear", 4),
                                         Method<&I::End>(u"End", 5),
                                         Method<&I::Flush>(u"Flush", 6),
                                         Method<&I::Redirect>(u"Redirect", 7),
                                         Property<&I::get_Buffer, &I::put_Buffer>(u"Buffer", 8),
                                         Property<&I::get_ContentType, &I::put_ContentType>(u"ContentType", 9),
                                         Property<&I::get_Status, &I::put_Status>(u"Status", 10),
                                     }};
    return table;
}

}  // namespace orvelline::host
