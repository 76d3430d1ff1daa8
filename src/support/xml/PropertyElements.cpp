#include "support/xml/PropertyElements.h"

#include "platform/Calendar.h"
#include "support/DateTimeValue.h"
#include "support/Error.h"
#include "support/WideStringBuilder.h"
#include "support/xml/ObjectElements.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {
namespace {

using namespace xml_vocabulary;

struct VariantTypeName {
    VARTYPE type;
    StringView name;
};

// A name reads back as the first type that has it.
constexpr VariantTypeName kVariantTypeNames[] = {
    {VT_BSTR, u"String"},   {VT_I4, u"Integer"},     {VT_I2, u"Integer"},      {VT_I1, u"Integer"},
    {VT_UI1, u"Integer"},   {VT_UI2, u"Integer"},    {VT_UI4, u"Integer"},     {VT_BOOL, u"Boolean"},
    {VT_R8, u"Double"},     {VT_R4, u"Double"},      {VT_CY, u"Currency"},     {VT_DECIMAL, u"Decimal"},
    {VT_DATE, u"DateTime"}, {VT_UNKNOWN, u"Object"}, {VT_DISPATCH, u"Object"}, {VT_EMPTY, u"Nothing"},
    {VT_NULL, u"Null"},
};

StringView NameOfType(VARTYPE type) {
    for (const auto& entry : kVariantTypeNames) {
        if (entry.type == type) return entry.name;
    }
    Raise(E_UNEXPECTED);
}

VARTYPE TypeOfElement(const XmlElement& element) {
    const std::optional<String> name = element.attribute(kVariantTypeAttribute);
    if (!name) return EqualsIgnoreCase(element.attribute(kTypeAttribute).value_or(u""), kDateType) ? VT_DATE : VT_NULL;
    for (const auto& entry : kVariantTypeNames) {
        if (EqualsIgnoreCase(entry.name, *name)) return entry.type;
    }
    Raise(E_UNEXPECTED);
}

// An impossible date in a prompt or a smart tag becomes the invalid date. It is for the report to refuse, not for us.
constexpr StringView kInvalidDateText = u"99-12-31T0:0:0.0";

String DateText(DATE date) {
    if (date == DateTimeValue::kInvalid) return String(kInvalidDateText);
    const std::optional<CalendarTime> time = FromOleDate(date);
    if (!time) Raise(DISP_E_OVERFLOW);
    WideStringBuilder text;
    text << time->year << u'-' << time->month << u'-' << time->day << u'T' << time->hour << u':' << time->minute << u':'
         << time->second << u".0";
    return text.toWString();
}

DATE ScanDate(StringView text) {
    if (text == kInvalidDateText) return DateTimeValue::kInvalid;
    // The last number is the milliseconds, which are not kept.
    const std::vector<int32_t> field = ScanNumbers(text, u"%d-%u-%uT%u:%u:%u.%u");
    if (field.size() != 7) Raise(DISP_E_TYPEMISMATCH);
    const std::optional<DATE> date = ToOleDate({field[0], field[1], field[2], field[3], field[4], field[5]});
    if (!date) Raise(DISP_E_TYPEMISMATCH);
    return *date;
}

}  // namespace

XmlElement FindChildElement(const XmlElement& parent, StringView name) {
    XmlElement child = parent.firstChild();
    while (child && child.name() != name) child = child.nextSibling();
    return child;
}

void WriteElementValue(const XmlElement& element, const Variant& value) {
    element.appendText(value.toString(kXmlLocale));
}

Variant ReadElementValue(const XmlElement& element) {
    const std::optional<String> text = element ? element.leadingText() : std::nullopt;
    return text ? Variant(*text) : Variant();
}

void WriteValueElement(const XmlElement& parent, StringView name, const Variant& value) {
    WriteChildElement(parent, name, [&](const XmlElement& child) { WriteElementValue(child, value); });
}

Variant ReadValueElement(const XmlElement& parent, StringView name) {
    return ReadElementValue(FindChildElement(parent, name));
}

void WriteStringProperty(const XmlElement& parent, StringView name, StringView value, ISerializationContext* context) {
    if (!value.empty() || !OmitEmptyValues(context)) WriteValueElement(parent, name, value);
}

void WriteStringProperty(const XmlElement& parent, StringView name, std::string_view value,
                         ISerializationContext* context) {
    WriteStringProperty(parent, name, FromNarrow(value), context);
}

String ReadStringProperty(const XmlElement& parent, StringView name) {
    return ReadValueElement(parent, name).toString(kXmlLocale);
}

void WriteBoolProperty(const XmlElement& parent, StringView name, bool value) {
    WriteValueElement(parent, name, value ? u"true" : u"false");
}

bool ReadBoolProperty(const XmlElement& parent, StringView name) {
    return EqualsIgnoreCase(ReadStringProperty(parent, name), u"true");
}

void WriteLongProperty(const XmlElement& parent, StringView name, int32_t value) {
    WriteValueElement(parent, name, value);
}

int32_t ReadLongProperty(const XmlElement& parent, StringView name) {
    return ReadValueElement(parent, name).toLong(kXmlLocale);
}

int16_t ReadShortProperty(const XmlElement& parent, StringView name) {
    return ReadValueElement(parent, name).changeType(VT_I2, kXmlLocale).get().iVal;
}

int8_t ReadCharProperty(const XmlElement& parent, StringView name) {
    return static_cast<int8_t>(ReadValueElement(parent, name).changeType(VT_I1, kXmlLocale).get().bVal);
}

void WriteDoubleProperty(const XmlElement& parent, StringView name, double value) {
    WriteValueElement(parent, name, value);
}

double ReadDoubleProperty(const XmlElement& parent, StringView name) {
    return ReadValueElement(parent, name).toDouble(kXmlLocale);
}

void WriteVariantProperty(const XmlElement& element, const Variant& value, ISerializationContext* context) {
    const VARTYPE type = value.type();
    if (type == VT_UNKNOWN || type == VT_DISPATCH) {
        element.setAttribute(kVariantTypeAttribute, NameOfType(type));
        WriteObjectProperty(element, TryQuery<IXmlSerializable>(value.object()).get(), context);
    } else if (type == VT_DATE) {
        const String text = DateText(value.get().date);
        element.setAttribute(kTypeAttribute, kDateType);
        element.appendText(text);
    } else {
        const StringView typeName = NameOfType(type);
        const String text = type == VT_EMPTY || type == VT_NULL ? String() : value.toString(kXmlLocale);
        element.setAttribute(kVariantTypeAttribute, typeName);
        element.appendText(text);
    }
}

Variant ReadVariantProperty(const XmlElement& element, ISerializableObjectFactory* factory,
                            ISerializationContext* context) {
    switch (const VARTYPE type = TypeOfElement(element)) {
        case VT_EMPTY: return {};
        case VT_NULL: return Variant::Null();
        case VT_UNKNOWN: {
            const auto object = TryQuery<IUnknown>(ReadObjectProperty(element, factory, context));
            return object ? Variant(object) : Variant();
        }
        case VT_DATE: {
            const std::optional<String> text = element.leadingText();
            return text ? Variant::Date(ScanDate(*text)) : Variant();
        }
        default: {
            Variant text = ReadElementValue(element);
            return text.type() == type ? std::move(text) : text.changeType(type, kXmlLocale);
        }
    }
}

void WriteNamedVariant(const XmlElement& parent, StringView name, const Variant& value,
                       ISerializationContext* context) {
    WriteChildElement(parent, name, [&](const XmlElement& child) { WriteVariantProperty(child, value, context); });
}

Variant ReadNamedVariant(const XmlElement& parent, StringView name, ISerializableObjectFactory* factory,
                         ISerializationContext* context) {
    const XmlElement child = FindChildElement(parent, name);
    return child ? ReadVariantProperty(child, factory, context) : Variant();
}

void WriteNamedObject(const XmlElement& parent, StringView name, IXmlSerializable* object,
                      ISerializationContext* context) {
    if (!object && OmitEmptyValues(context)) return;
    WriteChildElement(parent, name, [&](const XmlElement& child) { WriteObjectProperty(child, object, context); });
}

ComPtr<IXmlSerializable> ReadNamedObject(const XmlElement& parent, StringView name, ISerializableObjectFactory* factory,
                                         ISerializationContext* context) {
    return ReadObjectProperty(FindChildElement(parent, name), factory, context);
}

void WriteCDataProperty(const XmlElement& element, StringView name, std::optional<StringView> text) {
    const XmlElement target = name.empty() ? element : element.appendChild(name);
    if (text) target.appendCData(*text);
}

std::optional<String> ReadCDataProperty(const XmlElement& element, StringView name) {
    if (name.empty()) return element.firstCData();
    for (XmlElement child = element.firstChild(); child; child = child.nextSibling()) {
        const String tag = child.name();
        if (tag.substr(tag.find(u':') + 1) == name) return child.firstCData();
    }
    return std::nullopt;
}

void WriteCollection(const XmlElement& parent, StringView collectionName, StringView itemName,
                     const XmlCollectionAdaptor& items, ISerializationContext* context) {
    const XmlElement target = collectionName.empty() ? parent : parent.appendChild(collectionName);
    for (int32_t i = 0; i < items.getCount(); ++i) {
        WriteChildElement(target, itemName, [&](const XmlElement& child) { items.writeItem(child, context, i); });
    }
}

void ReadCollection(const XmlElement& parent, StringView collectionName, StringView itemName,
                    XmlCollectionAdaptor& items, ISerializationContext* context) {
    items.clear();
    const XmlElement source = collectionName.empty() ? parent : FindChildElement(parent, collectionName);
    if (!source) return;
    for (XmlElement child = source.firstChild(); child; child = child.nextSibling()) {
        if (child.name() == itemName) items.readItem(child, context);
    }
}

}  // namespace orvelline
