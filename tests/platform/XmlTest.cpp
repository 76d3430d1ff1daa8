/*
 * Builds documents, writes them as text and loads them again, then checks which texts the parser
 * refuses. load returns an error or nothing, so a false result means success.
 */
#include <gtest/gtest.h>

#include "platform/Xml.h"

namespace orvelline {
namespace {

// A depth of 2 gives <a><a></a></a>; 0 gives an empty string.
String Nested(int depth) {
    String xml;
    for (int i = 0; i < depth; ++i) xml = u"<a>" + xml + u"</a>";
    return xml;
}

TEST(Xml, KeepsAttributeOrderAndBlankTextAndHandsElementsOnAsObjects) {
    XmlDocument written;
    const XmlElement root = XmlElement::FromNode(written.createRoot(u"r").node().get());
    root.setAttribute(u"z", u"\"<&");
    root.setAttribute(u"a", u"1");
    root.appendChild(u"blank").appendText(u"  ");
    root.appendChild(u"text").appendText(u" a<&>\u20AC ");
    EXPECT_TRUE(written.xml().starts_with(u"<r z=\"&quot;&lt;&amp;\" a=\"1\">"));

    XmlDocument read;
    ASSERT_FALSE(read.load(written.xml()));
    // Blank text has to survive loading, since it is content here and not indentation.
    EXPECT_EQ(read.root().firstChild().leadingText(), u"  ");
    EXPECT_EQ(read.root().firstChild().nextSibling().leadingText(), u" a<&>\u20AC ");
    EXPECT_FALSE(XmlElement::FromNode(nullptr));
}

TEST(Xml, RefusesWhatIsMalformedOrDangerous) {
    // The greatest allowed depth still loads; one level more is among the refused texts below,
    // next to a DOCTYPE with an external entity.
    EXPECT_FALSE(XmlDocument().load(Nested(kMaxXmlDepth)));
    for (const String& xml : {String(), String(u"<a>"), String(u"<a/><b/>"), String(u"<a/>x"), Nested(kMaxXmlDepth + 1),
                              String(u"<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>")}) {
        const std::optional<XmlParseError> error = XmlDocument().load(xml);
        EXPECT_TRUE(error && Failed(error->code)) << ToUtf8(xml);
    }
}

}  // namespace
}  // namespace orvelline
