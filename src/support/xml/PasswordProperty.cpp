#include "support/xml/PasswordProperty.h"

#include "support/xml/ObjectElements.h"
#include "support/xml/PropertyElements.h"
#include "support/xml/Scrambler.h"
#include "support/xml/Vocabulary.h"

namespace orvelline {

namespace {

// A password is kept in the system's code page, as documents have always held it, but one that the code page cannot
// hold in UTF-8, which keeps every character.
std::string PasswordBytes(StringView password) { return ToSystemCodePage(password).value_or(ToUtf8(password)); }

// So a password in the code page reads back as it was, unless its bytes are UTF-8 for a character that the code page
// lacks, which only a password kept in UTF-8 gives.
String PasswordFromBytes(std::string_view bytes) {
    if (IsValidUtf8(bytes)) {
        String password = FromUtf8(bytes);
        if (!ToSystemCodePage(password)) return password;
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
    const std::string bytes = UnscramblePasswordText(PasswordBytes(*text));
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
