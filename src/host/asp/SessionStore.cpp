/*
 * Gives a page the session that belongs to a visitor's key and keeps it afterwards only if it is
 * worth keeping. A visit finds the entry, waits for its turn, runs the page and stores the entry
 * again with a fresh expiry. The entries and their expiry order are two views of the same set, so
 * both change together under one mutex. That mutex is free while a page runs, so a slow page
 * delays only requests with its own key.
 */
#include "host/asp/SessionStore.h"

#include "platform/Crypto.h"
#include "support/StringHelpers.h"

namespace orvelline::host {
namespace {

std::string NewKey() {
    std::array<uint8_t, 20> random;
    FillRandom(random);
    std::string key;
    for (const uint8_t byte : random) key += ToUtf8(ToHex(byte, 2));
    return key;
}

}  // namespace

std::optional<std::string> SessionStore::visit(const std::string& key, const std::function<void(Session&)>& page) {
    if (const std::shared_ptr<Entry> entry = find(key)) {
        const std::lock_guard turn(entry->turn);
        // The request before this one may have abandoned it.
        if (entry->session->worthKeeping()) {
            page(*entry->session);
            update(key, entry);
            return std::nullopt;
        }
    }

    // Unused sessions are not kept, so a flood of requests without a cookie pushes nobody out.
    const auto entry = std::make_shared<Entry>();
    page(*entry->session);
    if (!entry->session->worthKeeping()) return std::nullopt;
    const std::string newKey = NewKey();
    update(newKey, entry);
    return newKey;
}

std::shared_ptr<SessionStore::Entry> SessionStore::find(const std::string& key) {
    const std::lock_guard lock(mutex_);
    while (!expiries_.empty() && expiries_.begin()->first <= now_()) remove(expiries_.begin()->second);
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second;
}

void SessionStore::update(const std::string& key, const std::shared_ptr<Entry>& entry) {
    const std::lock_guard lock(mutex_);
    // Taking the old entry out first drops its former expiry and byte count, so the session is not
    // counted twice.
    remove(key);
    if (!entry->session->worthKeeping()) return;
    // Remembered here because pages change the session later, and remove must subtract exactly
    // what was added.
    entry->bytes = entry->session->bytes();
    while (!entries_.empty() && (entries_.size() >= capacity_ || held_ + entry->bytes > mostBytes_)) {
        remove(expiries_.begin()->second);
    }
    entry->expiry = now_() + entry->session->timeout();
    entries_.emplace(key, entry);
    expiries_.emplace(entry->expiry, key);
    held_ += entry->bytes;
}

// The key is taken by value: callers pass the string inside expiries_, which the erase below
// destroys.
void SessionStore::remove(std::string key) {
    if (const auto removed = entries_.extract(key)) {
        held_ -= removed.mapped()->bytes;
        expiries_.erase({removed.mapped()->expiry, std::move(key)});
    }
}

}  // namespace orvelline::host
