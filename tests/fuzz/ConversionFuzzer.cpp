// Any text that converts to a number or a date must be written as a text that reads back the same.
#include "Fuzzing.h"
#include "platform/Variant.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    const Variant text(FromUtf8(input));
    for (const LCID lcid : {1033, 1031, 1036, 1042}) {
        text.tryChangeType(VT_R8, lcid);
        for (const VARTYPE type : {VT_I4, VT_I8, VT_CY, VT_BOOL, VT_DATE}) {
            const std::optional<Variant> value = text.tryChangeType(type, lcid);
            if (!value) continue;
            const String written = value->toString(lcid);
            Require(Variant(written).changeType(type, lcid).toString(lcid) == written, "a value reads back the same");
        }
    }
}

}  // namespace orvelline::test
