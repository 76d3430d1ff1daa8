// What a collection answers for _NewEnum.
#pragma once

#include <vector>

#include "platform/Variant.h"

namespace orvelline {

ComPtr<IEnumVARIANT> MakeEnumerator(std::vector<Variant> items);

}  // namespace orvelline
