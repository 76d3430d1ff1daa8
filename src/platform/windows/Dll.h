// What the entry points of a COM server DLL ask of the system. Failures throw a _com_error.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::windows {

// For DllMain.
inline constexpr uint32_t kProcessAttach = 1;
void IgnoreThreadNotifications(void* instance) noexcept;

// Stops at the first class that fails. A server without a type library passes GUID_NULL.
void RegisterClasses(const ClassTable& classes, const GUID& typeLibrary);
void UnregisterClasses(const ClassTable& classes);

// These work on the type library among the module's resources.
void RegisterTypeLibrary();
void UnregisterTypeLibrary();
// A TypeInfoSource.
HRESULT LoadTypeInfo(const GUID& dualInterface, ITypeInfo** info) noexcept;

}  // namespace orvelline::windows
