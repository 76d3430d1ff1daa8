// A value in a report file that knows where it stands, so that every fault names its key.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/report/Value.h"

namespace orvelline::engine {

class JsonNode {
public:
    // The file's name and the value must outlive the node, and all nodes taken from it.
    JsonNode(StringView file, const nlohmann::json& value, std::string key = {})
        : file_(file), value_(&value), key_(std::move(key)) {}

    // Refuses any other key: a misspelt "connections" must not open a report to everybody.
    void expectKeys(std::initializer_list<std::string_view> keys) const;

    std::optional<JsonNode> find(const std::string& key) const;
    JsonNode operator[](const std::string& key) const;

    // An absent key gives no items, the fallback, or false.
    std::vector<JsonNode> items(const std::string& key) const;
    String text(const std::string& key, StringView fallback) const;
    bool flag(const std::string& key) const;

    String text() const;
    String name() const;  // a text that is not empty
    Value value(FieldType type) const;

    [[noreturn]] void fail(StringView reason) const;

private:
    StringView file_;
    const nlohmann::json* value_;
    std::string key_;
};

}  // namespace orvelline::engine
