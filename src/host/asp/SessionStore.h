// The sessions of a server, found by the random key in a visitor's cookie.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "host/asp/Session.h"

namespace orvelline::host {

class SessionStore {
public:
    using Clock = std::chrono::steady_clock;

    // When it holds `capacity` sessions, or their values hold more than `mostBytes` in all, the sessions that would
    // expire first make room.
    SessionStore(size_t capacity, size_t mostBytes, std::function<Clock::time_point()> now = Clock::now)
        : capacity_(capacity), mostBytes_(mostBytes), now_(std::move(now)) {}

    // Runs a page with the key's session, which no other page has meanwhile. An unknown key gets a new session, and
    // if the page makes use of that, the answer is its key: a visitor never chooses one.
    std::optional<std::string> visit(const std::string& key, const std::function<void(Session&)>& page);

private:
    struct Entry {
        ~Entry() { session->clear(); }

        std::mutex turn;
        ComPtr<Session> session = Make<Session>();
        Clock::time_point expiry;
        size_t bytes = 0;  // as its session held them when it was last stored
    };

    std::shared_ptr<Entry> find(const std::string& key);
    void update(const std::string& key, const std::shared_ptr<Entry>& entry);
    void remove(std::string key);

    size_t capacity_;
    size_t mostBytes_;
    size_t held_ = 0;
    std::function<Clock::time_point()> now_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    std::set<std::pair<Clock::time_point, std::string>> expiries_;
};

}  // namespace orvelline::host
