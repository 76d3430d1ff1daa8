// Any text that converts to a number or a date must be written as a text that reads back the same.
#include <cstdlib>

#include "platform/Variant.h"

using namespace orvelline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Variant text(FromUtf8({reinterpret_cast<const char*>(data), size}));
    for (const LCID lcid : {1033, 1031, 1036, 1042}) {
        text.tryChangeType(VT_R8, lcid);
        for (const VARTYPE type : {VT_I4, VT_I8, VT_CY, VT_BOOL, VT_DATE}) {
            const std::optional<Variant> value = text.tryChangeType(type, lcid);
            if (!value) continue;
            const String written = value->toString(lcid);
            if (Variant(written).changeType(type, lcid).toString(lcid) != written) std::abort();
        }
    }
    return 0;
}
