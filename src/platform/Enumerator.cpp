#include "platform/Enumerator.h"

namespace orvelline {

ComPtr<IEnumVARIANT> MakeEnumerator(std::vector<Variant> items) {
    return Make<Enumerator<IEnumVARIANT, VARIANT>>(std::move(items));
}

}  // namespace orvelline
