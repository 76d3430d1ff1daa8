// Connection points with late-bound sinks: the firing side, the receiving side and the link between them.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Dispatch.h"

namespace orvelline {

struct IConnectionPoint;

struct CONNECTDATA {
    IUnknown* pUnk;
    uint32_t dwCookie;
};

struct IEnumConnections : Interface<"B196B287-BAB4-101A-B69C-00AA00341D07"_guid> {
    virtual HRESULT COMCALL Next(uint32_t count, CONNECTDATA* connections, uint32_t* fetched) noexcept = 0;
    virtual HRESULT COMCALL Skip(uint32_t count) noexcept = 0;
    virtual HRESULT COMCALL Reset() noexcept = 0;
    virtual HRESULT COMCALL Clone(IEnumConnections** copy) noexcept = 0;
};

struct IEnumConnectionPoints : Interface<"B196B285-BAB4-101A-B69C-00AA00341D07"_guid> {
    virtual HRESULT COMCALL Next(uint32_t count, IConnectionPoint** points, uint32_t* fetched) noexcept = 0;
    virtual HRESULT COMCALL Skip(uint32_t count) noexcept = 0;
    virtual HRESULT COMCALL Reset() noexcept = 0;
    virtual HRESULT COMCALL Clone(IEnumConnectionPoints** copy) noexcept = 0;
};

struct IConnectionPointContainer : Interface<"B196B284-BAB4-101A-B69C-00AA00341D07"_guid> {
    virtual HRESULT COMCALL EnumConnectionPoints(IEnumConnectionPoints** points) noexcept = 0;
    virtual HRESULT COMCALL FindConnectionPoint(const GUID& events, IConnectionPoint** point) noexcept = 0;
};

struct IConnectionPoint : Interface<"B196B286-BAB4-101A-B69C-00AA00341D07"_guid> {
    virtual HRESULT COMCALL GetConnectionInterface(GUID* events) noexcept = 0;
    virtual HRESULT COMCALL GetConnectionPointContainer(IConnectionPointContainer** container) noexcept = 0;
    virtual HRESULT COMCALL Advise(IUnknown* sink, uint32_t* cookie) noexcept = 0;
    virtual HRESULT COMCALL Unadvise(uint32_t cookie) noexcept = 0;
    virtual HRESULT COMCALL EnumConnections(IEnumConnections** connections) noexcept = 0;
};

// The sinks of one event interface. It is a member of its container and shares that object's life.
class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(ObjectCore& container, const GUID& events) : container_(container), events_(events) {}

    const GUID& events() const { return events_; }
    bool hasSinks() const;
    bool wasEverConnected() const;

    // Calls every sink in the order of connection, with the arguments in the order of the event's parameters. Gives
    // the last status that a sink answered as a VT_I4 or VT_ERROR, else S_OK.
    HRESULT fire(DISPID event, std::span<const Variant> arguments) const;
    HRESULT fire(DISPID event, std::initializer_list<Variant> arguments = {}) const {
        return fire(event, std::span(arguments));
    }

    HRESULT COMCALL QueryInterface(const GUID& id, void** object) noexcept override;
    uint32_t COMCALL AddRef() noexcept override { return container_.AddRef(); }
    uint32_t COMCALL Release() noexcept override { return container_.Release(); }
    HRESULT COMCALL GetConnectionInterface(GUID* events) noexcept override;
    HRESULT COMCALL GetConnectionPointContainer(IConnectionPointContainer** container) noexcept override;
    HRESULT COMCALL Advise(IUnknown* sink, uint32_t* cookie) noexcept override;
    HRESULT COMCALL Unadvise(uint32_t cookie) noexcept override;
    HRESULT COMCALL EnumConnections(IEnumConnections** connections) noexcept override;

private:
    size_t slotCount() const;
    ComPtr<IDispatch> sinkAt(size_t slot) const;

    ObjectCore& container_;
    GUID events_;
    mutable std::mutex mutex_;
    std::vector<ComPtr<IDispatch>> sinks_;  // A cookie is the slot plus one; a disconnected slot is null.
};

// The base of an object that fires events: class Renderer : public Implements<EventSource, IRenderer>.
// Without a connection point it is no IConnectionPointContainer.
class EventSource : public ComObject<IConnectionPointContainer> {
public:
    HRESULT COMCALL EnumConnectionPoints(IEnumConnectionPoints** points) noexcept override;
    HRESULT COMCALL FindConnectionPoint(const GUID& events, IConnectionPoint** point) noexcept override;

protected:
    // For the constructor.
    ConnectionPoint& addConnectionPoint(const GUID& events) { return points_.emplace_back(*this, events); }
    IUnknown* findInterface(const GUID& id) noexcept override;

private:
    std::list<ConnectionPoint> points_;
};

// Receives the events of one interface. The handler finds by-reference arguments through DispatchCall::raw.
using EventHandler = std::function<void(DISPID event, DispatchCall& call)>;
ComPtr<IDispatch> MakeEventSink(const GUID& events, EventHandler handler);

// Keeps a sink connected for as long as it lives. A connection that cannot be made throws a _com_error.
class Connection {
public:
    Connection(IUnknown* source, const GUID& events, IUnknown* sink);
    Connection(IUnknown* source, const GUID& events, EventHandler handler)
        : Connection(source, events, MakeEventSink(events, std::move(handler)).get()) {}
    Connection(Connection&&) = default;
    ~Connection();

private:
    ComPtr<IConnectionPoint> point_;
    uint32_t cookie_ = 0;
};

// Nothing when the source does not fire those events.
std::optional<Connection> TryConnect(IUnknown* source, const GUID& events, IUnknown* sink);

}  // namespace orvelline
