// A value in a report file that knows where it stands, so that every fault names its key.
#pragma once

#include <initializer_list>
#include <memory>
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

// The tree of a report file. The library would need memory to free a tree, and end the process without it; this one
// takes it apart first, which needs none, so a lack of memory fails the request and nothing more.
class JsonDocument {
public:
    // The file's name must outlive the document.
    JsonDocument(StringView file, std::string_view text);
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    JsonNode root() const { return {file_, *tree_}; }

private:
    StringView file_;
    std::unique_ptr<nlohmann::json> tree_;
};

}  // namespace orvelline::engine
