// A COM server whose classes let a script play the web server for one request: "SorvaneTests.Exchange" with objects
// written against the SDK's declarations, "SorvaneTests.PageRequest" with the development server's own.
#include "PageRequest.h"
#include "SdkObjects.h"
#include "platform/windows/Dll.h"

namespace orvelline {
namespace {

// Holds one request and one response for its whole life. A script fills in the form and the
// variables, hands both objects to the code under test and then reads the content type and the
// body that were written to the response.
class Exchange final : public ComObject<IDispatch> {
public:
    HRESULT COMCALL SetForm(BSTR name, BSTR value) noexcept { return Set(*request_->form, name, value); }
    HRESULT COMCALL SetVariable(BSTR name, BSTR value) noexcept { return Set(*request_->variables, name, value); }
    HRESULT COMCALL get_Request(IDispatch** request) noexcept { return Give(*request_, request); }
    HRESULT COMCALL get_Response(IDispatch** response) noexcept { return Give(*response_, response); }
    HRESULT COMCALL get_ContentType(BSTR* type) noexcept { return GiveText(response_->contentType, type); }
    HRESULT COMCALL get_Body(BSTR* body) noexcept { return GiveText(response_->body, body); }

    const DispatchTable& dispatchTable() const override {
        // Built on the first call and shared by all instances. There is no dual interface behind
        // it, so the members are reached through IDispatch only.
        static const DispatchTable table{IDispatch::iid,
                                         {
                                             Method<&Exchange::SetForm>(u"SetForm", 1),
                                             Method<&Exchange::SetVariable>(u"SetVariable", 2),
                                             Property<&Exchange::get_Request>(u"Request", 3),
                                             Property<&Exchange::get_Response>(u"Response", 4),
                                             Property<&Exchange::get_ContentType>(u"ContentType", 5),
                                             Property<&Exchange::get_Body>(u"Body", 6),
                                         }};
        return table;
    }

private:
    static HRESULT Set(aspserver::Dictionary& dictionary, BSTR name, BSTR value) {
        // The name is stored in folded case, so "Name" and "NAME" are one entry and a second call
        // replaces the value of the first.
        dictionary.values[FoldCase(BstrView(name))] = BstrView(value);
        return S_OK;
    }
    static HRESULT Give(::IUnknown& object, IDispatch** place) {
        // QueryInterface adds the reference that the caller has to release. The object is typed
        // with the SDK's IUnknown and the place with our IDispatch, hence the cast.
        return object.QueryInterface(IID_IDispatch, reinterpret_cast<void**>(place));
    }
    // Hands out a new string that the caller owns; detach() keeps the Bstr from freeing it.
    static HRESULT GiveText(StringView text, BSTR* place) {
        *place = Bstr(text).detach();
        return S_OK;
    }

    ComPtr<aspserver::Request> request_ = Make<aspserver::Request>();
    ComPtr<aspserver::Response> response_ = Make<aspserver::Response>();
};

// The last text of each entry is the prefix of its ProgID, which gives "SorvaneTests.Exchange".
const ClassTable classes({{"5E0C41D2-7A55-4F0B-9E61-1B7C0D2A6F20"_guid, u"Exchange",
                           []() -> ComPtr<ObjectCore> { return Make<Exchange>(); }, u"SorvaneTests."},
                          {"9B3F6E27-41C8-4D5A-8E0B-6C2D7A1F9E34"_guid, u"PageRequest", MakePageRequest,
                           u"SorvaneTests."}});

}  // namespace

extern "C" {
// Never agrees to be unloaded, so the server needs no count of its living objects.
HRESULT COMCALL DllCanUnloadNow() { return S_FALSE; }

HRESULT COMCALL DllGetClassObject(const GUID& clsid, const GUID& id, void** object) {
    return classes.getClassObject(clsid, id, object);
}

// regsvr32 calls this function to install the classes, and the one below when it is given /u.
HRESULT COMCALL DllRegisterServer() {
    windows::RegisterClasses(classes, GUID_NULL);
    return S_OK;
}

HRESULT COMCALL DllUnregisterServer() {
    windows::UnregisterClasses(classes);
    return S_OK;
}
}

}  // namespace orvelline
