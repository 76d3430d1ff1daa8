#include "support/xml/ObjectElements.h"

#include "support/ComCall.h"
#include "support/xml/PropertyElements.h"
#include "support/xml/SerializableClasses.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {
namespace {

using namespace xml_vocabulary;
using ContextEx = ISerializationContextEx;

// Marks an object while it is saved or loaded. A reference to such an object would close a cycle, which is never freed.
class InProgress {
public:
    explicit InProgress(IXmlSerializable* object) : object_(object), outer_(std::exchange(innermost_, this)) {}
    InProgress(const InProgress&) = delete;
    ~InProgress() { innermost_ = outer_; }

    static void Refuse(IXmlSerializable* object) {
        for (const InProgress* mark = innermost_; mark; mark = mark->outer_) {
            if (mark->object_ == object) RaiseComposedError(E_FAIL, u"An object cannot contain itself.");
        }
    }

private:
    static inline thread_local const InProgress* innermost_ = nullptr;

    IXmlSerializable* object_;
    const InProgress* outer_;
};

bool HasOption(const ComPtr<ContextEx>& document, XmlOptions option) {
    return document && (static_cast<int32_t>(Get(document, &ContextEx::GetOptions)) & static_cast<int32_t>(option));
}

Bstr CurrentVersion(const ComPtr<ContextEx>& document) {
    return TryGet(document, &ContextEx::GetVersion).value_or(Bstr());
}

std::optional<int32_t> NumberAttribute(const XmlElement& element, StringView name) {
    const std::optional<String> text = element.attribute(name);
    return text ? std::optional(Variant(*text).toLong(kXmlLocale)) : std::nullopt;
}

ComPtr<IXmlSerializable> FindEarlierObject(const XmlElement& element, std::optional<int32_t> id,
                                           ISerializationContext* context) {
    if (id) {
        if (auto known = TryQuery<IXmlSerializable>(Get(context, &ISerializationContext::FindObjectById, *id))) {
            return known;
        }
    }
    const auto document = TryQuery<ContextEx>(context);
    const auto contentId = document ? NumberAttribute(element, kContentIdAttribute) : std::nullopt;
    if (!contentId) return nullptr;
    return TryQuery<IXmlSerializable>(Get(document, &ContextEx::FindObjectByContentId, *contentId));
}

ComPtr<IXmlSerializable> CreateBlank(const XmlElement& element, ComPtr<ISerializableObjectFactory> factory,
                                     ISerializationContext* context) {
    const std::optional<String> type = element.attribute(kTypeAttribute);
    if (!type) return nullptr;
    const Bstr version = ReadVersionAttribute(element, context);
    if (const auto document = TryQuery<ContextEx>(context); document && !factory) {
        factory = Get(document, &ContextEx::GetObjectFactory);
    }
    return CreateSerializableObject(factory.get(), *type, version);
}

}  // namespace

void WriteObjectProperty(const XmlElement& element, IXmlSerializable* object, ISerializationContext* context) {
    if (!element || !object) return;
    InProgress::Refuse(object);
    element.setAttribute(kTypeAttribute, Get(object, &IXmlSerializable::GetClassName));

    const auto document = TryQuery<ContextEx>(context);
    if (const int32_t id = document ? Get(document, &ContextEx::GetObjectId, object) : 0) {
        element.setAttribute(kIdAttribute, ToString(id));
        if (HasOption(document, XmlOptions::SharedContent)) {
            const int32_t contentId = TryGet(document, &ContextEx::FindContentId, object).value_or(0);
            if (contentId > 0) return element.setAttribute(kContentIdAttribute, ToString(contentId));
            Call(document, &ContextEx::RegisterContent, id, object);
        }
    }
    SaveSerializable(object, element, context);
}

ComPtr<IXmlSerializable> ReadObjectProperty(const XmlElement& element, ISerializableObjectFactory* factory,
                                            ISerializationContext* context) {
    if (!element) return nullptr;
    const std::optional<int32_t> id = context ? NumberAttribute(element, kIdAttribute) : std::nullopt;
    if (ComPtr<IXmlSerializable> earlier = FindEarlierObject(element, id, context)) {
        InProgress::Refuse(earlier.get());
        return earlier;
    }

    ComPtr<IXmlSerializable> object = CreateBlank(element, factory, context);
    if (!object) return nullptr;
    if (context) Call(context, &ISerializationContext::RegisterObject, id.value_or(0), object);
    if (const auto document = TryQuery<ContextEx>(context)) {
        Call(document, &ContextEx::RegisterContent, id.value_or(0), object);
    }
    LoadSerializable(object.get(), element, context);
    return object;
}

ComPtr<IXmlSerializable> CreateObjectFromElement(const XmlElement& element, ISerializableObjectFactory* factory,
                                                 ISerializationContext* context) {
    if (!element) Raise(E_INVALIDARG);
    ComPtr<IXmlSerializable> object = CreateBlank(element, factory, context);
    if (object) LoadSerializable(object.get(), element, context);
    return object;
}

void SaveSerializable(IXmlSerializable* object, const XmlElement& element, ISerializationContext* context) {
    const InProgress mark(object);
    Call(object, &IXmlSerializable::Save, element.node(), 1, context);
}

void LoadSerializable(IXmlSerializable* object, const XmlElement& element, ISerializationContext* context) {
    const InProgress mark(object);
    Call(object, &IXmlSerializable::Load, element.node(), context);
}

void WriteVersionAttribute(const XmlElement& element, ISerializationContext* context, StringView version) {
    if (!element) Raise(E_INVALIDARG);
    if (version.empty()) return;
    const auto document = TryQuery<ContextEx>(context);
    const Bstr current = HasOption(document, XmlOptions::OmitCurrentVersion) ? CurrentVersion(document) : Bstr();
    if (EqualsIgnoreCase(current, version)) return;
    element.setAttribute(kVersionAttribute, version);
    if (document && current.empty()) Call(document, &ContextEx::SetVersion, version);
}

Bstr ReadVersionAttribute(const XmlElement& element, ISerializationContext* context) {
    const String own = element.attribute(kVersionAttribute).value_or(String());
    const auto document = TryQuery<ContextEx>(context);
    if (!document) return own.empty() ? Bstr() : Bstr(own);
    if (Bstr current = CurrentVersion(document); !current.empty()) return own.empty() ? current : Bstr(own);
    Bstr first(own.empty() ? kVersion : StringView(own));
    Call(document, &ContextEx::SetVersion, first);
    return first;
}

bool OmitEmptyValues(ISerializationContext* context) {
    return HasOption(TryQuery<ContextEx>(context), XmlOptions::OmitEmpty);
}

}  // namespace orvelline
