/*
 * Wraps pugixml trees as reference-counted documents and elements. An XmlDocument holds a
 * DocumentObject; the elements it hands out carry the same object_ beside the address of their
 * node, which keeps the tree alive for them. New text has to pass Parse before it replaces a tree,
 * and Require turns a failed change into an exception. Text goes into pugixml as UTF-8 and is
 * converted back on the way out.
 */
#include "platform/Xml.h"

#include <algorithm>
#include <new>

#include <pugixml.hpp>

#include "platform/ComError.h"
#include "platform/ComObject.h"

namespace orvelline {
namespace {

// The code that Windows gives for a syntax error, so that a damaged text fails alike on both systems.
constexpr HRESULT kMalformedXml = MakeResult(0xC00CE502);

// A DOCTYPE and text outside the root are parsed only to be refused. Line ends stay as they are.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata | pugi::parse_doctype | pugi::parse_fragment;

struct DocumentObject final : ComObject<> {
    pugi::xml_document tree;
};

// Lets an element travel as an IUnknown; XmlElement::FromNode takes it out again.
struct ElementObject final : ComObject<> {
    explicit ElementObject(XmlElement element) : element(std::move(element)) {}

    XmlElement element;
};

struct TextSink final : pugi::xml_writer {
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

struct DepthCheck final : pugi::xml_tree_walker {
    // traverse gives the root element depth 0, so kMaxXmlDepth levels of elements pass. Text nodes
    // do not count.
    bool for_each(pugi::xml_node& node) override { return node.type() != pugi::node_element || depth() < kMaxXmlDepth; }
};

pugi::xml_document& TreeOf(const ComPtr<IUnknown>& document) {
    // The cast is unchecked: document must be an object_ that began in the XmlDocument
    // constructor.
    return static_cast<DocumentObject*>(NativeCore(document.get()))->tree;
}

pugi::xml_node NodeAt(void* place) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(place)); }

// The parser's only reason to refuse a change is a lack of memory.
template <class Outcome>
Outcome Require(Outcome outcome) {
    if (!outcome) throw std::bad_alloc();
    return outcome;
}

pugi::xml_node FirstOfType(pugi::xml_node from, pugi::xml_node_type type) {
    while (from && from.type() != type) from = from.next_sibling();
    return from;
}

std::optional<String> ValueOf(pugi::xml_node node) {
    return node ? std::optional(FromUtf8(node.value())) : std::nullopt;
}

void AppendValue(pugi::xml_node parent, pugi::xml_node_type type, StringView text) {
    Require(Require(parent.append_child(type)).set_value(ToUtf8(text).c_str()));
}

XmlParseError ErrorAt(std::string_view bytes, ptrdiff_t offset, std::string_view reason, HRESULT code = kMalformedXml) {
    const std::string_view before = bytes.substr(0, static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
    const String lastLine = FromUtf8(before.substr(before.rfind('\n') + 1));
    return {code, String(), static_cast<int32_t>(std::count(before.begin(), before.end(), '\n') + 1),
            static_cast<int32_t>(lastLine.size() + 1), FromUtf8(reason)};
}

std::optional<XmlParseError> Parse(pugi::xml_document& tree, std::string_view bytes) {
    // pugixml hands out values as C strings, which a NUL would cut short.
    if (const size_t nul = bytes.find('\0'); nul != bytes.npos) {
        return ErrorAt(bytes, static_cast<ptrdiff_t>(nul), "Invalid character");
    }
    // load_buffer parses a copy of its own, so the tree does not depend on bytes after the call.
    // Naming the encoding rules out a guess at it.
    const pugi::xml_parse_result result =
        tree.load_buffer(bytes.data(), bytes.size(), kParseOptions, pugi::encoding_utf8);
    // Lack of memory says nothing about the text, so it is thrown and not returned as a parse
    // error.
    Require(result.status != pugi::status_out_of_memory);
    if (!result) return ErrorAt(bytes, result.offset, result.description());

    const pugi::xml_node root = tree.document_element();
    // Comments, processing instructions and a declaration are not in the tree, as their flags are
    // missing from kParseOptions. Beside the root, white space passes, while a DOCTYPE, other
    // text, CDATA or a second element is refused.
    for (const pugi::xml_node node : tree.children()) {
        if (node.type() == pugi::node_doctype) return ErrorAt(bytes, node.offset_debug(), "A DOCTYPE is not allowed");
        const bool blank = node.type() == pugi::node_pcdata &&
                           std::string_view(node.value()).find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (node != root && !blank) return ErrorAt(bytes, node.offset_debug(), "Content outside the root element");
    }
    if (!root) return ErrorAt(bytes, 0, "No root element");
    if (DepthCheck check; !tree.traverse(check)) return ErrorAt(bytes, 0, "Elements are nested too deeply", E_FAIL);
    return std::nullopt;
}

}  // namespace

XmlElement XmlElement::FromNode(IUnknown* node) {
    const ElementObject* object = Native<ElementObject>(node);
    return object ? object->element : XmlElement();
}

// Makes a new object on each call, so the pointers from two calls for one element differ.
ComPtr<IUnknown> XmlElement::node() const { return Make<ElementObject>(*this)->unknown(); }

String XmlElement::name() const { return FromUtf8(NodeAt(place_).name()); }

std::optional<String> XmlElement::attribute(StringView name) const {
    const pugi::xml_attribute found = NodeAt(place_).attribute(ToUtf8(name).c_str());
    return found ? std::optional(FromUtf8(found.value())) : std::nullopt;
}

void XmlElement::setAttribute(StringView name, StringView value) const {
    const std::string key = ToUtf8(name);
    // An existing attribute is reused, since append_attribute would add a second one of the same
    // name.
    pugi::xml_attribute target = NodeAt(place_).attribute(key.c_str());
    if (!target) target = Require(NodeAt(place_).append_attribute(key.c_str()));
    Require(target.set_value(ToUtf8(value).c_str()));
}

XmlElement XmlElement::firstChild() const {
    const pugi::xml_node found = FirstOfType(NodeAt(place_).first_child(), pugi::node_element);
    return found ? XmlElement(object_, found.internal_object()) : XmlElement();
}

XmlElement XmlElement::nextSibling() const {
    const pugi::xml_node found = FirstOfType(NodeAt(place_).next_sibling(), pugi::node_element);
    return found ? XmlElement(object_, found.internal_object()) : XmlElement();
}

XmlElement XmlElement::appendChild(StringView name) const {
    return {object_, Require(NodeAt(place_).append_child(ToUtf8(name).c_str())).internal_object()};
}

// pugixml frees the child with everything below it, so handles into that part must not be used
// afterwards.
void XmlElement::removeChild(const XmlElement& child) const { NodeAt(place_).remove_child(NodeAt(child.place_)); }

std::optional<String> XmlElement::leadingText() const {
    const pugi::xml_node first = NodeAt(place_).first_child();
    // Only the very first node counts: with a child element before the text this gives nothing,
    // while firstText still finds the text.
    return first.type() == pugi::node_pcdata ? ValueOf(first) : std::nullopt;
}

std::optional<String> XmlElement::firstText() const {
    return ValueOf(FirstOfType(NodeAt(place_).first_child(), pugi::node_pcdata));
}

std::optional<String> XmlElement::firstCData() const {
    return ValueOf(FirstOfType(NodeAt(place_).first_child(), pugi::node_cdata));
}

void XmlElement::appendText(StringView text) const { AppendValue(NodeAt(place_), pugi::node_pcdata, text); }

void XmlElement::appendCData(StringView text) const { AppendValue(NodeAt(place_), pugi::node_cdata, text); }

XmlDocument::XmlDocument() : object_(Make<DocumentObject>()->unknown()) {}

std::optional<XmlParseError> XmlDocument::load(StringView xml) {
    // Handles to the old content keep the old tree.
    XmlDocument parsed;
    // The text is parsed into a fresh document, so an error leaves this one unchanged.
    std::optional<XmlParseError> error = Parse(TreeOf(parsed.object_), ToUtf8(xml));
    if (!error) *this = std::move(parsed);
    return error;
}

String XmlDocument::xml() const {
    TextSink sink;
    // format_no_declaration stops pugixml from adding a declaration of its own; one made by
    // addDeclaration is still written.
    TreeOf(object_).save(sink, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return FromUtf8(sink.text);
}

XmlElement XmlDocument::root() const {
    const pugi::xml_node found = TreeOf(object_).document_element();
    return found ? XmlElement(object_, found.internal_object()) : XmlElement();
}

XmlElement XmlDocument::createRoot(StringView name) {
    // The document node stands in as the parent element. An existing root is not replaced, and
    // root() goes on giving the first.
    return XmlElement(object_, TreeOf(object_).internal_object()).appendChild(name);
}

void XmlDocument::addDeclaration() {
    // Placed in front of the other nodes, so the call may also come after createRoot.
    pugi::xml_node declaration = Require(TreeOf(object_).prepend_child(pugi::node_declaration));
    Require(declaration.append_attribute("version").set_value("1.0"));
    Require(declaration.append_attribute("encoding").set_value("UTF-8"));
}

}  // namespace orvelline
