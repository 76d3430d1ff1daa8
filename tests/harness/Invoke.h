// Reads or sets a property by its name, as a script does.
#pragma once

#include <optional>

#include "platform/ComError.h"
#include "platform/Dispatch.h"
#include "platform/Variant.h"
#include "support/Error.h"

namespace orvelline::test {

// Looks up the member's number by its name, then puts the value if one is given and otherwise gets
// the property, raising any failure through CheckHR.
inline Variant Invoke(IDispatch& object, String name, std::optional<Variant> value = {}) {
    char16_t* names[] = {name.data()};
    DISPID member = 0;
    CheckHR(object.GetIDsOfNames(GUID_NULL, names, 1, LOCALE_USER_DEFAULT, &member));
    // A plain copy of the structure, which `value` still owns, so it is not cleared here.
    VARIANT argument = value ? value->get() : VARIANT{};
    // IDispatch wants the new value of a property put passed as an argument with this reserved
    // number.
    DISPID put = DISPID_PROPERTYPUT;
    DISPPARAMS arguments = value ? DISPPARAMS{&argument, &put, 1, 1} : DISPPARAMS{};
    Variant result;
    CheckHR(object.Invoke(member, GUID_NULL, LOCALE_USER_DEFAULT, value ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET,
                          &arguments, result.put(), nullptr, nullptr));
    return result;
}

}  // namespace orvelline::test
