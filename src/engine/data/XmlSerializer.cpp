/*
 * Turns an object into XML and XML back into an object. Each serialize or deserialize call makes a
 * DocumentContext of its own, so ids and the version last for one document, and the serializer
 * itself keeps only its options. While a document is read or written, the context holds the links
 * between ids and objects in both directions.
 */
#include <map>

#include "engine/data/DataClasses.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/xml/ObjectDocuments.h"

namespace orvelline::engine {
namespace {

// The context of one document. Objects get ids only where content is shared, which keeps a view state short; an
// object's content id is its id.
class DocumentContext final : public ComObject<ISerializationContext, ISerializationContextEx> {
public:
    explicit DocumentContext(XmlOptions options) : options_(options) {}

    HRESULT COMCALL FindObjectById(int32_t id, IUnknown** object) noexcept override {
        const auto found = objects_.find(id);
        return Answer(object, found == objects_.end() ? nullptr : found->second);
    }
    // Fills both maps, so that an object can be found by its id and the id by its object. The key
    // is the object's IUnknown, the one interface whose pointer COM keeps the same for an object
    // however it is reached. Id 0 means "no id" and is ignored.
    HRESULT COMCALL RegisterObject(int32_t id, IUnknown* object) noexcept override {
        return Boundary([&] {
            if (id == 0) return;
            const ComPtr<IUnknown> identity = TryQuery<IUnknown>(object);
            objects_[id] = identity;
            ids_[identity.get()] = id;
        });
    }

    // A new number is not recorded here. Until the caller registers the object under it, asking
    // again for the same object gives the next one: 1, then 2. Without SharedContent the answer is
    // 0.
    HRESULT COMCALL GetObjectId(IUnknown* object, int32_t* id) noexcept override {
        if (!(static_cast<int32_t>(options_) & static_cast<int32_t>(XmlOptions::SharedContent))) return Answer(id, 0);
        const int32_t known = idOf(object);
        return Answer(id, known ? known : ++lastId_);
    }
    HRESULT COMCALL GetOptions(XmlOptions* options) noexcept override { return Answer(options, options_); }
    HRESULT COMCALL GetObjectFactory(ISerializableObjectFactory** factory) noexcept override {
        return Answer(factory, nullptr);
    }
    HRESULT COMCALL FindContentId(IUnknown* object, int32_t* contentId) noexcept override {
        return Answer(contentId, idOf(object));
    }
    HRESULT COMCALL FindObjectByContentId(int32_t contentId, IUnknown** object) noexcept override {
        return FindObjectById(contentId, object);
    }
    HRESULT COMCALL RegisterContent(int32_t id, IUnknown* object) noexcept override {
        return RegisterObject(id, object);
    }
    HRESULT COMCALL GetVersion(BSTR* version) noexcept override { return Answer(version, version_); }
    HRESULT COMCALL SetVersion(BSTR version) noexcept override { return Store(version_, version); }

private:
    // Gives 0 for an object that was not registered, which is why 0 cannot serve as an id.
    int32_t idOf(IUnknown* object) const {
        const auto found = ids_.find(TryQuery<IUnknown>(object).get());
        return found == ids_.end() ? 0 : found->second;
    }

    XmlOptions options_;
    Bstr version_;
    int32_t lastId_ = 0;
    std::map<int32_t, ComPtr<IUnknown>> objects_;
    std::map<IUnknown*, int32_t> ids_;
};

class XmlSerializer final : public ComObject<IXmlSerializer, IXmlSerializerOptions, ISupportErrorInfo> {
public:
    HRESULT COMCALL deserialize(BSTR xml, IUnknown** object) noexcept override {
        return Answer(object, [&] {
            const auto root = CreateObjectFromXml(BstrView(xml), nullptr, Make<DocumentContext>(options_).get());
            if (!root) RaiseComposedError(E_FAIL, u"The document describes no object.");
            return TryQuery<IUnknown>(root);
        });
    }
    HRESULT COMCALL serialize(IXmlSerializable* object, BSTR* xml) noexcept override {
        return Answer(xml, [&] { return SaveObjectToXml(object, Make<DocumentContext>(options_).get()); });
    }
    // Takes effect with the next document, as a context copies the options when it is made.
    HRESULT COMCALL setOptions(XmlOptions options) noexcept override { return Store(options_, options); }

private:
    XmlOptions options_ = XmlOptions::None;
};

}  // namespace

std::vector<ClassEntry> SerializerClasses() { return {Serve<XmlSerializer>(coclass::XmlSerializer)}; }

}  // namespace orvelline::engine
