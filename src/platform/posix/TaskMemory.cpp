#include <cstdlib>

#include "platform/Com.h"

namespace orvelline {

// As on Windows, a size of 0 still gives a block.
void* COMCALL CoTaskMemAlloc(size_t size) { return std::malloc(size ? size : 1); }

void COMCALL CoTaskMemFree(void* memory) { std::free(memory); }

}  // namespace orvelline
