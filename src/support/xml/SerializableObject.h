// The base of objects that persist themselves as XML.
#pragma once

#include <span>

#include "contracts/XmlPersistence.h"
#include "platform/ClassTable.h"
#include "platform/Xml.h"
#include "support/Boundary.h"

namespace orvelline {

// The identifiers in task memory, as GetClassIDs hands them out.
HRESULT GuidArrayFromTable(std::span<const GUID> table, uint32_t* count, GUID** ids) noexcept;

class SerializableObject : public ComObject<IXmlSerializable, ISupportErrorInfo> {
public:
    // Takes the line of the class table, Serve<T>(coclass::T). To be read back, the class must also stand in the list
    // of SerializableClasses.cpp.
    explicit SerializableObject(const ClassEntry& entry) : entry_(entry) {}

    const ClassEntry& classEntry() const { return entry_; }

    HRESULT COMCALL GetClassName(BSTR* name) noexcept override;
    HRESULT COMCALL Save(IUnknown* node, int32_t flags, ISerializationContext* context) noexcept override;
    HRESULT COMCALL Load(IUnknown* node, ISerializationContext* context) noexcept override;
    HRESULT COMCALL GetVersion(int32_t* version) noexcept override;

protected:
    // The version attribute is already written.
    virtual void save(const XmlElement& element, ISerializationContext* context) = 0;
    virtual void load(const XmlElement& element, ISerializationContext* context) = 0;

private:
    ClassEntry entry_;
};

// Gives a SerializableObject its own interface I.
template <class I, class Base = SerializableObject>
class SerializableImpl : public Implements<Base, I> {
public:
    using Implements<Base, I>::Implements;

    HRESULT COMCALL GetClassIDs(uint32_t* count, GUID** ids) noexcept override {
        static constexpr GUID kDual[] = {I::iid, IDispatch::iid, IXmlSerializable::iid, ISupportErrorInfo::iid};
        static constexpr GUID kPlain[] = {I::iid, IXmlSerializable::iid, ISupportErrorInfo::iid};
        using Table = std::span<const GUID>;
        return GuidArrayFromTable(Extends<I>(IDispatch::iid) ? Table(kDual) : Table(kPlain), count, ids);
    }
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override {
        return id != IDispatch::iid && Extends<I>(id) ? S_OK : S_FALSE;
    }
};

}  // namespace orvelline
