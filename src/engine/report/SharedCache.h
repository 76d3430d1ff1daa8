// Immutable values shared between threads, within a budget of bytes. Each value is made once, however many threads ask
// for it, and making one holds up nobody who wants another.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace orvelline::engine {

template <class T>
class SharedCache {
public:
    // The least recently used values go first. The newest always stays, or one too large would be made for every use.
    explicit SharedCache(size_t budget) : budget_(budget) {}

    // A value of another version is replaced. `make` returns a T, whose bytes() count against the budget; when it
    // throws, nothing is kept.
    template <class Make>
    std::shared_ptr<const T> get(const std::string& key, const std::string& version, Make make) {
        const std::shared_ptr<Entry> entry = enter(key, version);
        const std::lock_guard making(entry->making);
        if (!entry->value) {
            try {
                entry->value = std::make_shared<const T>(make());
            } catch (...) {
                const std::lock_guard lock(mutex_);
                if (entry->listed) remove(*entry);
                throw;
            }
            charge(*entry);
        }
        return entry->value;
    }

    void forget(const std::string& key) {
        const std::lock_guard lock(mutex_);
        if (const auto found = byKey_.find(key); found != byKey_.end()) remove(**found->second);
    }

private:
    struct Entry {
        std::string key;
        std::string version;
        size_t bytes = 0;
        bool listed = true;
        std::mutex making;  // guards the value; the cache's own mutex guards the rest
        std::shared_ptr<const T> value;
    };
    using Entries = std::list<std::shared_ptr<Entry>>;

    std::shared_ptr<Entry> enter(const std::string& key, const std::string& version) {
        const std::lock_guard lock(mutex_);
        if (const auto found = byKey_.find(key); found != byKey_.end()) {
            if ((*found->second)->version == version) {
                byUse_.splice(byUse_.begin(), byUse_, found->second);
                return byUse_.front();
            }
            remove(**found->second);
        }
        Entries fresh{std::make_shared<Entry>()};
        fresh.front()->key = key;
        fresh.front()->version = version;
        byKey_.emplace(fresh.front()->key, fresh.begin());
        byUse_.splice(byUse_.begin(), fresh);
        return byUse_.front();
    }

    void charge(Entry& entry) {
        const std::lock_guard lock(mutex_);
        if (!entry.listed) return;
        entry.bytes = sizeof(Entry) + entry.key.size() + entry.value->bytes();
        bytes_ += entry.bytes;
        byUse_.splice(byUse_.begin(), byUse_, byKey_.at(entry.key));
        while (bytes_ > budget_ && byUse_.size() > 1) remove(*byUse_.back());
    }

    void remove(Entry& entry) {
        entry.listed = false;
        bytes_ -= entry.bytes;
        byUse_.erase(byKey_.extract(entry.key).mapped());
    }

    const size_t budget_;
    std::mutex mutex_;
    Entries byUse_;
    std::unordered_map<std::string_view, typename Entries::iterator> byKey_;
    size_t bytes_ = 0;
};

}  // namespace orvelline::engine
