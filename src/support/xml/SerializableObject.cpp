#include "support/xml/SerializableObject.h"

#include <algorithm>

#include "support/NestingGuard.h"
#include "support/xml/ObjectElements.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {
namespace {

XmlElement ElementOf(IUnknown* node) {
    XmlElement element = XmlElement::FromNode(node);
    if (!element) Raise(E_INVALIDARG);
    return element;
}

}  // namespace

HRESULT GuidArrayFromTable(std::span<const GUID> table, uint32_t* count, GUID** ids) noexcept {
    if (!count || !ids) return E_POINTER;
    *count = 0;
    *ids = static_cast<GUID*>(CoTaskMemAlloc(table.size_bytes()));
    if (!*ids) return E_OUTOFMEMORY;
    std::copy(table.begin(), table.end(), *ids);
    *count = static_cast<uint32_t>(table.size());
    return S_OK;
}

HRESULT COMCALL SerializableObject::GetClassName(BSTR* name) noexcept {
    return Answer(name, [&] { return entry_.progId(); });
}

HRESULT COMCALL SerializableObject::Save(IUnknown* node, int32_t, ISerializationContext* context) noexcept {
    return Boundary([&] {
        const NestingGuard level;
        const XmlElement element = ElementOf(node);
        WriteVersionAttribute(element, context, xml_vocabulary::kVersion);
        Allocating([&] { save(element, context); });
    });
}

HRESULT COMCALL SerializableObject::Load(IUnknown* node, ISerializationContext* context) noexcept {
    return Boundary([&] {
        const NestingGuard level;
        Allocating([&] { load(ElementOf(node), context); });
    });
}

HRESULT COMCALL SerializableObject::GetVersion(int32_t* version) noexcept {
    if (version) *version = 1;
    return S_OK;
}

}  // namespace orvelline
