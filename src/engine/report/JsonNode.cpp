#include "engine/report/JsonNode.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/report/ReportError.h"

namespace orvelline::engine {

void JsonNode::expectKeys(std::initializer_list<std::string_view> keys) const {
    if (!value_->is_object()) fail(u"an object is expected");
    for (auto member = value_->begin(); member != value_->end(); ++member) {
        if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) {
            fail(u"the key " + Quoted(FromUtf8(member.key())) + u" is unknown");
        }
    }
}

std::optional<JsonNode> JsonNode::find(const std::string& key) const {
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
            items.emplace_back(file_, item, list->key_ + "[" + std::to_string(items.size()) + "]");
        }
    }
    return items;
}

String JsonNode::text(const std::string& key, StringView fallback) const {
    const std::optional<JsonNode> member = find(key);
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
        if (const std::optional<double> days = ParseValue(text, type)) return *days;
    }
    fail(u"a " + FromUtf8(TypeName(type)) + u" is expected");
}

void JsonNode::fail(StringView reason) const { RaiseFileFault(file_, key_, reason); }

}  // namespace orvelline::engine
