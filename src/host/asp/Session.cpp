/*
 * Stores a page's values under case-folded names and keeps a running estimate of their size, which
 * each write must fit within a fixed limit. The remaining properties are plain settings that are
 * held and given back. Nothing here locks the values, so calls on one session must not overlap;
 * only the counter for new ids is shared between sessions.
 */
#include "host/asp/Session.h"

#include "platform/Dispatch.h"
#include "support/Boundary.h"
#include "support/Error.h"

namespace orvelline::host {
namespace {

// Estimates what a value takes in memory. A 3 by 4 array of 4-byte numbers adds 48 bytes to the
// size of a VARIANT. Strings in an array add their text, and nested variants are measured by
// recursion. An object counts as its VARIANT alone, whatever it holds.
size_t BytesOf(const VARIANT& value) {
    size_t bytes = sizeof(VARIANT);
    // The length counts UTF-16 units, two bytes each, and is 0 for a null BSTR.
    if (value.vt == VT_BSTR) return bytes + SysStringLen(value.bstrVal) * sizeof(char16_t);
    if ((value.vt & VT_ARRAY) == 0 || !value.parray) return bytes;
    const SAFEARRAY& array = *value.parray;
    size_t count = 1;
    for (uint16_t dimension = 0; dimension < array.cDims; ++dimension) count *= array.rgsabound[dimension].cElements;
    const VARTYPE element = value.vt & ~VT_ARRAY;
    for (size_t i = 0; i < count && element == VT_VARIANT; ++i)
        bytes += BytesOf(static_cast<const VARIANT*>(array.pvData)[i]);
    for (size_t i = 0; i < count && element == VT_BSTR; ++i) {
        bytes += SysStringLen(static_cast<const BSTR*>(array.pvData)[i]) * sizeof(char16_t);
    }
    return bytes + count * array.cbElements;
}

size_t BytesOf(const String& name, const Variant& value) {
    return name.size() * sizeof(char16_t) + BytesOf(value.get());
}

}  // namespace

HRESULT COMCALL Session::get_SessionID(BSTR* id) noexcept {
    // Shared by all sessions and atomic, so two that ask at the same moment get different numbers.
    // It starts anew with the process.
    static std::atomic<int64_t> lastId = 0;
    return Answer(id, [&] {
        // The id is drawn on the first request for it and stays the same from then on.
        if (id_.empty()) id_ = ToString(++lastId);
        return id_;
    });
}

HRESULT COMCALL Session::get_Value(BSTR name, VARIANT* value) noexcept {
    return Answer(value, [&] {
        const auto entry = values_.find(FoldCase(BstrView(name)));
        // A name never stored reads as a default Variant, not as an error.
        return entry == values_.end() ? Variant() : entry->second;
    });
}

HRESULT COMCALL Session::put_Value(BSTR name, VARIANT value) noexcept {
    return Boundary([&] {
        String key = FoldCase(BstrView(name));
        // Keeps the value behind a reference, since the caller's variable may not outlive the
        // page.
        Variant kept = Variant::Dereference(value);
        const auto old = values_.find(key);
        // The total always equals the sum over the stored entries, so the old entry can be taken
        // off without going below zero. Replacing 10 MB with 12 MB raises it by 2 MB.
        const size_t bytes =
            bytes_ - (old == values_.end() ? 0 : BytesOf(old->first, old->second)) + BytesOf(key, kept);
        // Tested before anything is stored, so a refused value leaves the old one in place.
        if (bytes > kLargestSession) {
            RaiseComposedError(E_OUTOFMEMORY, u"A session holds at most " +
                                                  ToString(static_cast<int64_t>(kLargestSession >> 20)) +
                                                  u" MB: the value is not kept.");
        }
        values_.insert_or_assign(std::move(key), std::move(kept));
        // Set after the insertion, so that the total stays right if inserting throws.
        bytes_ = bytes;
    });
}

HRESULT COMCALL Session::get_Timeout(int32_t* minutes) noexcept { return Answer(minutes, timeout_); }

HRESULT COMCALL Session::put_Timeout(int32_t minutes) noexcept {
    constexpr int32_t kOneDay = 24 * 60;
    // Allows 1 to 1440 minutes, and any other number leaves the timeout unchanged.
    return minutes < 1 || minutes > kOneDay ? E_INVALIDARG : Store(timeout_, minutes);
}

// Only raises a flag. The values stay readable for the rest of the page.
HRESULT COMCALL Session::Abandon() noexcept { return Store(abandoned_, true); }

HRESULT COMCALL Session::get_CodePage(int32_t* codePage) noexcept { return Answer(codePage, codePage_); }

HRESULT COMCALL Session::put_CodePage(int32_t codePage) noexcept { return Store(codePage_, codePage); }

HRESULT COMCALL Session::get_LCID(int32_t* locale) noexcept { return Answer(locale, locale_); }

HRESULT COMCALL Session::put_LCID(int32_t locale) noexcept { return Store(locale_, locale); }

const DispatchTable& Session::dispatchTable() const {
    using I = ISessionObject;
    static const DispatchTable table{I::iid,
                                     {
                                         Property<&I::get_Value, &I::put_Value>(u"Value", DISPID_VALUE),
                                         Property<&I::get_SessionID>(u"SessionID", 1),
                                         Property<&I::get_Timeout, &I::put_Timeout>(u"Timeout", 2),
                                         Method<&I::Abandon>(u"Abandon", 3),
                                         Property<&I::get_CodePage, &I::put_CodePage>(u"CodePage", 4),
                                         Property<&I::get_LCID, &I::put_LCID>(u"LCID", 5),
                                     }};
    return table;
}

}  // namespace orvelline::host
