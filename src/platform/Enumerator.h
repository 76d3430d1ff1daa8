// COM's enumerators, over a snapshot of the items.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/ComObject.h"
#include "platform/Owned.h"

namespace orvelline {

template <class IEnum, class Raw>
class Enumerator final : public ComObject<IEnum> {
public:
    explicit Enumerator(std::vector<Owned<Raw>> items, size_t next = 0) : items_(std::move(items)), next_(next) {}

    HRESULT COMCALL Next(uint32_t count, Raw* items, uint32_t* fetched) noexcept override {
        if (fetched) *fetched = 0;
        if (!items || (count > 1 && !fetched)) return E_POINTER;
        try {
            // Copied first, so that a failure hands out nothing.
            const auto first = items_.begin() + static_cast<ptrdiff_t>(next_);
            std::vector<Owned<Raw>> batch(first, first + available(count));
            for (auto& item : batch) *items++ = item.detach();
            if (fetched) *fetched = available(count);
            return Skip(count);
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    HRESULT COMCALL Skip(uint32_t count) noexcept override {
        const uint32_t skipped = available(count);
        next_ += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    HRESULT COMCALL Reset() noexcept override {
        next_ = 0;
        return S_OK;
    }

    HRESULT COMCALL Clone(IEnum** copy) noexcept override {
        if (!copy) return E_POINTER;
        *copy = nullptr;
        try {
            *copy = Make<Enumerator>(items_, next_).detach();
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

private:
    uint32_t available(uint32_t wanted) const {
        return static_cast<uint32_t>(std::min<size_t>(wanted, items_.size() - next_));
    }

    std::vector<Owned<Raw>> items_;
    size_t next_;
};

// What a collection answers for _NewEnum.
ComPtr<IEnumVARIANT> MakeEnumerator(std::vector<Variant> items);

}  // namespace orvelline
