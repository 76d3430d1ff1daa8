#include "platform/Events.h"

#include <algorithm>
#include <new>

#include "platform/Enumerator.h"

namespace orvelline {

template <>
struct OwnerOf<CONNECTDATA> {
    struct Type {
        ComPtr<IDispatch> sink;
        uint32_t cookie;

        CONNECTDATA detach() { return {sink.detach(), cookie}; }
    };
};

namespace {

// Not a table like other objects': the handler takes every dispid of its interface.
class EventSink final : public ComObject<IDispatch> {
public:
    EventSink(const GUID& events, EventHandler handler) : events_(events), handler_(std::move(handler)) {}

    HRESULT COMCALL Invoke(DISPID event, const GUID&, LCID lcid, uint16_t, DISPPARAMS* arguments, VARIANT* result,
                           EXCEPINFO*, uint32_t*) noexcept override {
        if (!arguments) return E_INVALIDARG;
        try {
            DispatchCall call(*arguments, lcid);
            handler_(event, call);
            if (result) *result = call.result.detach();
            return S_OK;
        } catch (const _com_error& error) {
            return error.Error();
        } catch (...) {
            return E_UNEXPECTED;
        }
    }

private:
    IUnknown* findInterface(const GUID& id) noexcept override {
        return Implements::findInterface(id == events_ ? IDispatch::iid : id);
    }

    GUID events_;
    EventHandler handler_;
};

}  // namespace

size_t ConnectionPoint::slotCount() const {
    std::lock_guard lock(mutex_);
    return sinks_.size();
}

ComPtr<IDispatch> ConnectionPoint::sinkAt(size_t slot) const {
    std::lock_guard lock(mutex_);
    return sinks_[slot];
}

bool ConnectionPoint::hasSinks() const {
    std::lock_guard lock(mutex_);
    return std::any_of(sinks_.begin(), sinks_.end(), [](const auto& sink) { return static_cast<bool>(sink); });
}

bool ConnectionPoint::wasEverConnected() const { return slotCount() > 0; }

HRESULT ConnectionPoint::fire(DISPID event, std::span<const Variant> arguments) const {
    const size_t slots = slotCount();
    if (slots == 0) return S_OK;

    std::vector<VARIANT> reversed;
    for (auto argument = std::rbegin(arguments); argument != std::rend(arguments); ++argument) {
        reversed.push_back(argument->get());
    }

    HRESULT status = S_OK;
    for (size_t slot = 0; slot < slots; ++slot) {
        // The lock is not held during the call: a sink may connect or disconnect sinks.
        const ComPtr<IDispatch> sink = sinkAt(slot);
        if (!sink) continue;
        DISPPARAMS parameters{reversed.data(), nullptr, static_cast<uint32_t>(reversed.size()), 0};
        Variant result;
        sink->Invoke(event, GUID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &parameters, result.put(), nullptr,
                     nullptr);
        if (result.type() == VT_I4 || result.type() == VT_ERROR) status = result.get().lVal;
    }
    return status;
}

HRESULT COMCALL ConnectionPoint::QueryInterface(const GUID& id, void** object) noexcept {
    if (!object) return E_POINTER;
    const bool known = id == IUnknown::iid || id == IConnectionPoint::iid;
    *object = known ? ComPtr<IConnectionPoint>(this).detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

HRESULT COMCALL ConnectionPoint::GetConnectionInterface(GUID* events) noexcept {
    if (!events) return E_POINTER;
    *events = events_;
    return S_OK;
}

HRESULT COMCALL ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) noexcept {
    return container_.QueryInterface(IConnectionPointContainer::iid, reinterpret_cast<void**>(container));
}

HRESULT COMCALL ConnectionPoint::Advise(IUnknown* sink, uint32_t* cookie) noexcept {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    ComPtr<IDispatch> target;
    if (Failed(sink->QueryInterface(events_, target.putVoid()))) target = TryQuery<IDispatch>(sink);
    if (!target) return CONNECT_E_CANNOTCONNECT;
    try {
        std::lock_guard lock(mutex_);
        // Only slots behind the last sink are used again, which keeps the order of connection.
        size_t slot = sinks_.size();
        while (slot > 0 && !sinks_[slot - 1]) --slot;
        if (slot == sinks_.size()) sinks_.emplace_back();
        sinks_[slot] = std::move(target);
        *cookie = static_cast<uint32_t>(slot + 1);
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT COMCALL ConnectionPoint::Unadvise(uint32_t cookie) noexcept {
    ComPtr<IDispatch> leaving;  // Released after the lock.
    std::lock_guard lock(mutex_);
    if (cookie > 0 && cookie <= sinks_.size()) leaving = std::move(sinks_[cookie - 1]);
    return leaving ? S_OK : CONNECT_E_NOCONNECTION;
}

HRESULT COMCALL ConnectionPoint::EnumConnections(IEnumConnections** connections) noexcept {
    if (!connections) return E_POINTER;
    *connections = nullptr;
    try {
        std::vector<Owned<CONNECTDATA>> all;
        for (size_t slot = 0, slots = slotCount(); slot < slots; ++slot) {
            if (ComPtr<IDispatch> sink = sinkAt(slot)) {
                all.push_back({std::move(sink), static_cast<uint32_t>(slot + 1)});
            }
        }
        *connections = Make<Enumerator<IEnumConnections, CONNECTDATA>>(std::move(all)).detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT COMCALL EventSource::EnumConnectionPoints(IEnumConnectionPoints** points) noexcept {
    if (!points) return E_POINTER;
    std::vector<ComPtr<IConnectionPoint>> all;
    *points = nullptr;
    try {
        for (ConnectionPoint& point : points_) all.emplace_back(&point);
        *points = Make<Enumerator<IEnumConnectionPoints, IConnectionPoint*>>(std::move(all)).detach();
        return S_OK;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

HRESULT COMCALL EventSource::FindConnectionPoint(const GUID& events, IConnectionPoint** point) noexcept {
    if (!point) return E_POINTER;
    auto found = std::find_if(points_.begin(), points_.end(), [&](auto& each) { return each.events() == events; });
    *point = found == points_.end() ? nullptr : ComPtr<IConnectionPoint>(&*found).detach();
    return *point ? S_OK : CONNECT_E_NOCONNECTION;
}

IUnknown* EventSource::findInterface(const GUID& id) noexcept {
    return points_.empty() ? nullptr : Implements::findInterface(id);
}

ComPtr<IDispatch> MakeEventSink(const GUID& events, EventHandler handler) {
    return Make<EventSink>(events, std::move(handler));
}

Connection::Connection(IUnknown* source, const GUID& events, IUnknown* sink) {
    const auto container = TryQuery<IConnectionPointContainer>(source);
    HRESULT hr = container ? container->FindConnectionPoint(events, point_.put()) : E_NOINTERFACE;
    if (Succeeded(hr)) hr = point_->Advise(sink, &cookie_);
    if (Failed(hr)) throw _com_error(hr);
}

Connection::~Connection() {
    if (point_) point_->Unadvise(cookie_);
}

std::optional<Connection> TryConnect(IUnknown* source, const GUID& events, IUnknown* sink) {
    try {
        return Connection(source, events, sink);
    } catch (const _com_error&) {
        return std::nullopt;
    }
}

}  // namespace orvelline
