// What the objects that carry pages and group trees have in common.
#pragma once

#include <vector>

#include "contracts/ReportSource.h"
#include "platform/ComObject.h"
#include "support/Boundary.h"

namespace orvelline::engine {

// The engine draws no debug information, but keeps the settings for the agents, which copy them from page to page.
class DebuggableContent : public ComObject<IDebugSettings> {
public:
    HRESULT COMCALL getDebugObject(IUnknown** object) noexcept override { return Answer(object, debugObject_); }
    HRESULT COMCALL setDebugObject(IUnknown* object) noexcept override { return Store(debugObject_, object); }
    HRESULT COMCALL getDebugFlag(int32_t* flag) noexcept override { return Answer(flag, debugFlag_); }
    HRESULT COMCALL setDebugFlag(int32_t flag) noexcept override { return Store(debugFlag_, flag); }

private:
    ComPtr<IUnknown> debugObject_;
    int32_t debugFlag_ = 0;
};

// Implements an IList of objects, none of them null.
template <class List, class Item>
class ContentList : public ComObject<List> {
public:
    HRESULT COMCALL get_Item(int32_t index, Item** item) noexcept override {
        if (item) *item = nullptr;
        return index < 0 || index >= count() ? DISP_E_BADINDEX : Answer(item, items_[static_cast<size_t>(index)]);
    }
    HRESULT COMCALL get_Count(int32_t* result) noexcept override { return Answer(result, count()); }
    HRESULT COMCALL Add(Item* item) noexcept override { return Insert(count(), item); }
    HRESULT COMCALL Insert(int32_t index, Item* item) noexcept override {
        if (!item || index < 0 || index > count()) return E_INVALIDARG;
        return Boundary([&] { items_.emplace(items_.begin() + index, item); });
    }

    const std::vector<ComPtr<Item>>& items() const { return items_; }

private:
    int32_t count() const { return static_cast<int32_t>(items_.size()); }

    std::vector<ComPtr<Item>> items_;
};

// The engine's own object behind an interface. Raises E_INVALIDARG for any other, and for none.
template <class T>
T& OwnContent(IUnknown* object) {
    T* own = Native<T>(object);
    if (!own) RaiseComposedError(E_INVALIDARG, u"The content does not come from this engine.");
    return *own;
}

// A source makes fresh content for each request, so there is nothing left to build.
template <class Builder, class Instance, class Content>
class ContentBuilder final : public ComObject<Builder> {
public:
    HRESULT COMCALL build(VARIANT content, Instance** instance) noexcept override {
        return Answer(instance,
                      [&] { return ComPtr<Instance>(&OwnContent<Content>(Variant::Dereference(content).object())); });
    }
};

}  // namespace orvelline::engine
