// The classes of one COM server, and their factories.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "platform/ComObject.h"
#include "platform/Text.h"

namespace orvelline {

struct ClassEntry {
    GUID clsid;
    StringView name;
    ComPtr<ObjectCore> (*create)();
    StringView progIdPrefix = u"SorvaneReports.";
    StringView threadingModel = u"Both";
    bool programmable = true;

    String progId() const { return String(progIdPrefix).append(name); }
    String versionedProgId() const { return progId() + u".2"; }
};

template <class T, class I>
constexpr ClassEntry Serve(const Coclass<I>& coclass) {
    return {coclass.clsid, coclass.name, []() -> ComPtr<ObjectCore> { return Make<T>(); }};
}

// Lives as long as its table, so it counts no references and holds no module lock.
class ClassFactory final : public IClassFactory {
public:
    explicit ClassFactory(const ClassEntry& entry) : entry_(entry) {}

    HRESULT COMCALL QueryInterface(const GUID& id, void** object) noexcept override;
    uint32_t COMCALL AddRef() noexcept override { return 2; }
    uint32_t COMCALL Release() noexcept override { return 1; }
    HRESULT COMCALL CreateInstance(IUnknown* outer, const GUID& id, void** object) noexcept override;
    HRESULT COMCALL LockServer(BOOL lock) noexcept override;

private:
    const ClassEntry& entry_;
};

class ClassTable {
public:
    explicit ClassTable(std::vector<ClassEntry> entries);
    ClassTable(const ClassTable&) = delete;

    std::span<const ClassEntry> entries() const { return entries_; }
    // As DllGetClassObject answers.
    HRESULT getClassObject(const GUID& clsid, const GUID& id, void** object) const noexcept;

private:
    std::vector<ClassEntry> entries_;
    mutable std::deque<ClassFactory> factories_;
};

// Lets CoCreateInstance and CLSIDFromProgID find a server that is linked into the program. Call it before any other
// thread creates objects; the table must outlive them. A later server's class replaces an earlier one's.
void RegisterServer(const ClassTable& classes);
// On Linux only. Call it when no other thread creates objects.
void UnregisterServer(const ClassTable& classes);

}  // namespace orvelline
