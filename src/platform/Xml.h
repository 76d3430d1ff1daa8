// XML documents, as far as persisting objects needs them. Failures throw a _com_error.
//
// Attributes keep the order in which they were set, "xmlns" is an attribute like any other, a run of text is one node,
// blank text is kept, and nothing is indented.
#pragma once

#include <optional>

#include "platform/ComPtr.h"
#include "platform/Text.h"

namespace orvelline {

// The most levels of elements that a parsed document may have.
inline constexpr int kMaxXmlDepth = 256;

// A handle to an element, which keeps its document alive. A handle to no element is false, and has no other use.
class XmlElement {
public:
    XmlElement() = default;

    // An element travels between servers as a COM object. Any other object gives no element.
    static XmlElement FromNode(IUnknown* node);
    ComPtr<IUnknown> node() const;

    explicit operator bool() const { return static_cast<bool>(object_); }

    // With its prefix.
    String name() const;
    std::optional<String> attribute(StringView name) const;
    void setAttribute(StringView name, StringView value) const;

    // These two pass over whatever is no element.
    XmlElement firstChild() const;
    XmlElement nextSibling() const;
    XmlElement appendChild(StringView name) const;
    void removeChild(const XmlElement& child) const;

    // The first child, if that is a text node.
    std::optional<String> leadingText() const;
    // The first child of that kind, wherever it stands.
    std::optional<String> firstText() const;
    std::optional<String> firstCData() const;
    void appendText(StringView text) const;
    void appendCData(StringView text) const;

private:
    friend class XmlDocument;

    XmlElement(ComPtr<IUnknown> object, void* place) : object_(std::move(object)), place_(place) {}

    // The element itself where the parser's nodes are COM objects; otherwise its document, and its place in that.
    ComPtr<IUnknown> object_;
    void* place_ = nullptr;
};

struct XmlParseError {
    HRESULT code = E_FAIL;
    String url;
    int32_t line = 0;
    int32_t linePosition = 0;
    String reason;
};

class XmlDocument {
public:
    // An empty document.
    XmlDocument();

    // Replaces the content. A DOCTYPE is an error, and so are more than kMaxXmlDepth levels (with the code E_FAIL).
    [[nodiscard]] std::optional<XmlParseError> load(StringView xml);
    String xml() const;

    // No element while the document is empty.
    XmlElement root() const;
    // For an empty document.
    XmlElement createRoot(StringView name);
    // Puts <?xml version="1.0" encoding="UTF-8"?> ahead of the root.
    void addDeclaration();

private:
    ComPtr<IUnknown> object_;
};

}  // namespace orvelline
