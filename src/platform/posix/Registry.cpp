/*
 * Keeps string values in the memory of the process, found by key and name without regard to case.
 * A writer publishes a new list and then raises version_; a reader compares that number with the
 * one its thread saw last and fetches the list under the lock if they differ.
 */
#include "platform/Registry.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace orvelline {
namespace {

struct Value {
    String key, name, text;

    bool isAt(StringView otherKey, StringView otherName) const {
        return EqualsIgnoreCase(name, otherName) && EqualsIgnoreCase(key, otherKey);
    }
};

// A write replaces the whole list. Each thread keeps the list that it saw last, so that readers share no lock.
class Store {
public:
    // The reference holds until the same thread calls values() again after a write.
    const std::vector<Value>& values() {
        thread_local std::shared_ptr<const std::vector<Value>> seen;
        // version_ starts at 1, so the first call of a thread fetches the list and seen is not
        // null at the return.
        thread_local uint64_t seenVersion = 0;
        if (seenVersion != version_) {
            std::lock_guard lock(mutex_);
            seen = values_;
            seenVersion = version_;
        }
        return *seen;
    }

    void write(StringView key, StringView name, std::optional<StringView> text) {
        std::lock_guard lock(mutex_);
        std::vector<Value> changed = *values_;
        // Removing first keeps at most one entry for a key and name; without a text, the removal
        // is all that happens.
        std::erase_if(changed, [&](const Value& value) { return value.isAt(key, name); });
        if (text) changed.push_back({String(key), String(name), String(*text)});
        values_ = std::make_shared<std::vector<Value>>(std::move(changed));
        ++version_;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<const std::vector<Value>> values_ = std::make_shared<std::vector<Value>>();
    std::atomic<uint64_t> version_ = 1;
};

Store& TheStore() {
    static Store store;
    return store;
}

}  // namespace

std::optional<String> ReadRegistryString(StringView key, StringView name) {
    for (const Value& value : TheStore().values()) {
        if (value.isAt(key, name)) return value.text;
    }
    return std::nullopt;
}

std::optional<uint32_t> ReadRegistryNumber(StringView key, StringView name) {
    return ParseUnsigned(ReadRegistryString(key, name).value_or(u""));
}

void WriteRegistryString(StringView key, StringView name, std::optional<StringView> text) {
    TheStore().write(key, name, text);
}

}  // namespace orvelline
