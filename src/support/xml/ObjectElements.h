// The element of an object: its type, its ids and its version. A context and a factory may always be null.
#pragma once

#include "contracts/XmlPersistence.h"
#include "platform/Bstr.h"
#include "platform/Xml.h"

namespace orvelline {

// Does nothing without an element or without an object.
void WriteObjectProperty(const XmlElement& element, IXmlSerializable* object, ISerializationContext* context);
// The object read earlier that the element refers to, or a new one. Null without an element or without a type.
ComPtr<IXmlSerializable> ReadObjectProperty(const XmlElement& element, ISerializableObjectFactory* factory,
                                            ISerializationContext* context);
// As ReadObjectProperty, but for a root: ids are neither looked up nor registered.
ComPtr<IXmlSerializable> CreateObjectFromElement(const XmlElement& element, ISerializableObjectFactory* factory,
                                                 ISerializationContext* context);

void SaveSerializable(IXmlSerializable* object, const XmlElement& element, ISerializationContext* context);
void LoadSerializable(IXmlSerializable* object, const XmlElement& element, ISerializationContext* context);

void WriteVersionAttribute(const XmlElement& element, ISerializationContext* context, StringView version);
// Within a document, an element without a version has that of the first one read, or "2". Otherwise it has null.
Bstr ReadVersionAttribute(const XmlElement& element, ISerializationContext* context);

// Whether empty texts, empty passwords and null objects get no element.
bool OmitEmptyValues(ISerializationContext* context);

}  // namespace orvelline
