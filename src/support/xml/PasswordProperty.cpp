#include "support/xml/PasswordProperty.h"

#include "support/xml/ObjectElements.h"
#include "support/xml/PropertyElements.h"
#include "support/xml/Scrambler.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {

namespace {

// A password that the code page cannot hold is kept as the UTF-8 signature and its UTF-8 bytes. The code page gives
// every other password its bytes, as documents have always held them, unless they begin with the signature themselves.
constexpr std::string_view kUtf8Signature = "\xEF\xBB\xBF";

std::string PasswordBytes(StringView password) {
    std::optional<std::string> bytes = ToSystemCodePage(password);
    if (bytes && !bytes->starts_with(kUtf8Signature)) return std::move(*bytes);
    return std::string(kUtf8Signature) + ToUtf8(password);
}

// Code-page bytes that begin with the signature and are UTF-8 after it cannot be told from UTF-8; we never write them.
String PasswordFromBytes(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Signature) && IsValidUtf8(bytes.substr(kUtf8Signature.size()))) {
        return FromUtf8(bytes.substr(kUtf8Signature.size()));
    }
    return FromSystemCodePage(bytes);
}

}  // namespace

void WritePasswordProperty(const XmlElement& element, std::optional<StringView> password) {
    element.setAttribute(xml_vocabulary::kPasswordAlgorithmAttribute, xml_vocabulary::kPasswordAlgorithm);
    if (password && password->empty()) return;
    element.appendText(FromSystemCodePage(ScramblePasswordText(PasswordBytes(password.value_or(u"")))));
}

std::optional<String> ReadPasswordProperty(const XmlElement& element) {
    const std::optional<String> text = element.leadingText();
    if (!text || text->empty()) return std::nullopt;
    // Scrambled bytes that were never packed stand in the text as characters of the code page.
    const std::string bytes = UnscramblePasswordText(ToSystemCodePage(*text).value_or(ToUtf8(*text)));
    return PasswordFromBytes(std::string_view(bytes).substr(0, bytes.find('\0')));
}

void WriteNamedPassword(const XmlElement& parent, StringView name, std::optional<StringView> password,
                        ISerializationContext* context) {
    if (password.value_or(u"").empty() && OmitEmptyValues(context)) return;
    WriteChildElement(parent, name, [&](const XmlElement& child) { WritePasswordProperty(child, password); });
}

std::optional<String> ReadNamedPassword(const XmlElement& parent, StringView name) {
    const XmlElement child = FindChildElement(parent, name);
    return child ? ReadPasswordProperty(child) : std::nullopt;
}

}  // namespace orvelline
