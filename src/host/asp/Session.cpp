#include "host/asp/Session.h"

#include "platform/Dispatch.h"
#include "support/Boundary.h"

namespace orvelline::host {

HRESULT COMCALL Session::get_SessionID(BSTR* id) noexcept {
    static std::atomic<int64_t> lastId = 0;
    return Answer(id, [&] {
        if (id_.empty()) id_ = ToString(++lastId);
        return id_;
    });
}

HRESULT COMCALL Session::get_Value(BSTR name, VARIANT* value) noexcept {
    return Answer(value, [&] {
        const auto entry = values_.find(FoldCase(BstrView(name)));
        return entry == values_.end() ? Variant() : entry->second;
    });
}

HRESULT COMCALL Session::put_Value(BSTR name, VARIANT value) noexcept {
    return Boundary([&] { values_[FoldCase(BstrView(name))] = Variant::Dereference(value); });
}

HRESULT COMCALL Session::get_Timeout(int32_t* minutes) noexcept { return Answer(minutes, timeout_); }

HRESULT COMCALL Session::put_Timeout(int32_t minutes) noexcept {
    constexpr int32_t kOneDay = 24 * 60;
    return minutes < 1 || minutes > kOneDay ? E_INVALIDARG : Store(timeout_, minutes);
}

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
