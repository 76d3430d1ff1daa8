#include "support/xml/ObjectDocuments.h"

#include "support/ComCall.h"
#include "support/xml/ObjectElements.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {
namespace {

XmlDocument Parse(StringView xml) {
    XmlDocument document;
    if (const auto error = document.load(xml)) RaiseParseError(*error);
    return document;
}

String ReadText(ISequentialStream& source) {
    std::string bytes;
    char block[4096];
    while (const uint32_t count = Get(source, &ISequentialStream::Read, block, uint32_t{sizeof block})) {
        bytes.append(block, count);
    }
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    return FromUtf8(std::string_view(bytes).substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
}

}  // namespace

XmlElement WriteRootElement(IXmlSerializable* object, ISerializationContext* context, XmlDocument& document,
                            StringView tagName) {
    const Bstr className = Get(object, &IXmlSerializable::GetClassName);
    XmlElement root = document.createRoot(tagName.empty() ? className.view() : tagName);
    for (const auto& declaration : xml_vocabulary::kNamespaces) {
        root.setAttribute(declaration.attribute, declaration.name);
    }
    root.setAttribute(xml_vocabulary::kTypeAttribute, className);
    SaveSerializable(object, root, context);
    return root;
}

XmlDocument SaveObjectToDocument(IXmlSerializable* object, ISerializationContext* context) {
    XmlDocument document;
    WriteRootElement(object, context, document);
    return document;
}

String SaveObjectToXml(IXmlSerializable* object, ISerializationContext* context) {
    return SaveObjectToDocument(object, context).xml();
}

void SaveObjectToDestination(IXmlSerializable* object, ISerializationContext* context, ISequentialStream& destination) {
    const std::string bytes = ToUtf8(SaveObjectToXml(object, context));
    const auto count = static_cast<uint32_t>(bytes.size());
    if (Get(destination, &ISequentialStream::Write, bytes.data(), count) != count) Raise(E_FAIL);
}

void LoadObjectFromDocument(IXmlSerializable* object, ISerializationContext* context, const XmlDocument& document) {
    if (const XmlElement root = document.root()) LoadSerializable(object, root, context);
}

void LoadObjectFromXml(IXmlSerializable* object, ISerializationContext* context, StringView xml) {
    LoadObjectFromDocument(object, context, Parse(xml));
}

void LoadObjectFromSource(IXmlSerializable* object, ISerializationContext* context, ISequentialStream& source) {
    LoadObjectFromXml(object, context, ReadText(source));
}

ComPtr<IXmlSerializable> CreateObjectFromDocument(const XmlDocument& document, ISerializableObjectFactory* factory,
                                                  ISerializationContext* context) {
    return CreateObjectFromElement(document.root(), factory, context);
}

ComPtr<IXmlSerializable> CreateObjectFromXml(StringView xml, ISerializableObjectFactory* factory,
                                             ISerializationContext* context) {
    return CreateObjectFromDocument(Parse(xml), factory, context);
}

ComPtr<IXmlSerializable> CreateObjectFromSource(ISequentialStream& source, ISerializableObjectFactory* factory,
                                                ISerializationContext* context) {
    return CreateObjectFromXml(ReadText(source), factory, context);
}

void RaiseParseError(const XmlParseError& error) {
    const String description =
        error.url + u" (" + ToString(error.line) + u", " + ToString(error.linePosition) + u"): " + error.reason;
    ComPtr<ICreateErrorInfo> record;
    CheckHR(CreateErrorInfo(record.put()));
    Call(record, &ICreateErrorInfo::SetDescription, description);
    Call(record, &ICreateErrorInfo::SetSource, u"msxmldom");
    throw _com_error(Failed(error.code) ? error.code : E_FAIL, Query<IErrorInfo>(record));
}

}  // namespace orvelline
