// An object as a document of its own. A context and a factory may always be null; streams carry UTF-8.
#pragma once

#include "contracts/XmlPersistence.h"
#include "platform/Xml.h"

namespace orvelline {

// Gives an empty document its root. Without a tag name, the root is named after the object's class.
XmlElement WriteRootElement(IXmlSerializable* object, ISerializationContext* context, XmlDocument& document,
                            StringView tagName = {});
// The document has no XML declaration.
XmlDocument SaveObjectToDocument(IXmlSerializable* object, ISerializationContext* context);
String SaveObjectToXml(IXmlSerializable* object, ISerializationContext* context);
void SaveObjectToDestination(IXmlSerializable* object, ISerializationContext* context, ISequentialStream& destination);

// An empty document leaves the object as it is.
void LoadObjectFromDocument(IXmlSerializable* object, ISerializationContext* context, const XmlDocument& document);
void LoadObjectFromXml(IXmlSerializable* object, ISerializationContext* context, StringView xml);
void LoadObjectFromSource(IXmlSerializable* object, ISerializationContext* context, ISequentialStream& source);

// Null when the root names no type.
ComPtr<IXmlSerializable> CreateObjectFromDocument(const XmlDocument& document, ISerializableObjectFactory* factory,
                                                  ISerializationContext* context);
ComPtr<IXmlSerializable> CreateObjectFromXml(StringView xml, ISerializableObjectFactory* factory,
                                             ISerializationContext* context);
ComPtr<IXmlSerializable> CreateObjectFromSource(ISequentialStream& source, ISerializableObjectFactory* factory,
                                                ISerializationContext* context);

// Raises the parser's code, or E_FAIL when that is no failure, with a record that says where the text is malformed.
[[noreturn]] void RaiseParseError(const XmlParseError& error);

}  // namespace orvelline
