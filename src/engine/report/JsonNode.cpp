/*
 * Parses a report file into a JSON tree and reads typed values from it, turning a mismatch into a
 * fault that names the file and the place. A JsonDocument owns the tree; nodes point into it and
 * extend the key path as find() and items() go down, so it must outlive them. Lookups pass through
 * find() and conversions through value(), and their faults end in fail().
 */
#include "engine/report/JsonNode.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/report/ReportError.h"

namespace orvelline::engine {
namespace {

// Deep enough for any report, and shallow enough that the tree can be taken apart on the stack.
constexpr size_t kDeepestNesting = 64;

// The library's own reader, which refuses a deeper tree.
class TreeReader : public nlohmann::detail::json_sax_dom_parser<nlohmann::json> {
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // The count rises before the check, so the 65th open level is refused, and returning false
    // stops the parser. Lists and objects share the count.
    bool start_object(size_t size) { return deeper() && json_sax_dom_parser::start_object(size); }
    bool start_array(size_t size) { return deeper() && json_sax_dom_parser::start_array(size); }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

private:
    bool deeper() { return ++depth_ <= kDeepestNesting; }

    size_t depth_ = 0;
};

// Leaves every list and object empty, from the leaves up, so that freeing them takes no memory.
void TakeApart(nlohmann::json& value) noexcept {
    if (!value.is_structured()) return;
    for (nlohmann::json& item : value) TakeApart(item);
    // The items are already empty here, so the library has nothing left to gather. The recursion
    // stays within the depth that TreeReader admits.
    value.clear();
}

void Read(StringView file, std::string_view text, nlohmann::json& tree) {
    try {
        TreeReader reader(tree);
        // Syntax errors throw, so a plain false comes only from the depth check.
        if (!nlohmann::json::sax_parse(text, &reader)) RaiseFileFault(file, {}, u"the values are nested too deeply");
    } catch (const nlohmann::json::parse_error& error) {
        const std::string_view read = text.substr(0, error.byte > 0 ? error.byte - 1 : 0);
        const std::string_view message = error.what();  // the library's code and the place, a colon, the reason
        RaiseFileFault(file, "line " + std::to_string(std::count(read.begin(), read.end(), '\n') + 1),
                       FromUtf8(message.substr(message.find(": ") + 2, 200)));
    } catch (const nlohmann::json::out_of_range&) {
        RaiseFileFault(file, {}, u"a number is too large");
    }
}

}  // namespace

JsonDocument::JsonDocument(StringView file, std::string_view text)
    : file_(file), tree_(std::make_unique<nlohmann::json>()) {
    try {
        Read(file, text, *tree_);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the half-built tree is taken apart
        // here.
        TakeApart(*tree_);
        throw;
    }
}

JsonDocument::~JsonDocument() { TakeApart(*tree_); }

void JsonNode::expectKeys(std::initializer_list<std::string_view> keys) const {
    if (!value_->is_object()) fail(u"an object is expected");
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) {
            fail(u"the key " + Quoted(FromUtf8(member.key())) + u" is unknown");
        }
    }
}

std::optional<JsonNode> JsonNode::find(const std::string& key) const {
    // On a value that is no object the library's find gives end(), so the key counts as absent.
    const auto member = value_->find(key);
    if (member == value_->end()) return std::nullopt;
    return JsonNode(file_, *member, key_.empty() ? key : key_ + "." + key);
}

JsonNode JsonNode::operator[](const std::string& key) const {
    std::optional<JsonNode> member = find(key);
    if (!member) fail(u"the key " + Quoted(FromUtf8(key)) + u" is missing");
    return std::move(*member);
}

std::vector<JsonNode> JsonNode::items(const std::string& key) const {
    std::vector<JsonNode> items;
    if (const std::optional<JsonNode> list = find(key)) {
        if (!list->value_->is_array()) list->fail(u"a list is expected");
        for (const nlohmann::json& item : *list->value_) {
            // The size before the insertion is the item's index, so paths read like fields[2].
            items.emplace_back(file_, item, list->key_ + "[" + std::to_string(items.size()) + "]");
        }
    }
    return items;
}

String JsonNode::text(const std::string& key, StringView fallback) const {
    const std::optional<JsonNode> member = find(key);
    // The fallback is for an absent key; a value of the wrong type still fails.
    return member ? member->text() : String(fallback);
}

bool JsonNode::flag(const std::string& key) const {
    const std::optional<JsonNode> member = find(key);
    return member && member->value(FieldType::Boolean) == Value(1.0);
}

String JsonNode::text() const { return FromUtf8(std::get<std::string>(value(FieldType::Text))); }

String JsonNode::name() const {
    String name = text();
    if (name.empty()) fail(u"the name is empty");
    return name;
}

Value JsonNode::value(FieldType type) const {
    if (IsNumeric(type)) {
        if (value_->is_number()) return value_->get<double>();
    } else if (type == FieldType::Boolean) {
        if (value_->is_boolean()) return value_->get<bool>() ? 1.0 : 0.0;
    } else if (value_->is_string()) {
        const auto& text = value_->get_ref<const std::string&>();
        if (type == FieldType::Text) return text;
        // Text that does not parse falls through to the failure below, like a mismatch of kinds.
        if (const std::optional<double> days = ParseValue(text, type)) return *days;
    }
    fail(u"a " + FromUtf8(TypeName(type)) + u" is expected");
}

void JsonNode::fail(StringView reason) const { RaiseFileFault(file_, key_, reason); }

}  // namespace orvelline::engine
