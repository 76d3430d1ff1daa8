// An owning BSTR. Null differs from empty, and the text may hold NUL.
#pragma once

#include <utility>

#include "platform/Automation.h"
#include "platform/Text.h"

namespace orvelline {

// The whole of a BSTR, NULs included; null reads as empty.
inline StringView BstrView(BSTR text) { return text ? StringView(text, SysStringLen(text)) : StringView(); }

class Bstr {
public:
    Bstr() = default;
    // Never null. Throws std::bad_alloc.
    explicit Bstr(StringView text);
    Bstr(const Bstr& other) : Bstr(Copy(other.text_)) {}
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    ~Bstr() { SysFreeString(text_); }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    // Null stays null.
    static Bstr Copy(BSTR text) { return text ? Bstr(BstrView(text)) : Bstr(); }
    static Bstr Adopt(BSTR text) {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    bool isNull() const { return !text_; }
    bool empty() const { return view().empty(); }
    BSTR get() const { return text_; }
    StringView view() const { return BstrView(text_); }
    String str() const { return String(view()); }
    operator StringView() const { return view(); }
    // Compares the texts, so null equals empty.
    friend bool operator==(const Bstr& a, StringView b) { return a.view() == b; }
    friend bool operator==(const Bstr& a, const Bstr& b) { return a.view() == b.view(); }

    // Frees the text and gives the place for an out parameter to fill.
    BSTR* put() {
        *this = Bstr();
        return &text_;
    }
    // The place itself, for an in/out parameter.
    BSTR* address() { return &text_; }
    [[nodiscard]] BSTR detach() { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

}  // namespace orvelline
