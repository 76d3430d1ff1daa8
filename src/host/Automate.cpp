#include "host/Automate.h"

#include <vector>

#include "support/Error.h"

namespace orvelline::host {
namespace {

ComPtr<IDispatch> DispatchOf(const Variant& object) {
    ComPtr<IDispatch> dispatch = TryQuery<IDispatch>(object.object());
    if (!dispatch) RaiseComposedError(E_NOINTERFACE, u"The value is not an object that scripts can use");
    return dispatch;
}

}  // namespace

ComPtr<IDispatch> CreateByProgId(const String& progId) {
    GUID clsid{};
    ComPtr<IDispatch> object;
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
    if (Succeeded(hr)) hr = CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IDispatch::iid, object.putVoid());
    if (Failed(hr)) RaiseComposedError(hr, u"Cannot create \"" + progId + u"\": " + _com_error(hr).ErrorMessage());
    return object;
}

std::optional<DISPID> FindMember(const Variant& object, String name) {
    char16_t* names[] = {name.data()};
    DISPID member = DISPID_UNKNOWN;
    if (Failed(DispatchOf(object)->GetIDsOfNames(GUID_NULL, names, 1, LOCALE_USER_DEFAULT, &member))) return {};
    return member;
}

DISPID RequireMember(const Variant& object, const String& name) {
    const std::optional<DISPID> member = FindMember(object, name);
    if (!member) RaiseComposedError(DISP_E_UNKNOWNNAME, u"The object has no property or method \"" + name + u'"');
    return *member;
}

Variant InvokeMember(const Variant& object, DISPID member, uint16_t flags, std::span<const Variant> arguments) {
    std::vector<VARIANT> lastFirst;
    for (size_t i = arguments.size(); i-- > 0;) lastFirst.push_back(arguments[i].get());
    DISPID assigned = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{lastFirst.data(), &assigned, static_cast<uint32_t>(lastFirst.size()), flags == kAssign};

    Variant result;
    EXCEPINFO exception{};
    const HRESULT hr = DispatchOf(object)->Invoke(member, GUID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                                  result.put(), &exception, nullptr);
    const Bstr source = Bstr::Adopt(exception.bstrSource);
    const Bstr description = Bstr::Adopt(exception.bstrDescription);
    const Bstr helpFile = Bstr::Adopt(exception.bstrHelpFile);
    if (hr == DISP_E_EXCEPTION) RaiseComposedError(exception.scode, description);
    if (Failed(hr)) throw _com_error(hr);
    return result;
}

}  // namespace orvelline::host
