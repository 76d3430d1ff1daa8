// A compiled page. Any number of threads may run it at once, each in a heap of its own, so nothing is left over from
// one request for the next.
#pragma once

#include "contracts/Asp.h"
#include "host/PageTranslator.h"
#include "host/asp/Response.h"

namespace orvelline::host {

class Page {
public:
    // Throws a PageError.
    explicit Page(std::string_view source);

    // Throws a PageError for what the script leaves uncaught. What it wrote before stays in the response.
    void run(IRequest& request, Response& response, ISessionObject& session) const;

private:
    PageProgram program_;
    std::string bytecode_;
};

}  // namespace orvelline::host
