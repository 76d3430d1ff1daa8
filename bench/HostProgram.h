// The host program itself, as ./run starts it, on folders of its own; and a browser that keeps its connection open.
#pragma once

#include <httplib.h>
#include <sys/types.h>

#include "platform/Text.h"

namespace orvelline {

class HostProgram {
public:
    // This build's, or that of another build whose figures are wanted: ORVELLINE_BENCH_HOST names its program.
    static const char* Path();

    HostProgram(const String& pages, const String& reports);
    HostProgram(const HostProgram&) = delete;
    ~HostProgram();

    // "http://127.0.0.1:PORT"
    const std::string& origin() const { return origin_; }
    // On a connection of its own, as each request of a new visitor comes.
    void get(const std::string& path) const;
    double residentBytes() const;
    // The minor page faults that the program has taken so far: memory that it touched afresh.
    double minorFaults() const;

private:
    pid_t pid_ = 0;
    std::string origin_;
};

// One connection that stays open, and one session.
class Browser {
public:
    explicit Browser(const std::string& origin);

    std::string post(const std::string& path, const std::string& form);

private:
    httplib::Client client_;
    httplib::Headers headers_;
};

}  // namespace orvelline
