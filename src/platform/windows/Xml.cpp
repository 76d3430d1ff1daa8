/*
 * Wraps MSXML documents and elements in handles that load, read, change and write XML. Text on its
 * way in passes Screen, which refuses or rewrites it, and then the parser of a fresh document,
 * which replaces the old one only on success. Text on its way out comes from Writer, which walks
 * the tree. The handles keep plain IUnknown pointers that ElementOf and DocumentOf cast back, so
 * the pointer put into a handle must already be of that interface. Failed DOM calls go to Require,
 * while refused text is returned as an XmlParseError.
 */
#include "platform/Xml.h"

#include <algorithm>

#include "platform/windows/Msxml.h"

namespace orvelline {
namespace {

using namespace windows;
using Node = ComPtr<IXMLDOMNode>;

constexpr HRESULT kMalformedXml = MakeResult(0xC00CE502);

// A handle holds the very interface that it uses, as one of our IUnknowns.
IUnknown* Held(IXMLDOMNode* node) { return reinterpret_cast<IUnknown*>(node); }
// The cast is unchecked: `held` must be non-null and must have been stored as an IXMLDOMElement
// pointer, which FromNode gets from QueryInterface and createElement returns directly.
IXMLDOMElement& ElementOf(const ComPtr<IUnknown>& held) { return *reinterpret_cast<IXMLDOMElement*>(held.get()); }
IXMLDOMDocument& DocumentOf(const ComPtr<IUnknown>& held) { return *reinterpret_cast<IXMLDOMDocument*>(held.get()); }

template <class Object, class Class, class Part>
ComPtr<Part> Read(Object& object, ::HRESULT (COMCALL Class::*getter)(Part**)) {
    ComPtr<Part> part;
    Require((object.*getter)(part.put()));
    return part;
}

String NameOf(IXMLDOMNode& node) {
    Bstr name;
    Require(node.get_nodeName(Receive(name)));
    return name.str();
}

DOMNodeType TypeOf(IXMLDOMNode& node) {
    DOMNodeType type = NODE_INVALID;
    Require(node.get_nodeType(&type));
    return type;
}

// Nothing for a null node, but an empty string for a node whose value is no text, so callers can
// tell a missing node from an empty one. Writer dereferences the result unasked because its nodes
// are never null.
std::optional<String> ValueOf(const Node& node) {
    if (!node) return std::nullopt;
    Variant value;
    Require(node->get_nodeValue(Receive(value)));
    return value.type() == VT_BSTR ? value.toString() : String();
}

// MSXML answers a missing child or sibling with a null pointer and not with a failure, and the
// loops here end on that null.
Node FirstChild(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_firstChild); }
Node NextSibling(IXMLDOMNode& node) { return Read(node, &IXMLDOMNode::get_nextSibling); }

// `from` itself is a candidate, so callers pass a first child or the sibling after their own node.
// Null when the row ends without a match.
Node FirstOfType(Node from, DOMNodeType type) {
    while (from && TypeOf(*from) != type) from = NextSibling(*from);
    return from;
}

// Makes a node with one of the document's create methods, and puts it last into `parent`.
template <class Made>
ComPtr<Made> Append(IXMLDOMDocument& document, IXMLDOMNode& parent,
                    ::HRESULT (COMCALL IXMLDOMDocument::*create)(::BSTR, Made**), StringView text) {
    ComPtr<Made> made;
    Require((document.*create)(ToSdk(Bstr(text)), made.put()));
    // appendChild also hands back the node that it added; the temporary Node receives that
    // reference and releases it at the end of the statement.
    Require(parent.appendChild(made.get(), Node().put()));
    return made;
}

template <class Made>
ComPtr<Made> Append(IXMLDOMElement& parent, ::HRESULT (COMCALL IXMLDOMDocument::*create)(::BSTR, Made**),
                    StringView text) {
    // The new node is made by the document that it goes into. A document has no owner document
    // itself, which is why createRoot passes it to the other overload.
    return Append(*Read(parent, &IXMLDOMNode::get_ownerDocument), parent, create, text);
}

// The text comes from here and not from the document's own `xml`, because the generations of MSXML differ in how they
// indent and where they declare namespaces, and servers that share view state must agree.
class Writer {
public:
    String text;

    // Recurses with writeElement as deep as the tree goes. Comments and processing instructions
    // other than the XML declaration are left out, and the declaration is written from
    // kDeclaration, whatever the node itself says.
    void writeChildren(IXMLDOMNode& parent) {
        for (Node child = FirstChild(parent); child; child = NextSibling(*child)) {
            switch (TypeOf(*child)) {
                case NODE_ELEMENT: writeElement(*child); break;
                case NODE_TEXT: writeEscaped(*ValueOf(child), false); break;
                case NODE_CDATA_SECTION: writeCData(*ValueOf(child)); break;
                case NODE_PROCESSING_INSTRUCTION:
                    if (NameOf(*child) == u"xml") text += u"<?xml " + String(kDeclaration) + u"?>";
                    break;
                default: break;
            }
        }
    }

    static constexpr StringView kDeclaration = uR"(version="1.0" encoding="UTF-8")";

private:
    void writeElement(IXMLDOMNode& element) {
        const String name = NameOf(element);
        text += u'<' + name;
        // The map is fetched once, before the loop, because nextNode advances a position that the
        // map keeps.
        const auto attributes = Read(element, &IXMLDOMNode::get_attributes);
        while (const Node attribute = Read(*attributes, &IXMLDOMNamedNodeMap::nextNode)) {
            text += u' ' + NameOf(*attribute) + u"=\"";
            writeEscaped(*ValueOf(attribute), true);
            text += u'"';
        }
        // An element without children has one form: `<a></a>` and `<a/>` both come out as `<a/>`.
        if (!FirstChild(element)) {
            text += u"/>";
            return;
        }
        text += u'>';
        writeChildren(element);
        text += u"</" + name + u'>';
    }

    void writeEscaped(StringView value, bool inAttribute) {
        for (const char16_t c : value) {
            if (c == u'&') {
                text += u"&amp;";
            } else if (c == u'<') {
                text += u"&lt;";
            } else if (c == (inAttribute ? u'"' : u'>')) {
                // Only the quote that would end the value matters in an attribute. In a text it is
                // '>', so that "]]>" cannot appear there.
                text += inAttribute ? u"&quot;" : u"&gt;";
            } else if (c < u' ' && (inAttribute || !IsWhitespace(c))) {
                // A parser turns a raw tab or line feed in an attribute into a space, so there
                // they become references, a tab "&#9;". In a text white space stays as it is.
                text += u"&#" + ToString(c) + u';';
            } else {
                text += c;
            }
        }
    }

    void writeCData(String value) {
        // A section cannot contain its own end mark, so it is split between "]]" and ">": "a]]>b"
        // becomes `<![CDATA[a]]]]><![CDATA[>b]]>`. The step of 14 is the two brackets plus the 12
        // characters inserted, which lands on the '>'.
        for (size_t at = 0; (at = value.find(u"]]>", at)) != String::npos; at += 14) {
            value.insert(at + 2, u"]]><![CDATA[");
        }
        text += u"<![CDATA[" + value + u"]]>";
    }
};

XmlParseError ErrorAfter(StringView before, HRESULT code, StringView reason) {
    return {code, String(), static_cast<int32_t>(std::count(before.begin(), before.end(), u'\n') + 1),
            static_cast<int32_t>(before.size() - before.rfind(u'\n')), String(reason)};
}

// Just past the markup that opens at `at`.
size_t EndOfMarkup(StringView xml, size_t at) {
    constexpr std::pair<StringView, StringView> kBrackets[] = {
        {u"<!--", u"-->"}, {u"<![CDATA[", u"]]>"}, {u"<?", u"?>"}};
    auto past = [&](StringView end, size_t from) {
        const size_t found = xml.find(end, from);
        return found == StringView::npos ? xml.size() : found + end.size();
    };
    // These come first because quotes and '>' mean nothing inside them: `<!-- a > b -->` ends at
    // its own mark, not at the first '>'.
    for (const auto& [open, close] : kBrackets) {
        if (xml.substr(at).starts_with(open)) return past(close, at + open.size());
    }
    while (at < xml.size() && xml[at] != u'>') {
        // Jumps over a quoted value, so the '>' within `<a b=">">` does not end the tag. Without a
        // closing quote the markup runs to the end of the text.
        at = xml[at] == u'"' || xml[at] == u'\'' ? past(xml.substr(at, 1), at + 1) : at + 1;
    }
    return std::min(at + 1, xml.size());
}

// Refuses a DOCTYPE and deep nesting before the parser can suffer from them. A carriage return in a text becomes a
// reference, which the parser leaves alone.
std::optional<XmlParseError> Screen(StringView xml, String& screened) {
    if (const size_t nul = xml.find(u'\0'); nul != StringView::npos) {
        return ErrorAfter(xml.substr(0, nul), kMalformedXml, u"Invalid character");
    }
    int depth = 0;
    for (size_t at = 0; at < xml.size();) {
        // Markup is one token and anything else goes character by character. A token is never
        // empty, so the loop always advances.
        const StringView token = xml.substr(at, xml[at] == u'<' ? EndOfMarkup(xml, at) - at : 1);
        if (token.starts_with(u"</")) {
            --depth;
        } else if (token.starts_with(u"<!") && !token.starts_with(u"<!--") && !token.starts_with(u"<![CDATA[")) {
            // Comments and CDATA sections are whole tokens, so a "<!DOCTYPE" quoted inside one is
            // not refused.
            return ErrorAfter(xml.substr(0, at), kMalformedXml, u"A DOCTYPE is not allowed");
        } else if (token.size() > 1 && token[1] != u'!' && token[1] != u'?') {
            // Tested before the element is counted, so even an empty element is refused once
            // kMaxXmlDepth elements are open.
            if (depth == kMaxXmlDepth) return ErrorAfter({}, E_FAIL, u"Elements are nested too deeply");
            if (!token.ends_with(u"/>")) ++depth;
        }
        // The parser would normalize a raw carriage return to a line feed. Outside the root
        // element a reference is not allowed, hence the test of the depth.
        screened += token == u"\r" && depth > 0 ? u"&#13;" : token;
        at += token.size();
    }
    return std::nullopt;
}

XmlParseError ErrorOf(IXMLDOMDocument& document) {
    const auto error = Read(document, &IXMLDOMDocument::get_parseError);
    LONG code = 0, line = 0, position = 0;
    Bstr url, reason;
    error->get_errorCode(&code);
    error->get_url(Receive(url));
    error->get_line(&line);
    error->get_linepos(&position);
    error->get_reason(Receive(reason));
    // The result always carries a failure code, even where the parser reports none.
    return {Failed(code) ? static_cast<HRESULT>(code) : kMalformedXml, url.str(), line, position, reason.str()};
}

}  // namespace

// A null node gives an empty handle, and so does a node that is no element, because a failed
// QueryInterface leaves the pointer null.
XmlElement XmlElement::FromNode(IUnknown* node) {
    ComPtr<IUnknown> element;
    if (node) node->QueryInterface(kDomElementId, element.putVoid());
    return {std::move(element), nullptr};
}

ComPtr<IUnknown> XmlElement::node() const { return object_; }

String XmlElement::name() const { return NameOf(ElementOf(object_)); }

std::optional<String> XmlElement::attribute(StringView name) const {
    // By its name as written, which not every implementation of getAttribute finds when it has a prefix.
    const auto attributes = Read(ElementOf(object_), &IXMLDOMNode::get_attributes);
    while (const Node attribute = Read(*attributes, &IXMLDOMNamedNodeMap::nextNode)) {
        // An attribute with an empty value gives an empty string; only an absent one gives
        // nothing.
        if (NameOf(*attribute) == name) return ValueOf(attribute);
    }
    return std::nullopt;
}

void XmlElement::setAttribute(StringView name, StringView value) const {
    Require(ElementOf(object_).setAttribute(ToSdk(Bstr(name)), ToSdk(Variant(value))));
}

XmlElement XmlElement::firstChild() const {
    return FromNode(Held(FirstOfType(FirstChild(ElementOf(object_)), NODE_ELEMENT).get()));
}

XmlElement XmlElement::nextSibling() const {
    return FromNode(Held(FirstOfType(NextSibling(ElementOf(object_)), NODE_ELEMENT).get()));
}

XmlElement XmlElement::appendChild(StringView name) const {
    return {Held(Append(ElementOf(object_), &IXMLDOMDocument::createElement, name).get()), nullptr};
}

void XmlElement::removeChild(const XmlElement& child) const {
    Require(ElementOf(object_).removeChild(&ElementOf(child.object_), Node().put()));
}

// Looks at the very first child only: for `<a><b/>x</a>` this gives nothing, while firstText gives
// "x".
std::optional<String> XmlElement::leadingText() const {
    const Node first = FirstChild(ElementOf(object_));
    return first && TypeOf(*first) == NODE_TEXT ? ValueOf(first) : std::nullopt;
}

std::optional<String> XmlElement::firstText() const {
    return ValueOf(FirstOfType(FirstChild(ElementOf(object_)), NODE_TEXT));
}

std::optional<String> XmlElement::firstCData() const {
    return ValueOf(FirstOfType(FirstChild(ElementOf(object_)), NODE_CDATA_SECTION));
}

void XmlElement::appendText(StringView text) const {
    Append(ElementOf(object_), &IXMLDOMDocument::createTextNode, text);
}

void XmlElement::appendCData(StringView text) const {
    Append(ElementOf(object_), &IXMLDOMDocument::createCDATASection, text);
}

XmlDocument::XmlDocument() : object_(Held(CreateDomDocument().get())) {}

std::optional<XmlParseError> XmlDocument::load(StringView xml) {
    String screened;
    if (std::optional<XmlParseError> error = Screen(xml, screened)) return error;
    // Handles to the old content keep the old document.
    XmlDocument parsed;
    VARIANT_BOOL loaded = VARIANT_FALSE;
    // `loaded` starts as false, so a call that fails outright also ends in ErrorOf. Up to the move
    // below, this document is unchanged.
    DocumentOf(parsed.object_).loadXML(ToSdk(Bstr(screened)), &loaded);
    if (!loaded) return ErrorOf(DocumentOf(parsed.object_));
    *this = std::move(parsed);
    return std::nullopt;
}

String XmlDocument::xml() const {
    Writer writer;
    writer.writeChildren(DocumentOf(object_));
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(writer.text);
}

XmlElement XmlDocument::root() const {
    return {Held(Read(DocumentOf(object_), &IXMLDOMDocument::get_documentElement).get()), nullptr};
}

XmlElement XmlDocument::createRoot(StringView name) {
    return {Held(Append(DocumentOf(object_), DocumentOf(object_), &IXMLDOMDocument::createElement, name).get()),
            nullptr};
}

void XmlDocument::addDeclaration() {
    IXMLDOMDocument& document = DocumentOf(object_);
    ComPtr<IXMLDOMProcessingInstruction> declaration;
    Require(document.createProcessingInstruction(ToSdk(Bstr(u"xml")), ToSdk(Bstr(Writer::kDeclaration)),
                                                 declaration.put()));
    const Node first = FirstChild(document);
    // A declaration must precede everything else. In an empty document the empty Variant names no
    // node to insert before, and the declaration is simply appended.
    Require(
        document.insertBefore(declaration.get(), ToSdk(first ? Variant(Held(first.get())) : Variant()), Node().put()));
}

}  // namespace orvelline
