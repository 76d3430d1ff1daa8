// A property whose text is scrambled. Null and empty passwords both read back as no password.
#pragma once

#include "contracts/XmlPersistence.h"
#include "platform/Xml.h"

namespace orvelline {

void WritePasswordProperty(const XmlElement& element, std::optional<StringView> password);
std::optional<String> ReadPasswordProperty(const XmlElement& element);

void WriteNamedPassword(const XmlElement& parent, StringView name, std::optional<StringView> password,
                        ISerializationContext* context);
std::optional<String> ReadNamedPassword(const XmlElement& parent, StringView name);

}  // namespace orvelline
