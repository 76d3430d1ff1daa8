// One script heap and its bridge to Automation. Scripts reach objects through IDispatch alone, and every object that
// they have seen is released with the engine.
#pragma once

#include <memory>
#include <vector>

#include <duktape.h>

#include "host/asp/Response.h"
#include "platform/Variant.h"

#ifndef DUK_USE_CPP_EXCEPTIONS
#error "Duktape must unwind by exceptions, or it would skip destructors"
#endif

namespace orvelline::host {

class ScriptEngine {
public:
    // Once the response has ended, every further call throws, so that no handler can carry on with the page.
    explicit ScriptEngine(Response& response);
    ScriptEngine(const ScriptEngine&) = delete;

    static ScriptEngine& Of(duk_context* context);

    duk_context* context() const { return heap_.get(); }
    Response& response() const { return response_; }
    void setGlobal(const char* name, const Variant& value);

    // Holds a value that scripts have no type for, and gives its number.
    uint32_t keep(const Variant& value);
    Variant kept(uint32_t number) const { return kept_.at(number); }

private:
    Response& response_;
    std::vector<Variant> kept_;
    std::unique_ptr<duk_context, decltype(&duk_destroy_heap)> heap_;  // Last: its finalizers may still use objects.
};

// Converts as a script's String() does.
String ScriptText(duk_context* context, duk_idx_t index);

}  // namespace orvelline::host
