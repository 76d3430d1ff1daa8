// How objects are written to XML and made again from it.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

/// All that stands before the type attribute in the document of a property bag. A view state travels without it.
inline constexpr char16_t kPropertyBagDocumentHead[] =
    u"<SorvaneReports.PropertyBag xmlns=\"urn:sorvane-reports:report\" "
    u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" ";

/// The bits of a document's options.
enum class XmlOptions : int32_t {
    None = 0,
    OmitEmpty = 1,           ///< Empty texts, empty passwords and null objects get no element.
    SharedContent = 2,       ///< An object that was written before is only referred to.
    OmitCurrentVersion = 4,  ///< An object of the document's current version gets no "version" attribute.
};

struct ISerializableObjectFactory : Interface<"FBCC73B4-B3F6-11D4-9E2E-00902741EE80"_guid> {
    /// CLASS_E_CLASSNOTAVAILABLE leaves the type to the reader; any other failure ends the reading.
    virtual HRESULT COMCALL CreateObject(BSTR typeName, BSTR version, const GUID* iid, IUnknown** object) noexcept = 0;
};

/// What all the objects of one document share while it is written or read.
struct ISerializationContext : Interface<"B04A6288-3609-4BF8-9ED3-20B98120017C"_guid> {
    /// Null when no object was read under that id.
    virtual HRESULT COMCALL FindObjectById(int32_t id, IUnknown** object) noexcept = 0;
    /// The id is 0 for an element that has none.
    virtual HRESULT COMCALL RegisterObject(int32_t id, IUnknown* object) noexcept = 0;
};

/// Asked of a context. Without it a document has no ids, no options and no current version.
struct ISerializationContextEx : Interface<"5E9F5FBF-8470-44A1-AC51-636261B917F2"_guid> {
    /// 0 for an object that is written without an id.
    virtual HRESULT COMCALL GetObjectId(IUnknown* object, int32_t* id) noexcept = 0;
    virtual HRESULT COMCALL GetOptions(XmlOptions* options) noexcept = 0;
    virtual HRESULT COMCALL GetObjectFactory(ISerializableObjectFactory** factory) noexcept = 0;
    /// Positive when the object's content already stands in the document.
    virtual HRESULT COMCALL FindContentId(IUnknown* object, int32_t* contentId) noexcept = 0;
    virtual HRESULT COMCALL FindObjectByContentId(int32_t contentId, IUnknown** object) noexcept = 0;
    virtual HRESULT COMCALL RegisterContent(int32_t id, IUnknown* object) noexcept = 0;
    virtual HRESULT COMCALL GetVersion(BSTR* version) noexcept = 0;
    virtual HRESULT COMCALL SetVersion(BSTR version) noexcept = 0;
};

/// An object that writes itself into an XML element, and reads itself from one. The context may be null.
struct IXmlSerializable : Interface<"F5A84C20-95EE-11D4-8A35-00C0DF24307F"_guid> {
    /// The interfaces that the object answers, in task memory that the caller frees.
    virtual HRESULT COMCALL GetClassIDs(uint32_t* count, GUID** ids) noexcept = 0;
    /// The ProgID without its version: the element's "xsi:type".
    virtual HRESULT COMCALL GetClassName(BSTR* name) noexcept = 0;
    /// The serializer passes 1 as the flags.
    virtual HRESULT COMCALL Save(IUnknown* node, int32_t flags, ISerializationContext* context) noexcept = 0;
    virtual HRESULT COMCALL Load(IUnknown* node, ISerializationContext* context) noexcept = 0;
    virtual HRESULT COMCALL GetVersion(int32_t* version) noexcept = 0;
};

/// Where a document's bytes come from or go to.
struct ISequentialStream : Interface<"0C733A30-2A1C-11CE-ADE5-00AA0044773D"_guid> {
    virtual HRESULT COMCALL Read(void* bytes, uint32_t room, uint32_t* read) noexcept = 0;
    virtual HRESULT COMCALL Write(const void* bytes, uint32_t count, uint32_t* written) noexcept = 0;
};

/// Turns an object into a document of its own, and back.
struct IXmlSerializer : Interface<"147F5F38-AA82-469B-8898-0E3F814186DA"_guid> {
    virtual HRESULT COMCALL deserialize(BSTR xml, IUnknown** object) noexcept = 0;
    virtual HRESULT COMCALL serialize(IXmlSerializable* object, BSTR* xml) noexcept = 0;
};

/// Asked of the serializer.
struct IXmlSerializerOptions : Interface<"352555B1-2AC2-4533-80C0-ED01B08A2C9E"_guid> {
    virtual HRESULT COMCALL setOptions(XmlOptions options) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IXmlSerializer> XmlSerializer{"588F76B3-1048-4214-85A7-F347725D131A"_guid, u"XmlSerializer"};
}  // namespace coclass

}  // namespace orvelline
