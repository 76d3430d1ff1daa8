// A request and a response as a web server would implement them: against the SDK's declarations, not ours.
#pragma once

#include <map>

#include "platform/Dispatch.h"
#include "platform/windows/Sdk.h"
// The SDK's types come first, and the identifiers are defined here.
// clang-format off
#include <initguid.h>
#include <asptlb.h>
// clang-format on

namespace aspserver {

using orvelline::String;
using orvelline::windows::FromWide;

// A null BSTR is a valid empty string in COM, but a view built from a null pointer is undefined,
// so null becomes an empty literal here. The length comes from the terminator, so text with a zero
// character inside ends there.
inline std::wstring_view TextOf(BSTR text) { return text ? text : L""; }

// The IUnknown and IDispatch half that the objects below share. `I` is the one interface an object
// implements and `iid` its identifier; the derived class supplies the interface's own members.
template <class I, const GUID& iid>
class Object : public I {
public:
    // Release deletes through this base, so the destructor must be virtual for the strings and
    // maps of the derived classes to be freed.
    virtual ~Object() = default;

    HRESULT WINAPI QueryInterface(REFIID id, void** object) override {
        // `I` derives from IDispatch and so from IUnknown, which lets one pointer answer for all
        // three identifiers. Any other request gets null and E_NOINTERFACE.
        const bool known = id == IID_IUnknown || id == IID_IDispatch || id == iid;
        *object = known ? orvelline::ComPtr<I>(this).detach() : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override {
        // The count is copied first because the member no longer exists after the delete.
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }
    HRESULT WINAPI GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT WINAPI GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT WINAPI GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    // Calls by dispatch number find nothing by default, so callers must go through the interface's
    // own methods. StringList overrides this for its default value.
    HRESULT WINAPI Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return DISP_E_MEMBERNOTFOUND;
    }

private:
    orvelline::ModuleLock lock_;
    // A new object already counts its creator's reference; a Release without a matching AddRef
    // destroys it.
    ULONG references_ = 1;
};

// A member that the controls have no business calling.
#define UNUSED_MEMBER(signature) \
    HRESULT WINAPI signature override { return E_NOTIMPL; }

// The values under one name. Like the real one, it is an object even when the name is absent.
class StringList final : public Object<IStringList, IID_IStringList> {
public:
    explicit StringList(std::optional<String> text) : text_(std::move(text)) {}

    // Reading the object's default value by dispatch gives the same result as get_Item; any other
    // number is refused.
    HRESULT WINAPI Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) override {
        return member == DISPID_VALUE ? get_Item({}, result) : DISP_E_MEMBERNOTFOUND;
    }
    // The index is ignored, since there is at most one value. The detached variant belongs to the
    // caller, who must clear it.
    HRESULT WINAPI get_Item(VARIANT, VARIANT* value) override {
        *value = std::bit_cast<VARIANT>((text_ ? orvelline::Variant(*text_) : orvelline::Variant()).detach());
        return S_OK;
    }
    // An empty string still counts as 1; only an absent name gives 0.
    HRESULT WINAPI get_Count(int* count) override {
        *count = text_ ? 1 : 0;
        return S_OK;
    }
    UNUSED_MEMBER(get__NewEnum(IUnknown**))

private:
    std::optional<String> text_;
};

// Lookups fold the name's case but the stored keys are taken as they are, so whoever fills
// `values` must use folded names. A name holds one value only.
class Dictionary final : public Object<IRequestDictionary, IID_IRequestDictionary> {
public:
    HRESULT WINAPI get_Item(VARIANT name, VARIANT* item) override {
        // Only a plain BSTR is accepted: a number, a missing argument or a string passed by
        // reference (VT_BSTR | VT_BYREF) fails and leaves `item` untouched.
        if (name.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
        const auto found = values.find(orvelline::FoldCase(FromWide(TextOf(name.bstrVal))));
        item->vt = VT_DISPATCH;
        // The text is copied into the list, so later changes to `values` don't reach a list
        // already handed out.
        item->pdispVal =
            orvelline::Make<StringList>(found == values.end() ? std::nullopt : std::optional(found->second)).detach();
        return S_OK;
    }
    HRESULT WINAPI get_Count(int* count) override {
        *count = static_cast<int>(values.size());
        return S_OK;
    }
    UNUSED_MEMBER(get__NewEnum(IUnknown**))
    UNUSED_MEMBER(get_Key(VARIANT, VARIANT*))

    std::map<String, String> values;  // By names in lower case.
};

class Request final : public Object<IRequest, IID_IRequest> {
public:
    HRESULT WINAPI get_QueryString(IRequestDictionary** values) override { return Give(query, values); }
    HRESULT WINAPI get_Form(IRequestDictionary** values) override { return Give(form, values); }
    HRESULT WINAPI get_ServerVariables(IRequestDictionary** values) override { return Give(variables, values); }
    UNUSED_MEMBER(get_Item(BSTR, IDispatch**))
    UNUSED_MEMBER(get_Body(IRequestDictionary**))
    UNUSED_MEMBER(get_ClientCertificate(IRequestDictionary**))
    UNUSED_MEMBER(get_Cookies(IRequestDictionary**))
    UNUSED_MEMBER(get_TotalBytes(LONG*))
    UNUSED_MEMBER(BinaryRead(VARIANT*, VARIANT*))

    const orvelline::ComPtr<Dictionary> query = orvelline::Make<Dictionary>();
    const orvelline::ComPtr<Dictionary> form = orvelline::Make<Dictionary>();
    const orvelline::ComPtr<Dictionary> variables = orvelline::Make<Dictionary>();

private:
    // The parameter is a copy of the member's pointer, so detaching it passes one reference to the
    // caller while the request keeps its own.
    static HRESULT Give(orvelline::ComPtr<Dictionary> dictionary, IRequestDictionary** values) {
        *values = dictionary.detach();
        return S_OK;
    }
};

class Response final : public Object<IResponse, IID_IResponse> {
public:
    HRESULT WINAPI put_ContentType(BSTR type) override {
        contentType = FromWide(TextOf(type));
        return S_OK;
    }
    HRESULT WINAPI Write(VARIANT text) override {
        // Nothing is converted: a number or an empty variant fails and the body stays as it was.
        if (text.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
        body += FromWide(TextOf(text.bstrVal));
        return S_OK;
    }
    // Each byte becomes one character.
    HRESULT WINAPI BinaryWrite(VARIANT bytes) override {
        // The type must be exactly an array of bytes; an array of variants is refused.
        if (bytes.vt != (VT_ARRAY | VT_UI1)) return DISP_E_TYPEMISMATCH;
        const auto* first = static_cast<const BYTE*>(bytes.parray->pvData);
        // Only the first dimension's count is read, so the array must have one dimension. Nothing
        // is decoded: the bytes C3 A9 add two characters, 0xC3 and 0xA9, not one.
        body.append(first, first + bytes.parray->rgsabound[0].cElements);
        return S_OK;
    }
    // The content type is kept.
    HRESULT WINAPI Clear() override {
        body.clear();
        return S_OK;
    }
    // This and the next five report success but record nothing, so a test can't see these settings
    // in the response.
    HRESULT WINAPI put_Buffer(VARIANT_BOOL) override { return S_OK; }
    HRESULT WINAPI put_Expires(LONG) override { return S_OK; }
    HRESULT WINAPI put_CharSet(BSTR) override { return S_OK; }
    HRESULT WINAPI AddHeader(BSTR, BSTR) override { return S_OK; }
    // The body stays whole, so a later Clear still removes what was written before the flush.
    HRESULT WINAPI Flush() override { return S_OK; }
    // Execution isn't stopped here: anything written afterwards is still appended.
    HRESULT WINAPI End() override { return S_OK; }
    UNUSED_MEMBER(get_Buffer(VARIANT_BOOL*))
    UNUSED_MEMBER(get_ContentType(BSTR*))
    UNUSED_MEMBER(get_Expires(VARIANT*))
    UNUSED_MEMBER(get_ExpiresAbsolute(VARIANT*))
    UNUSED_MEMBER(put_ExpiresAbsolute(DATE))
    UNUSED_MEMBER(get_Cookies(IRequestDictionary**))
    UNUSED_MEMBER(get_Status(BSTR*))
    UNUSED_MEMBER(put_Status(BSTR))
    UNUSED_MEMBER(Add(BSTR, BSTR))
    UNUSED_MEMBER(AppendToLog(BSTR))
    UNUSED_MEMBER(Redirect(BSTR))
    UNUSED_MEMBER(WriteBlock(short))
    UNUSED_MEMBER(IsClientConnected(VARIANT_BOOL*))
    UNUSED_MEMBER(get_CharSet(BSTR*))
    UNUSED_MEMBER(Pics(BSTR))
    UNUSED_MEMBER(get_CacheControl(BSTR*))
    UNUSED_MEMBER(put_CacheControl(BSTR))

    String contentType = u"text/html";
    // Text and bytes share this one string, in the order of the calls.
    String body;
};

}  // namespace aspserver
