// The names and fixed values of the XML format.
#pragma once

#include "platform/Text.h"

namespace orvelline::xml_vocabulary {

inline constexpr StringView kTypeAttribute = u"xsi:type";
inline constexpr StringView kIdAttribute = u"id";
inline constexpr StringView kContentIdAttribute = u"content-id";
inline constexpr StringView kVersionAttribute = u"version";
// What every class writes, and what a document without any version has.
inline constexpr StringView kVersion = u"2";

inline constexpr StringView kVariantTypeAttribute = u"VariantType";
inline constexpr StringView kDateType = u"dateTime";

inline constexpr StringView kPasswordAlgorithmAttribute = u"EncrAlgo";
inline constexpr StringView kPasswordAlgorithm = u"ZE8-EncryptPasswordDB";

struct NamespaceDeclaration {
    StringView attribute;
    StringView name;
};

// On every root element, in this order. kPropertyBagDocumentHead spells them out.
inline constexpr NamespaceDeclaration kNamespaces[] = {
    {u"xmlns", u"urn:sorvane-reports:report"},
    {u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance"},
    {u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema"},
};

}  // namespace orvelline::xml_vocabulary
