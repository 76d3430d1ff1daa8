#define INITGUID
#include <windows.h>
// After windows.h, which it needs.
#include <asptlb.h>

#include "AspLayout.h"

#define SDK_ID(name) asp_layout::Identifier(IID_##name)

std::vector<std::string> AspLayoutOfSdk() { return ASP_LAYOUT(SDK_ID, ASP_MEMBER); }
