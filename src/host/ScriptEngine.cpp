/*
 * Carries values and calls between a Duktape heap and Automation objects. PushValue turns a
 * Variant into a script value; an object or array becomes a proxy over a function whose hidden
 * properties hold a number in the engine's kept list and a DISPID. The proxy's traps and the
 * function itself read these back, convert script values with ReadValue and go through
 * InvokeMember. Entry wraps each of these functions, turning a _com_error into a script Error and
 * stopping the script once the response has ended. The constructor stores the traps and the engine
 * pointer that pushing an object relies on.
 */
#include "host/ScriptEngine.h"

#include <cmath>
#include <limits>

#include "host/Automate.h"
#include "platform/Calendar.h"
#include "support/Error.h"

namespace orvelline::host {
namespace {

// A script sees an object as a proxy around a function, because Session("k") calls the default member.
constexpr char kKept[] = DUK_HIDDEN_SYMBOL("kept");
constexpr char kMember[] = DUK_HIDDEN_SYMBOL("member");
constexpr char kArguments[] = DUK_HIDDEN_SYMBOL("arguments");
constexpr char kTraps[] = "traps";
// For a symbol, duk_get_string gives its internal bytes, so GetMember can compare a key with this
// text.
constexpr std::string_view kToPrimitive = DUK_WELLKNOWN_SYMBOL("Symbol.toPrimitive");

void PushValue(duk_context* context, const Variant& value);

// Duktape's strings hold each UTF-16 code unit by itself, in the bytes that UTF-8 would give it.
void PushText(duk_context* context, StringView text) {
    std::string bytes;
    bytes.reserve(text.size());
    const auto add = [&](int byte) { bytes += static_cast<char>(byte); };
    for (const char16_t unit : text) {
        if (unit < 0x80) {
            add(unit);
            continue;
        }
        if (unit < 0x800) {
            add(0xC0 | unit >> 6);
        } else {
            // 0x20AC becomes E2 82 AC. Half of a surrogate pair comes here too, unjoined: 0xD83D
            // becomes ED A0 BD.
            add(0xE0 | unit >> 12);
            add(0x80 | (unit >> 6 & 0x3F));
        }
        add(0x80 | (unit & 0x3F));
    }
    duk_push_lstring(context, bytes.data(), bytes.size());
}

// The callback of duk_decode_string in ScriptText. A lone surrogate is appended as it came, so
// text that PushText wrote reads back unchanged.
void AppendCodePoint(void* target, duk_codepoint_t code) {
    String& text = *static_cast<String*>(target);
    if (code > 0xFFFF) {
        // 0xD7C0 is 0xD800 less the 0x40 that 0x10000 >> 10 would add. U+1F600 gives 0xD7C0 + 0x7D
        // = 0xD83D, then 0xDC00 + 0x200 = 0xDE00.
        text += static_cast<char16_t>(0xD7C0 + (code >> 10));
        code = 0xDC00 + (code & 0x3FF);
    }
    text += static_cast<char16_t>(code);
}

int32_t PopInt(duk_context* context) {
    const int32_t number = duk_get_int(context, -1);
    duk_pop(context);
    return number;
}

// Duktape lets hidden keys bypass a proxy's traps, so this works on the proxy as on the function
// beneath it, and does not run GetMember.
int32_t HiddenInt(duk_context* context, duk_idx_t object, const char* key) {
    duk_get_prop_string(context, object, key);
    return PopInt(context);
}

// The Variant is a copy, so a call that keeps more values, and so regrows the list, cannot move it
// away from its user.
Variant KeptBy(duk_context* context, duk_idx_t object) {
    return ScriptEngine::Of(context).kept(HiddenInt(context, object, kKept));
}

// Makes the object on top of the stack stand for one member of a kept value.
void Bind(duk_context* context, uint32_t kept, DISPID member) {
    duk_push_uint(context, kept);
    duk_put_prop_string(context, -2, kKept);
    duk_push_int(context, member);
    duk_put_prop_string(context, -2, kMember);
}

// The index must count from the bottom of the stack: Date is pushed above the value, and -1 would
// then mean Date itself.
bool IsDate(duk_context* context, duk_idx_t index) {
    duk_get_global_string(context, "Date");
    const bool isDate = duk_instanceof(context, index, -1);
    duk_pop(context);
    return isDate;
}

// Reads the local clock, as PushDate writes it, so a date keeps its reading both ways. Scripts
// count months from 0: January is 0 here and 1 in the calendar. Milliseconds are dropped.
Variant ReadDate(duk_context* context, duk_idx_t index) {
    const auto part = [&](const char* getter) {
        duk_push_string(context, getter);
        duk_call_prop(context, index, 0);
        return PopInt(context);
    };
    const std::optional<DATE> date = ToOleDate({part("getFullYear"), part("getMonth") + 1, part("getDate"),
                                                part("getHours"), part("getMinutes"), part("getSeconds")});
    if (!date) throw _com_error(DISP_E_OVERFLOW);
    return Variant::Date(*date);
}

void PushDate(duk_context* context, DATE date) {
    const std::optional<CalendarTime> time = FromOleDate(date);
    if (!time) throw _com_error(DISP_E_OVERFLOW);
    duk_get_global_string(context, "Date");
    for (int part : {time->year, time->month - 1, time->day, time->hour, time->minute, time->second}) {
        duk_push_int(context, part);
    }
    duk_new(context, 6);
}

// 5.0 becomes a long; 5.5 and 2147483648 stay doubles. So do NaN, which equals nothing, and
// infinity, which is over the limit. The range is tested before the cast, which is undefined for a
// number that does not fit. By its absolute value -2147483648 stays a double too.
Variant ReadNumber(double number) {
    const bool isLong = std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int32_t>::max();
    return isLong ? Variant(static_cast<int32_t>(number)) : Variant(number);
}

Variant ReadValue(duk_context* context, duk_idx_t index) {
    index = duk_normalize_index(context, index);
    switch (duk_get_type(context, index)) {
        case DUK_TYPE_UNDEFINED: return {};
        case DUK_TYPE_NULL: return Variant::Null();
        case DUK_TYPE_BOOLEAN: return duk_get_boolean(context, index) != 0;
        case DUK_TYPE_NUMBER: return ReadNumber(duk_get_number(context, index));
        case DUK_TYPE_OBJECT:
            // Kept values come first, so an object that came from Automation goes back as itself.
            // A Date is looked for before the fallthrough, which would make text of it, as it does
            // of a script's own array: [1, 2] arrives as "1,2".
            if (duk_has_prop_string(context, index, kKept)) return KeptBy(context, index);
            if (IsDate(context, index)) return ReadDate(context, index);
            [[fallthrough]];
        default: return ScriptText(context, index);
    }
}

std::vector<Variant> ReadArguments(duk_context* context, duk_idx_t first, duk_idx_t end) {
    std::vector<Variant> arguments;
    for (duk_idx_t i = first; i < end; ++i) arguments.push_back(ReadValue(context, i));
    return arguments;
}

// Leaves an Error on the stack with the message under both names, "message" and "description". The
// number is the signed HRESULT, so DISP_E_BADPARAMCOUNT reads as -2147352562.
void PushError(duk_context* context, const _com_error& error) {
    const Bstr description = error.Description();
    duk_get_global_string(context, "Error");
    PushText(context, description.empty() ? error.ErrorMessage() : description.str());
    duk_new(context, 1);
    duk_get_prop_string(context, -1, "message");
    duk_put_prop_string(context, -2, "description");
    duk_push_int(context, error.Error());
    duk_put_prop_string(context, -2, "number");
}

// A function that scripts call. The body leaves its result on the stack.
template <void (*body)(duk_context*)>
duk_ret_t Entry(duk_context* context) {
    const Response& response = ScriptEngine::Of(context).response();
    try {
        if (!response.ended()) body(context);
        // Asked again, because the body may itself have ended the response. Its result is then
        // dropped and undefined is thrown in its place.
        if (!response.ended()) return 1;
        duk_push_undefined(context);
    } catch (const _com_error& error) {
        PushError(context, error);
    }
    // Both ways here leave the value to throw on top of the stack: undefined after an end, an
    // Error after a failure.
    return duk_throw(context);
}

void InvokeBound(duk_context* context, duk_idx_t bound, uint16_t flags, std::vector<Variant> arguments) {
    PushValue(context, InvokeMember(KeptBy(context, bound), HiddenInt(context, bound, kMember), flags, arguments));
}

// Both accessors of the "value" that an assignment to a call goes through. The setter has one argument.
void AccessPlace(duk_context* context) {
    std::vector<Variant> arguments = ReadArguments(context, 0, duk_get_top(context));
    // The getter is registered with no arguments and the setter with one, so an empty list means a
    // read.
    const uint16_t flags = arguments.empty() ? DISPATCH_PROPERTYGET : kAssign;
    duk_push_this(context);
    const duk_idx_t place = duk_get_top_index(context);
    duk_get_prop_string(context, place, kArguments);
    // Goes backwards and inserts at the front, which puts the stored arguments in order before the
    // new value: with a and b stored and v assigned, the list grows from v to b, v and then a, b,
    // v.
    for (auto i = static_cast<duk_uarridx_t>(duk_get_length(context, place + 1)); i-- > 0; duk_pop(context)) {
        duk_get_prop_index(context, place + 1, i);
        arguments.insert(arguments.begin(), ReadValue(context, -1));
    }
    InvokeBound(context, place, flags, std::move(arguments));
}

// Session("k", $assign) gives this object, and .value = 5 on it then assigns with "k" and 5. The
// arguments are copied into an array because the call's stack is gone by the time an accessor
// runs.
void PushPlace(duk_context* context, duk_idx_t bound, duk_idx_t argumentCount) {
    duk_push_object(context);
    Bind(context, HiddenInt(context, bound, kKept), HiddenInt(context, bound, kMember));
    duk_push_array(context);
    for (duk_idx_t i = 0; i < argumentCount; ++i) {
        duk_dup(context, i);
        duk_put_prop_index(context, -2, i);
    }
    duk_put_prop_string(context, -2, kArguments);
    duk_push_string(context, "value");
    duk_push_c_function(context, Entry<AccessPlace>, 0);
    duk_push_c_function(context, Entry<AccessPlace>, 1);
    // The object lies at -4, under the key, the getter and the setter. The call takes those three
    // off, which leaves the object as the result.
    duk_def_prop(context, -4, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER);
}

void CallBound(duk_context* context) {
    // Taken before the function is pushed, so it is both the number of arguments and the
    // function's index.
    const duk_idx_t count = duk_get_top(context);
    duk_push_current_function(context);
    // A pointer as the last argument marks the target of an assignment. Only its type is tested,
    // and it is left out of the arguments.
    if (count > 0 && duk_is_pointer(context, count - 1)) return PushPlace(context, count, count - 1);
    InvokeBound(context, count, DISPATCH_METHOD | DISPATCH_PROPERTYGET, ReadArguments(context, 0, count));
}

void PushCallable(duk_context* context, uint32_t kept, DISPID member) {
    duk_push_c_function(context, Entry<CallBound>, DUK_VARARGS);
    Bind(context, kept, member);
}

void ToPrimitive(duk_context* context) {
    duk_push_this(context);
    const Variant value = InvokeMember(KeptBy(context, -1), DISPID_VALUE, DISPATCH_PROPERTYGET, {});
    // A conversion to a primitive that yields an object is a TypeError in script, so a default
    // value that is an object goes on as text, as does an empty one.
    PushValue(context, value.empty() || value.object() ? Variant(value.toString()) : value);
}

// A method read as a value is called then and there, as the page cannot tell a method from a property, and one that
// needs arguments fails. The page must call it where it names it.
void PushMemberValue(duk_context* context, const Variant& object, DISPID member, const String& name) {
    try {
        PushValue(context, InvokeMember(object, member, DISPATCH_PROPERTYGET, {}));
    } catch (const _com_error& error) {
        if (error.Error() != DISP_E_BADPARAMCOUNT) throw;
        RaiseComposedError(DISP_E_BADPARAMCOUNT, u"Invalid number of parameters: call \"" + name +
                                                     u"\" where the page names it, as in object." + name +
                                                     u"(...) or object[name](...), not through a variable.");
    }
}

// The proxy's trap: target, key. The key of a call comes in an array.
void GetMember(duk_context* context) {
    const bool isCall = duk_is_array(context, 1);
    if (isCall) {
        duk_get_prop_index(context, 1, 0);
        // Puts the name in the array's place, so that the code below sees a plain key in either
        // case.
        duk_replace(context, 1);
    }
    const bool isSymbol = duk_is_symbol(context, 1);
    const String name = isSymbol ? String() : ScriptText(context, 1);
    // Answered before any lookup, so an object's own member is not reached under these two
    // spellings.
    if (isSymbol ? duk_get_string(context, 1) == kToPrimitive : name == u"toString" || name == u"valueOf") {
        duk_push_c_function(context, Entry<ToPrimitive>, 0);
    } else if (isCall) {
        // Calling an unknown member fails in RequireMember, while reading one gives undefined
        // below.
        PushCallable(context, HiddenInt(context, 0, kKept), RequireMember(KeptBy(context, 0), name));
    } else if (const Variant object = KeptBy(context, 0); const auto member = FindMember(object, name)) {
        PushMemberValue(context, object, *member, name);
    } else {
        duk_push_undefined(context);
    }
}

// The proxy's trap: target, key, value.
void SetMember(duk_context* context) {
    const Variant object = KeptBy(context, 0);
    InvokeMember(object, RequireMember(object, ScriptText(context, 1)), kAssign, ReadArguments(context, 2, 3));
    // A set trap that returns a false value refuses the assignment, which strict code gets as a
    // TypeError.
    duk_push_true(context);
}

// Each push keeps the value anew, so one object pushed twice gives two proxies that are not === to
// each other. The stash is removed so that function and traps lie side by side, as duk_push_proxy
// takes them.
void PushObject(duk_context* context, const Variant& value) {
    PushCallable(context, ScriptEngine::Of(context).keep(value), DISPID_VALUE);
    duk_push_heap_stash(context);
    duk_get_prop_string(context, -1, kTraps);
    duk_remove(context, -2);
    duk_push_proxy(context, 0);
}

void PushValue(duk_context* context, const Variant& value) {
    // VT_ARRAY is a flag on top of the element type, so no case below would match an array.
    if (value.type() & VT_ARRAY) return PushObject(context, value);
    switch (value.type()) {
        case VT_EMPTY:
        case VT_ERROR: return duk_push_undefined(context);
        case VT_NULL: return duk_push_null(context);
        case VT_BOOL: return duk_push_boolean(context, value.toBool());
        case VT_BSTR: return PushText(context, BstrView(value.get().bstrVal));
        case VT_DATE: return PushDate(context, value.get().date);
        case VT_DISPATCH:
        case VT_UNKNOWN: return value.object() ? PushObject(context, value) : duk_push_null(context);
        default: return duk_push_number(context, value.toDouble());
    }
}

}  // namespace

ScriptEngine::ScriptEngine(Response& response)
    : response_(response), heap_(duk_create_heap(nullptr, nullptr, nullptr, this, nullptr), duk_destroy_heap) {
    if (!heap_) throw std::bad_alloc();
    duk_context* const heap = context();
    const duk_function_list_entry traps[] = {{"get", Entry<GetMember>, 2}, {"set", Entry<SetMember>, 3}, {}};
    duk_push_heap_stash(heap);
    // A bare object has no prototype, so Duktape finds no trap on it but these two.
    duk_push_bare_object(heap);
    duk_put_function_list(heap, -1, traps);
    duk_put_prop_string(heap, -2, kTraps);
    duk_pop(heap);
    duk_push_pointer(heap, this);
    duk_put_global_string(heap, "$assign");
}

// Duktape keeps the user pointer given to duk_create_heap among the memory functions, so any
// context of the heap leads back to its engine.
ScriptEngine& ScriptEngine::Of(duk_context* context) {
    duk_memory_functions memory;
    duk_get_memory_functions(context, &memory);
    return *static_cast<ScriptEngine*>(memory.udata);
}

void ScriptEngine::setGlobal(const char* name, const Variant& value) {
    PushValue(context(), value);
    duk_put_global_string(context(), name);
}

// Nothing is taken out of the list or reused, so a number stays valid as long as the engine.
uint32_t ScriptEngine::keep(const Variant& value) {
    kept_.push_back(value);
    return static_cast<uint32_t>(kept_.size() - 1);
}

String ScriptText(duk_context* context, duk_idx_t index) {
    duk_size_t size = 0;
    // Converts the value in its stack slot, which duk_decode_string needs, as it takes strings
    // only. The size in bytes is at least the number of UTF-16 units.
    duk_to_lstring(context, index, &size);
    String text;
    text.reserve(size);
    duk_decode_string(context, index, AppendCodePoint, &text);
    return text;
}

}  // namespace orvelline::host
