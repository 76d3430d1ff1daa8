// The objects that a web server hands to a page. A real server implements them too, so every member is in its place.
#pragma once

#include "platform/Automation.h"

namespace orvelline {

// The values given under one name. As text they are joined by ", "; indices start at 1.
struct IStringList : Interface<"D97A6DA0-A85D-11CF-83AE-00A0C90C2BD8"_guid, IDispatch> {
    // The index is optional to a script. Leaving it out passes VT_ERROR with DISP_E_PARAMNOTFOUND,
    // which asks for all the values as one text. For the query "a=1&a=2", index 1 under "a" gives
    // "1" and no index gives "1, 2".
    virtual HRESULT COMCALL get_Item(VARIANT index, VARIANT* value) noexcept = 0;
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL get__NewEnum(IUnknown** enumerator) noexcept = 0;
};

// An item is an IStringList, which has no values when the name is absent.
struct IRequestDictionary : Interface<"D97A6DA0-A85F-11DF-83AE-00A0C90C2BD8"_guid, IDispatch> {
    virtual HRESULT COMCALL get_Item(VARIANT nameOrIndex, VARIANT* item) noexcept = 0;
    // The enumerator comes before the count here, but after it in IStringList. Both orders are
    // part of the binary layout, so the two interfaces can't be made alike.
    virtual HRESULT COMCALL get__NewEnum(IUnknown** enumerator) noexcept = 0;
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL get_Key(VARIANT index, VARIANT* name) noexcept = 0;
};

struct IRequest : Interface<"D97A6DA0-A861-11CF-93AE-00A0C90C2BD8"_guid, IDispatch> {
    // Looks the name up across the request's collections, so a query value can hide a form value
    // of the same name. Use get_Form or get_QueryString where the source matters.
    virtual HRESULT COMCALL get_Item(BSTR name, IDispatch** item) noexcept = 0;
    virtual HRESULT COMCALL get_QueryString(IRequestDictionary** query) noexcept = 0;
    virtual HRESULT COMCALL get_Form(IRequestDictionary** form) noexcept = 0;
    virtual HRESULT COMCALL get_Body(IRequestDictionary** form) noexcept = 0;
    virtual HRESULT COMCALL get_ServerVariables(IRequestDictionary** variables) noexcept = 0;
    virtual HRESULT COMCALL get_ClientCertificate(IRequestDictionary** certificate) noexcept = 0;
    virtual HRESULT COMCALL get_Cookies(IRequestDictionary** cookies) noexcept = 0;
    virtual HRESULT COMCALL get_TotalBytes(int32_t* size) noexcept = 0;
    // The count goes in as the number of bytes wanted and comes back as the number read. The body
    // can be taken raw or as a parsed form, not both: after a read here get_Form fails, and the
    // other way round.
    virtual HRESULT COMCALL BinaryRead(VARIANT* count, VARIANT* bytes) noexcept = 0;
};

// Status, headers, cookies and redirects travel ahead of the body, so they must be set before the
// first output leaves. Buffering holds that moment back until Flush, End or the end of the page.
struct IResponse : Interface<"D97A6DA0-A864-11CF-83BE-00A0C90C2BD8"_guid, IDispatch> {
    // VARIANT_TRUE is -1, not 1, so test the result against VARIANT_FALSE.
    virtual HRESULT COMCALL get_Buffer(VARIANT_BOOL* buffered) noexcept = 0;
    virtual HRESULT COMCALL put_Buffer(VARIANT_BOOL buffered) noexcept = 0;
    virtual HRESULT COMCALL get_ContentType(BSTR* type) noexcept = 0;
    virtual HRESULT COMCALL put_ContentType(BSTR type) noexcept = 0;
    // The getter fills a VARIANT although the setter takes a plain number; check its type before
    // reading minutes from it.
    virtual HRESULT COMCALL get_Expires(VARIANT* minutes) noexcept = 0;
    virtual HRESULT COMCALL put_Expires(int32_t minutes) noexcept = 0;
    virtual HRESULT COMCALL get_ExpiresAbsolute(VARIANT* date) noexcept = 0;
    // A DATE is a double that counts days from 30 December 1899: 2.5 is noon on 1 January 1900.
    virtual HRESULT COMCALL put_ExpiresAbsolute(DATE date) noexcept = 0;
    virtual HRESULT COMCALL get_Cookies(IRequestDictionary** cookies) noexcept = 0;
    virtual HRESULT COMCALL get_Status(BSTR* status) noexcept = 0;
    virtual HRESULT COMCALL put_Status(BSTR status) noexcept = 0;
    // Value first, then name, the reverse of AddHeader. Both are BSTR, so the compiler accepts
    // swapped arguments.
    virtual HRESULT COMCALL Add(BSTR value, BSTR name) noexcept = 0;
    virtual HRESULT COMCALL AddHeader(BSTR name, BSTR value) noexcept = 0;
    virtual HRESULT COMCALL AppendToLog(BSTR entry) noexcept = 0;
    // Takes an array of bytes and sends it as it is, whereas Write converts its text to the code
    // page in force.
    virtual HRESULT COMCALL BinaryWrite(VARIANT bytes) noexcept = 0;
    // Drops the buffered body but keeps the headers, and fails when buffering is off.
    virtual HRESULT COMCALL Clear() noexcept = 0;
    // Ends the page's output, but can't unwind the component that calls it, which still has to
    // return by itself.
    virtual HRESULT COMCALL End() noexcept = 0;
    virtual HRESULT COMCALL Flush() noexcept = 0;
    virtual HRESULT COMCALL Redirect(BSTR address) noexcept = 0;
    virtual HRESULT COMCALL Write(VARIANT text) noexcept = 0;
    virtual HRESULT COMCALL WriteBlock(int16_t block) noexcept = 0;
    virtual HRESULT COMCALL IsClientConnected(VARIANT_BOOL* connected) noexcept = 0;
    virtual HRESULT COMCALL get_CharSet(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_CharSet(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL Pics(BSTR label) noexcept = 0;
    virtual HRESULT COMCALL get_CacheControl(BSTR* directives) noexcept = 0;
    virtual HRESULT COMCALL put_CacheControl(BSTR directives) noexcept = 0;
};

struct ISessionObject : Interface<"D97A6DA0-A865-11CF-83AF-00A0C90C2BD8"_guid, IDispatch> {
    virtual HRESULT COMCALL get_SessionID(BSTR* id) noexcept = 0;
    virtual HRESULT COMCALL get_Value(BSTR name, VARIANT* value) noexcept = 0;
    virtual HRESULT COMCALL put_Value(BSTR name, VARIANT value) noexcept = 0;
    // What a script's Set statement calls, to store an object itself; a plain assignment goes to
    // put_Value.
    virtual HRESULT COMCALL putref_Value(BSTR name, VARIANT value) noexcept = 0;
    virtual HRESULT COMCALL get_Timeout(int32_t* minutes) noexcept = 0;
    virtual HRESULT COMCALL put_Timeout(int32_t minutes) noexcept = 0;
    // The session goes away only once the current page is done, so its values stay readable until
    // then.
    virtual HRESULT COMCALL Abandon() noexcept = 0;
    virtual HRESULT COMCALL get_CodePage(int32_t* codePage) noexcept = 0;
    virtual HRESULT COMCALL put_CodePage(int32_t codePage) noexcept = 0;
    virtual HRESULT COMCALL get_LCID(int32_t* locale) noexcept = 0;
    virtual HRESULT COMCALL put_LCID(int32_t locale) noexcept = 0;
    virtual HRESULT COMCALL get_StaticObjects(IDispatch** objects) noexcept = 0;
    virtual HRESULT COMCALL get_Contents(IDispatch** contents) noexcept = 0;
};

}  // namespace orvelline
