// A page's Session object: values that last from one request of a visitor to the next. Names are case-blind.
#pragma once

#include <chrono>
#include <map>

#include "contracts/Asp.h"
#include "platform/ComObject.h"
#include "platform/Variant.h"

namespace orvelline::host {

// What one session may hold: the names and texts of its values, and their arrays, element by element. An object
// counts as a value of its own, not by what it holds.
inline constexpr size_t kLargestSession = size_t{4} << 20;

class Session final : public ComObject<ISessionObject> {
public:
    // False while a new session would serve as well, and after Abandon.
    bool worthKeeping() const { return !abandoned_ && (!values_.empty() || !id_.empty()); }
    std::chrono::minutes timeout() const { return std::chrono::minutes(timeout_); }
    // Lets go of the values, any of which may in turn hold the session.
    void clear() {
        std::exchange(values_, {});
        bytes_ = 0;
    }
    // What its values hold, as the bound counts it.
    size_t bytes() const { return bytes_; }

    HRESULT COMCALL get_SessionID(BSTR* id) noexcept override;
    HRESULT COMCALL get_Value(BSTR name, VARIANT* value) noexcept override;
    HRESULT COMCALL put_Value(BSTR name, VARIANT value) noexcept override;
    HRESULT COMCALL putref_Value(BSTR name, VARIANT value) noexcept override { return put_Value(name, value); }
    HRESULT COMCALL get_Timeout(int32_t* minutes) noexcept override;
    HRESULT COMCALL put_Timeout(int32_t minutes) noexcept override;
    HRESULT COMCALL Abandon() noexcept override;
    // These two are only remembered: text always goes out as UTF-8.
    HRESULT COMCALL get_CodePage(int32_t* codePage) noexcept override;
    HRESULT COMCALL put_CodePage(int32_t codePage) noexcept override;
    HRESULT COMCALL get_LCID(int32_t* locale) noexcept override;
    HRESULT COMCALL put_LCID(int32_t locale) noexcept override;
    const DispatchTable& dispatchTable() const override;

    // Only a production server offers these.
    HRESULT COMCALL get_StaticObjects(IDispatch**) noexcept override { return E_NOTIMPL; }
    HRESULT COMCALL get_Contents(IDispatch**) noexcept override { return E_NOTIMPL; }

private:
    std::map<String, Variant> values_;
    size_t bytes_ = 0;
    String id_;  // Not the cookie, so a page may show it.
    int32_t timeout_ = 20;
    int32_t codePage_ = 0;
    int32_t locale_ = LOCALE_USER_DEFAULT;
    bool abandoned_ = false;
};

}  // namespace orvelline::host
