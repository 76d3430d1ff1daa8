// Holds our structures against the SDK's, in the 32-bit build as in the 64-bit one.
#include "platform/windows/Sdk.h"

// Code that casts pointers or bits between the two sets of types relies on these checks. A
// difference stops the build instead of corrupting memory at run time.
#define SAME_SIZE(Type) \
    static_assert(sizeof(orvelline::Type) == sizeof(::Type) && alignof(orvelline::Type) == alignof(::Type))
// Equal sizes do not prove equal order, so chosen fields are compared by their offset too.
#define SAME_PLACE(Type, field) static_assert(offsetof(orvelline::Type, field) == offsetof(::Type, field))

SAME_SIZE(GUID);
SAME_PLACE(GUID, Data4);

SAME_SIZE(VARIANT);
SAME_PLACE(VARIANT, vt);
SAME_PLACE(VARIANT, dblVal);
SAME_PLACE(VARIANT, bstrVal);

SAME_SIZE(SAFEARRAY);
SAME_PLACE(SAFEARRAY, cbElements);
SAME_PLACE(SAFEARRAY, pvData);
SAME_PLACE(SAFEARRAY, rgsabound);
SAME_PLACE(SAFEARRAYBOUND, lLbound);

SAME_SIZE(DISPPARAMS);
SAME_PLACE(DISPPARAMS, rgdispidNamedArgs);
SAME_PLACE(DISPPARAMS, cArgs);
SAME_PLACE(DISPPARAMS, cNamedArgs);

SAME_SIZE(EXCEPINFO);
SAME_PLACE(EXCEPINFO, bstrSource);
SAME_PLACE(EXCEPINFO, bstrDescription);
SAME_PLACE(EXCEPINFO, dwHelpContext);
SAME_PLACE(EXCEPINFO, pfnDeferredFillIn);
SAME_PLACE(EXCEPINFO, scode);
