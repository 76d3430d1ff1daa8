#include "support/xml/PasswordProperty.h"

#include "support/xml/ObjectElements.h"
#include "support/xml/PropertyElements.h"
#include "support/xml/Scrambler.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {

void WritePasswordProperty(const XmlElement& element, std::optional<StringView> password) {
    element.setAttribute(xml_vocabulary::kPasswordAlgorithmAttribute, xml_vocabulary::kPasswordAlgorithm);
    if (password && password->empty()) return;
    element.appendText(FromUtf8(ScramblePasswordText(ToUtf8(password.value_or(u"")))));
}

std::optional<String> ReadPasswordProperty(const XmlElement& element) {
    const std::optional<String> text = element.leadingText();
    if (!text || text->empty()) return std::nullopt;
    const std::string bytes = UnscramblePasswordText(ToUtf8(*text));
    return FromUtf8(bytes.substr(0, bytes.find('\0')));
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
