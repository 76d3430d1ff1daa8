#include "host/Page.h"

#include "host/Automate.h"
#include "host/ScriptEngine.h"
#include "host/ServerObject.h"
#include "platform/Dispatch.h"
#include "support/Boundary.h"
#include "support/StringHelpers.h"

namespace orvelline::host {
namespace {

constexpr char kProgram[] = DUK_HIDDEN_SYMBOL("program");
constexpr char kThrowLine[] = DUK_HIDDEN_SYMBOL("throwLine");
constexpr char kFunction[] = DUK_HIDDEN_SYMBOL("Function");  // The constructor, whatever the page makes of its name

duk_ret_t WriteText(duk_context* context) {
    duk_get_global_string(context, kProgram);
    const auto& program = *static_cast<const PageProgram*>(duk_get_pointer(context, -1));
    ScriptEngine::Of(context).response().append(program.texts.at(duk_require_uint(context, 0)));
    return 0;
}

int LineNumberOfTop(duk_context* context) {
    duk_get_prop_string(context, -1, "lineNumber");
    const int line = duk_get_int(context, -1);
    duk_pop(context);
    return line;
}

// Sees every throw. A script may throw any value, and only errors know their line.
duk_ret_t NoteThrowLine(duk_context* context) {
    int line = 0;
    for (duk_int_t level = -1; line == 0; --level) {
        duk_inspect_callstack_entry(context, level);
        if (duk_is_undefined(context, -1)) break;
        line = LineNumberOfTop(context);
        duk_pop(context);
    }
    duk_push_int(context, line);
    duk_put_global_string(context, kThrowLine);
    duk_set_top(context, 1);
    return 1;
}

// Code that the page makes as it runs is translated as the page's own is, before eval or Function compiles it.
void TranslateMadeCode(duk_context* context, duk_idx_t index) {
    duk_size_t size = 0;
    const char* code = duk_to_lstring(context, index, &size);
    try {
        const std::string translated = TranslateCode({code, size});
        duk_push_lstring(context, translated.data(), translated.size());
    } catch (const PageError& error) {
        duk_error(context, DUK_ERR_SYNTAX_ERROR, "%s", error.message.c_str());
    }
    duk_replace(context, index);
}

duk_ret_t TranslateEval(duk_context* context) {
    TranslateMadeCode(context, 0);
    return 1;
}

// Function, called or constructed, with its body translated: the last argument, when there is one. It is written in C
// so that making a request's engine ready compiles no script, which every request would pay for.
duk_ret_t MakeFunction(duk_context* context) {
    const duk_idx_t count = duk_get_top(context);
    if (count > 0) TranslateMadeCode(context, count - 1);
    duk_get_global_string(context, kFunction);
    duk_insert(context, 0);
    duk_new(context, count);
    return 1;
}

void Prepare(duk_context* context, const PageProgram& program) {
    duk_push_pointer(context, const_cast<PageProgram*>(&program));
    duk_put_global_string(context, kProgram);
    duk_push_c_function(context, WriteText, 1);
    duk_put_global_string(context, "$text");
    duk_push_c_function(context, TranslateEval, 1);
    duk_put_global_string(context, "$code");
    duk_get_global_string(context, "Function");
    duk_put_global_string(context, kFunction);
    duk_push_c_function(context, MakeFunction, DUK_VARARGS);
    duk_put_global_string(context, "$Function");
    duk_get_global_string(context, "Duktape");
    duk_push_c_function(context, NoteThrowLine, 1);
    duk_put_prop_string(context, -2, "errThrow");
    duk_pop(context);
}

std::string DescribeThrown(duk_context* context) {
    String code;
    if (duk_is_error(context, -1)) {
        if (duk_get_prop_string(context, -1, "number")) {
            code = u" (0x" + ToHex(duk_get_int(context, -1), 8) + u")";
        }
        duk_pop(context);
    }
    duk_safe_to_string(context, -1);
    return ToUtf8(ScriptText(context, -1) + code);
}

}  // namespace

Page::Page(std::string_view source) : program_(TranslatePage(source)) {
    const ComPtr<Response> unused = Make<Response>();
    const ScriptEngine engine(*unused);
    duk_context* const context = engine.context();
    duk_push_string(context, "page");
    if (duk_pcompile_lstring_filename(context, 0, program_.code.data(), program_.code.size()) != 0) {
        const int line = program_.pageLineOf(LineNumberOfTop(context));
        const std::string message = DescribeThrown(context);
        // The compiler's own line counts the translation, not the page.
        throw PageError{line, message.substr(0, message.rfind(" (line "))};
    }
    duk_dump_function(context);
    duk_size_t size = 0;
    const auto* bytes = static_cast<const char*>(duk_get_buffer(context, -1, &size));
    bytecode_.assign(bytes, size);
}

void Page::run(IRequest& request, Response& response, ISessionObject& session) const {
    ScriptEngine engine(response);
    engine.setGlobal("Request", &request);
    engine.setGlobal("Response", &response);
    engine.setGlobal("Session", &session);
    engine.setGlobal("Server", Make<Server>());

    duk_context* const context = engine.context();
    Prepare(context, program_);
    bytecode_.copy(static_cast<char*>(duk_push_fixed_buffer(context, bytecode_.size())), bytecode_.size());
    duk_load_function(context);
    if (duk_pcall(context, 0) == DUK_EXEC_SUCCESS || response.ended()) return;

    duk_get_global_string(context, kThrowLine);
    const int line = program_.pageLineOf(duk_get_int(context, -1));
    duk_pop(context);
    throw PageError{line, DescribeThrown(context)};
}

}  // namespace orvelline::host
