// What the entry points of a COM server DLL do for its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::windows {

// Stops at the first class that fails. A server without a type library passes GUID_NULL.
HRESULT RegisterClasses(const ClassTable& classes, const GUID& typeLibrary) noexcept;
void UnregisterClasses(const ClassTable& classes) noexcept;

// These work on the type library among the module's resources.
HRESULT RegisterTypeLibrary() noexcept;
void UnregisterTypeLibrary() noexcept;
// A TypeInfoSource.
HRESULT LoadTypeInfo(const GUID& dualInterface, ITypeInfo** info) noexcept;

}  // namespace orvelline::windows
