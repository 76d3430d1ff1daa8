/*
 * Checks pages of markup and gives the faults as text, where an empty string means that none was
 * found. PageFaults picks the check by the kind that MarkupKind works out from the client's
 * headers and the content type. WML goes through a real XML parser after some scans of the raw
 * text, while both kinds of HTML are only scanned, since they need not be well-formed XML. The
 * scans for forbidden characters and for attributes are shared. The last functions pull the
 * queries out of a page's links, unescaped, ready to be sent as the next request.
 */
#include "harness/DeviceMarkup.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

#include "controls/device/SorvaneReportDeviceInfo.h"
#include "harness/Exchange.h"
#include "platform/Xml.h"
#include "support/ComCall.h"

namespace orvelline::test {
namespace {

// ElementFaults looks names up as written, and XML is case-sensitive, so <P> counts as unknown.
// The compact HTML set is compared with names that StartTags has lowered.
const std::set<std::string> kWmlElements = {
    "wml",      "head",  "template", "access", "meta",   "card",   "do",       "onevent", "postfield",
    "go",       "prev",  "refresh",  "noop",   "setvar", "select", "optgroup", "option",  "input",
    "fieldset", "timer", "img",      "anchor", "a",      "table",  "tr",       "td",      "em",
    "strong",   "b",     "i",        "u",      "big",    "small",  "p",        "br",      "pre",
};

const std::set<std::string> kCompactHtmlElements = {
    "html", "head",   "title",      "meta", "base", "body", "a",    "b",     "br",     "hr",     "img",      "p",
    "div",  "center", "blockquote", "dl",   "dt",   "dd",   "ol",   "ul",    "li",     "menu",   "dir",      "pre",
    "h1",   "h2",     "h3",         "h4",   "h5",   "h6",   "form", "input", "select", "option", "textarea", "font",
};

// From 0x20 up, the surrogates, U+FFFE, U+FFFF and what lies beyond U+10FFFF are out. Below it
// only tab, carriage return and line feed are in: 0x09 passes and 0x1F does not.
bool IsXmlCharacter(uint32_t code) {
    return code >= 0x20 ? (code < 0xD800 || code > 0xDFFF) && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF
                        : code == '\t' || code == '\r' || code == '\n';
}

// What XML 1.0 forbids, raw or as a character reference, and what no markup should carry.
std::string ForbiddenCharacterFault(const std::string& page) {
    // Stops at the first fault, so a page gets at most one from here.
    for (size_t at = 0; at < page.size(); ++at) {
        const auto byte = [&](size_t offset) { return static_cast<unsigned char>(page[at + offset]); };
        if (byte(0) < 0x20 && !IsXmlCharacter(byte(0))) return "a control character ";
        // U+FFFE, U+FFFF and the surrogates in UTF-8.
        if (at + 2 < page.size() &&
            ((byte(0) == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE) || (byte(0) == 0xED && byte(1) >= 0xA0))) {
            // U+FFFE is EF BF BE and U+D800 is ED A0 80, and both are caught; their neighbours
            // U+FFFD (EF BF BD) and U+D7FF (ED 9F BF) pass.
            return "the character " + page.substr(at, 3) + " ";
        }
        if (page.compare(at, 2, "&#") == 0) {
            const bool isHex = at + 2 < page.size() && (page[at + 2] == 'x' || page[at + 2] == 'X');
            // strtoul stops at the semicolon: "&#x1F;" is read from its fourth character in base
            // 16 as 31, a fault, and "&#9;" as 9, which is allowed. A reference without digits
            // reads as 0, a fault too.
            const uint32_t code = std::strtoul(page.c_str() + at + (isHex ? 3 : 2), nullptr, isHex ? 16 : 10);
            if (!IsXmlCharacter(code)) return "the reference to " + std::to_string(code) + " ";
        }
    }
    return {};
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':' || c == '_'; }

struct Tag {
    std::string name;
    std::vector<std::string> attributes;
};

// The start tags, with the names of their attributes, in lower case. Text cannot hold a "<" of its own.
std::vector<Tag> StartTags(const std::string& page) {
    std::vector<Tag> tags;
    for (size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        size_t end = at + 1;
        while (end < page.size() && IsNameCharacter(page[end])) ++end;
        // A letter must follow the "<", which leaves out end tags, the XML declaration, the
        // document type and comments.
        if (end == at + 1 || !std::isalpha(static_cast<unsigned char>(page[at + 1]))) continue;
        Tag& tag = tags.emplace_back(Tag{.name = Lower(page.substr(at + 1, end - at - 1))});
        while (end < page.size() && page[end] != '>') {
            if (!IsNameCharacter(page[end])) {
                ++end;
                continue;
            }
            const size_t name = end;
            while (end < page.size() && IsNameCharacter(page[end])) ++end;
            tag.attributes.push_back(Lower(page.substr(name, end - name)));
            if (end < page.size() && page[end] == '=') {
                const char quote = page[++end];
                // Jumps over the value, so that a ">" or a word inside quotes is not taken for the
                // end of the tag or an attribute: <a href="x>y" title=z> gives href and title. An
                // attribute without "=" is recorded all the same.
                end = quote == '"' || quote == '\'' ? page.find(quote, end + 1) + 1 : page.find_first_of(" >", end);
            }
        }
    }
    return tags;
}

// An event attribute of HTML's, or a style: WML's four events run no script.
std::string AttributeFaults(const std::vector<Tag>& tags) {
    std::string faults;
    for (const Tag& tag : tags) {
        for (const std::string& name : tag.attributes) {
            const bool isWmlEvent =
                name == "onpick" || name == "onenterforward" || name == "onenterbackward" || name == "ontimer";
            if ((name.starts_with("on") && !isWmlEvent) || name == "style") {
                faults += "the attribute " + name + " of <" + tag.name + "> ";
            }
        }
    }
    return faults;
}

std::string ElementFaults(const XmlElement& element) {
    const std::string name = ToUtf8(element.name());
    // An unknown element is reported without a look at its children; below a known one, faults are
    // gathered in document order.
    if (!kWmlElements.contains(name)) return "the element <" + name + "> ";
    std::string faults;
    for (XmlElement child = element.firstChild(); child; child = child.nextSibling()) faults += ElementFaults(child);
    return faults;
}

std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
                                                            {"&quot;", "\""}, {"&#39;", "'"}, {"$$", "$"}};
    // One pass from left to right. Each replacement is a single character and ++at steps past it,
    // so nothing is unescaped twice: "&amp;lt;" becomes "&lt;" and "$$$$" becomes "$$".
    for (size_t at = 0; (at = text.find_first_of("&$", at)) != std::string::npos; ++at) {
        for (const auto& [escaped, plain] : entities) {
            if (text.compare(at, std::strlen(escaped), escaped) == 0) {
                text.replace(at, std::strlen(escaped), plain);
                break;
            }
        }
    }
    return text;
}

}  // namespace

std::string WmlFaults(const std::string& page) {
    if (!page.starts_with("<?xml")) return "no XML declaration first";
    std::string faults = ForbiddenCharacterFault(page) + AttributeFaults(StartTags(page));
    // In WML "$" starts a variable and "$$" stands for the sign itself. Steps of two keep pairs
    // together: "$$$" is one pair and then a lone "$".
    for (size_t at = page.find('$'); at != std::string::npos; at = page.find('$', at + 2)) {
        if (page.compare(at, 2, "$$") != 0) faults += "a lone $ ";
    }

    // Parsers of this kind take no document type, and the deck's names only the public one. The text reaches the parser
    // decoded, where the declaration's encoding could only mislead it.
    std::string document = page.substr(page.find("?>") + 2);
    if (const size_t type = document.find("<!DOCTYPE wml PUBLIC "); type != std::string::npos) {
        document.erase(type, document.find('>', type) + 1 - type);
    }
    XmlDocument xml;
    // Without a tree there are no elements to check, so this returns at once, with the faults of
    // the raw scans in front.
    if (const auto error = xml.load(FromUtf8(document))) {
        return faults + "not well-formed: " + ToUtf8(error->reason) + " at line " + std::to_string(error->line);
    }
    if (ToUtf8(xml.root().name()) != "wml") faults += "a root other than <wml> ";
    return faults + ElementFaults(xml.root());
}

std::string CompactHtmlFaults(const std::string& page) {
    const std::vector<Tag> tags = StartTags(page);
    std::string faults = ForbiddenCharacterFault(page) + AttributeFaults(tags);
    // Looks at the whole page, not just at addresses, so the word in plain text is a fault as
    // well.
    if (Lower(page).find("javascript:") != std::string::npos) faults += "a script address ";
    for (const Tag& tag : tags) {
        if (!kCompactHtmlElements.contains(tag.name)) faults += "the element <" + tag.name + "> ";
    }
    return faults;
}

std::string HtmlFaults(const std::string& page) {
    std::string faults = ForbiddenCharacterFault(page);
    const std::string lower = Lower(page);
    for (const std::string element : {"script", "style"}) {
        size_t opened = 0;
        size_t closed = 0;
        // The start is sought without its ">", since attributes may follow. Only the totals are
        // compared, not the order of the tags.
        for (size_t at = 0; (at = lower.find("<" + element, at)) != std::string::npos; ++at) ++opened;
        for (size_t at = 0; (at = lower.find("</" + element + ">", at)) != std::string::npos; ++at) ++closed;
        if (opened != closed) faults += "an unclosed <" + element + "> ";
    }
    if (page.find("srExceptionText") != std::string::npos) faults += "the error page ";
    return faults;
}

std::string MarkupKind(const std::string& userAgent, const std::string& accept, const std::string& contentType) {
    const auto device = Make<SorvaneReportDeviceInfo>();
    // The device description reads the same headers as the controls' clients send, from a request
    // that lives until the end of this statement.
    device->initDeviceInfo(*Exchange({.userAgent = userAgent, .accept = accept}).request());
    // Both conditions are needed: a device that reads compact HTML may still be answered in
    // another content type, which is then the kind.
    const bool isCompact = Get(device, &IRenderDevice::get_IsCHTML) != VARIANT_FALSE;
    return isCompact && contentType == "text/html; charset=utf-8" ? "compact HTML" : contentType;
}

std::string PageFaults(const std::string& kind, const std::string& page) {
    if (kind == "text/vnd.wap.wml") return WmlFaults(page);
    if (kind == "compact HTML") return CompactHtmlFaults(page);
    // Kinds are compared whole, so "text/html" without this charset falls through and is a fault
    // in itself.
    if (kind == "text/html; charset=utf-8" || kind == "text/srsmarttag") return HtmlFaults(page);
    return "the content type " + kind;
}

namespace {

// Only links with href as their first attribute match.
constexpr std::string_view kLinkStart = "<a href=\"";

std::string QueryOf(const std::string& page, size_t start, size_t end) {
    const std::string address = Unescape(page.substr(start + kLinkStart.size(), end - start - kLinkStart.size()));
    // For an address without "?", find gives npos, and npos + 1 is 0, so the whole address is
    // returned.
    return address.substr(address.find('?') + 1);
}

}  // namespace

std::string PhoneLinkQuery(const std::string& page, const std::string& text) {
    // Finds the first link with exactly this text, as escaped in the page, then goes back to the
    // nearest link start. The href must also be the last attribute, since its closing quote and
    // the ">" are sought together.
    const size_t end = page.find("\">" + text + "</a>");
    const size_t start = page.rfind(kLinkStart, end);
    if (end == std::string::npos || start == std::string::npos) return {};
    return QueryOf(page, start, end);
}

std::vector<std::string> PhoneLinkQueries(const std::string& page) {
    std::vector<std::string> queries;
    for (size_t start = page.find(kLinkStart); start != std::string::npos; start = page.find(kLinkStart, start + 1)) {
        queries.push_back(QueryOf(page, start, page.find('"', start + kLinkStart.size())));
    }
    return queries;
}

}  // namespace orvelline::test
