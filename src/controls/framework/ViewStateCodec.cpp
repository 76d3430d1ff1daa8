/*
 * Turns a bag of state into text for a URL and back. Encoding serializes the bag, seals the
 * document, stores the result in an outer bag, then serializes and escapes that one; decoding
 * takes the same steps in reverse. Both use BagDocuments, which cuts a document's head when
 * writing and puts it back when reading.
 */
#include "controls/framework/ViewStateCodec.h"

#include <array>

#include "contracts/XmlPersistence.h"
#include "controls/framework/ViewStateSeal.h"
#include "support/ComCall.h"
#include "support/EventArgumentMap.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

constexpr StringView kSealedKey = u"Sealed";
constexpr StringView kTypeAttribute = u"xsi:type=\"SorvaneReports.PropertyBag\"";

// What a URL calls unsafe or reserved, the apostrophe, and the plus sign, which would come back as a space.
constexpr auto kEscaped = [] {
    std::array<bool, 128> escaped{};
    for (char16_t c : StringView(u" \"#%&'+/:;<=>?@[\\]^`{|}~")) escaped[c] = true;
    return escaped;
}();

String UrlEscape(StringView text) {
    String escaped;
    escaped.reserve(text.size() + text.size() / 4);
    for (char16_t c : text) {
        // The range is tested first because the table has only 128 entries. Characters beyond
        // ASCII pass unchanged, while an ampersand becomes %26.
        if (c < kEscaped.size() && kEscaped[c]) {
            escaped.append(u"%").append(ToHex(c, 2));
        } else {
            escaped.push_back(c);
        }
    }
    return escaped;
}

// Writes and reads a bag's document without the head, which is the same in all of them.
class BagDocuments {
public:
    BagDocuments() {
        // A serializer without this interface is used with its default options.
        if (const auto options = TryQuery<IXmlSerializerOptions>(serializer_)) {
            Call(options, &IXmlSerializerOptions::setOptions, XmlOptions::OmitCurrentVersion);
        }
    }

    String write(const Bag& bag) const {
        const Bstr document = Get(serializer_, &IXmlSerializer::serialize, Query<IXmlSerializable>(bag.get()));
        // The text kept starts at the type attribute. If the attribute is not found, the document
        // stays whole.
        const size_t type = document.view().find(kTypeAttribute);
        return String(document.view().substr(type == StringView::npos ? 0 : type));
    }

    Bag read(String text) const {
        // A shortened document starts with the attribute instead of a bracket, which is how it is
        // told from a whole one.
        if (!text.starts_with(u'<')) text.insert(0, kPropertyBagDocumentHead);
        return Query<IPropertyBag>(Get(serializer_, &IXmlSerializer::deserialize, text));
    }

private:
    ComPtr<IXmlSerializer> serializer_ = Create(coclass::XmlSerializer);
};

}  // namespace

String EncodeViewState(const Bag& state) {
    const BagDocuments documents;
    const Bag outer = Bag::New();
    outer.putString(kSealedKey, SealViewState(documents.write(state)));
    return UrlEscape(documents.write(outer));
}

Bag DecodeViewState(StringView text) {
    if (text.empty()) return {};
    const BagDocuments documents;
    const Bag outer = documents.read(UrlDecode(text));
    // Any count other than one is treated as damage, without trying to unseal anything.
    std::optional<String> state = outer.count() == 1 ? UnsealViewState(outer.getString(kSealedKey)) : std::nullopt;
    if (!state) RaiseComposedError(E_FAIL, u"The view state is damaged, or was made under another key.");
    // The inner document is parsed only after unsealing has succeeded, so altered text is never
    // read as state.
    return documents.read(std::move(*state));
}

}  // namespace orvelline
