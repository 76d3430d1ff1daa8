// The properties of an object, each in a child element that is named after it. A missing element is never an error: it
// reads as empty, false, 0 or null. A text that does not convert raises the conversion's failure.
#pragma once

#include "contracts/XmlPersistence.h"
#include "platform/Variant.h"
#include "platform/Xml.h"

namespace orvelline {

// Numbers are written in British English, whatever the server's locale.
inline constexpr LCID kXmlLocale = 2057;

// The first child element of exactly that name, prefix included.
XmlElement FindChildElement(const XmlElement& parent, StringView name);

// Appends a child and has it filled. A child that cannot be filled is not left behind.
template <class Fill>
void WriteChildElement(const XmlElement& parent, StringView name, Fill fill) {
    const XmlElement child = parent.appendChild(name);
    try {
        fill(child);
    } catch (...) {
        parent.removeChild(child);
        throw;
    }
}

// The element's own text. The readers give a text, or an empty variant when there is none.
void WriteElementValue(const XmlElement& element, const Variant& value);
Variant ReadElementValue(const XmlElement& element);
void WriteValueElement(const XmlElement& parent, StringView name, const Variant& value);
Variant ReadValueElement(const XmlElement& parent, StringView name);

void WriteStringProperty(const XmlElement& parent, StringView name, StringView value, ISerializationContext* context);
// For text in the narrow code page.
void WriteStringProperty(const XmlElement& parent, StringView name, std::string_view value,
                         ISerializationContext* context);
String ReadStringProperty(const XmlElement& parent, StringView name);
void WriteBoolProperty(const XmlElement& parent, StringView name, bool value);
bool ReadBoolProperty(const XmlElement& parent, StringView name);
// Also writes the shorter integers.
void WriteLongProperty(const XmlElement& parent, StringView name, int32_t value);
int32_t ReadLongProperty(const XmlElement& parent, StringView name);
int16_t ReadShortProperty(const XmlElement& parent, StringView name);
int8_t ReadCharProperty(const XmlElement& parent, StringView name);
void WriteDoubleProperty(const XmlElement& parent, StringView name, double value);
double ReadDoubleProperty(const XmlElement& parent, StringView name);

// A value with its type. A type that has no name in the format, such as an array, raises E_UNEXPECTED.
void WriteVariantProperty(const XmlElement& element, const Variant& value, ISerializationContext* context);
Variant ReadVariantProperty(const XmlElement& element, ISerializableObjectFactory* factory,
                            ISerializationContext* context);
void WriteNamedVariant(const XmlElement& parent, StringView name, const Variant& value, ISerializationContext* context);
Variant ReadNamedVariant(const XmlElement& parent, StringView name, ISerializableObjectFactory* factory,
                         ISerializationContext* context);

void WriteNamedObject(const XmlElement& parent, StringView name, IXmlSerializable* object,
                      ISerializationContext* context);
ComPtr<IXmlSerializable> ReadNamedObject(const XmlElement& parent, StringView name, ISerializableObjectFactory* factory,
                                         ISerializationContext* context);

// With an empty name the section stands in the element itself. The reader ignores a prefix of the child's name.
void WriteCDataProperty(const XmlElement& element, StringView name, std::optional<StringView> text);
std::optional<String> ReadCDataProperty(const XmlElement& element, StringView name);

// How WriteCollection and ReadCollection reach the items.
class XmlCollectionAdaptor {
public:
    virtual int32_t getCount() const = 0;
    virtual void clear() = 0;
    // Appends the item.
    virtual void readItem(const XmlElement& element, ISerializationContext* context) = 0;
    virtual void writeItem(const XmlElement& element, ISerializationContext* context, int32_t index) const = 0;

protected:
    ~XmlCollectionAdaptor() = default;
};

// With an empty collection name the items stand in the parent itself.
void WriteCollection(const XmlElement& parent, StringView collectionName, StringView itemName,
                     const XmlCollectionAdaptor& items, ISerializationContext* context);
void ReadCollection(const XmlElement& parent, StringView collectionName, StringView itemName,
                    XmlCollectionAdaptor& items, ISerializationContext* context);

}  // namespace orvelline
