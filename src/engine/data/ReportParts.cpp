/*
 * Holds the data of requests about report parts: part IDs, collections of them, paging, and three
 * requests that point at these. Most of it is storage: getters go through Answer, setters through
 * Store, and members() names a class's fields for its base. The three requests derive from
 * StatefulRequest and so carry a report state too. ReportPartIDs differs, as its data context is
 * not stored but read from and written to the IDs it contains.
 */
#include "contracts/ReportParts.h"

#include "engine/data/DataClasses.h"
#include "engine/data/StatefulRequest.h"
#include "support/ObjectCollection.h"

namespace orvelline::engine {
namespace {

class ReportPartID final : public CopyableData<IReportPartID> {
public:
    ReportPartID() : CopyableImpl(Serve<ReportPartID>(coclass::ReportPartID)) {}

    HRESULT COMCALL getName(BSTR* name) noexcept override { return Answer(name, name_); }
    HRESULT COMCALL putName(BSTR name) noexcept override { return Store(name_, name); }
    HRESULT COMCALL getDataContext(BSTR* context) noexcept override { return Answer(context, dataContext_); }
    HRESULT COMCALL putDataContext(BSTR context) noexcept override { return Store(dataContext_, context); }

    const DispatchTable& dispatchTable() const override {
        using I = IReportPartID;
        // The static table is built on the first call and shared by all instances, so it may hold
        // only what is the same for each object.
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getName, &I::putName>(u"Name", 1),
                                             Property<&I::getDataContext, &I::putDataContext>(u"DataContext", 2),
                                         },
                                         &CopyableImpl::dispatchTable()};
        return table;
    }

private:
    // A new field needs an entry here as well as its accessors. The base cannot see private
    // fields, so one left out is missing from whatever the base does with the list.
    std::vector<Member> members() override { return {{u"Name", name_}, {u"DataContext", dataContext_}}; }

    Bstr name_;
    Bstr dataContext_;
};

class ReportPartIDs final : public ObjectCollectionImpl<IReportPartIDs> {
public:
    ReportPartIDs() : ObjectCollectionImpl(Serve<ReportPartIDs>(coclass::ReportPartIDs), u"ReportPartID") {}

    HRESULT COMCALL getDataContext(BSTR* context) noexcept override {
        return Answer(context, [&] {
            // The first ID that is not null answers for the whole collection: with contexts A and
            // B the result is A, whatever B says. With no ID to ask, the result is a default Bstr.
            for (const auto& id : items()) {
                if (id) return Get(id, &IReportPartID::getDataContext);
            }
            return Bstr();
        });
    }
    HRESULT COMCALL putDataContext(BSTR context) noexcept override {
        return Boundary([&] {
            // The value goes to the IDs and is not remembered by the collection: an ID added later
            // keeps its own context, and a put on an empty collection changes nothing.
            for (const auto& id : items()) {
                if (id) Call(id, &IReportPartID::putDataContext, context);
            }
        });
    }
};

class ReportPartPaging final : public PlainData<IReportPartPaging> {
public:
    // A constructor can only name a direct base, so PlainData<I> is an alias for a
    // SerializableImpl. Classes built on StatefulRequest name that instead.
    ReportPartPaging() : SerializableImpl(Serve<ReportPartPaging>(coclass::ReportPartPaging)) {}

    HRESULT COMCALL getBookmark(BSTR* bookmark) noexcept override { return Answer(bookmark, bookmark_); }
    HRESULT COMCALL putBookmark(BSTR bookmark) noexcept override { return Store(bookmark_, bookmark); }
    HRESULT COMCALL getForward(VARIANT_BOOL* forward) noexcept override { return Answer(forward, forward_); }
    HRESULT COMCALL putForward(VARIANT_BOOL forward) noexcept override { return Store(forward_, forward); }
    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, pageNumber_); }
    HRESULT COMCALL putPageNumber(int32_t page) noexcept override { return Store(pageNumber_, page); }
    HRESULT COMCALL getRecordsPerPage(int32_t* count) noexcept override { return Answer(count, recordsPerPage_); }
    HRESULT COMCALL putRecordsPerPage(int32_t count) noexcept override { return Store(recordsPerPage_, count); }

private:
    std::vector<Member> members() override {
        return {
            {u"Bookmark", bookmark_},
            {u"Forward", forward_},
            {u"PageNumber", pageNumber_},
            {u"RecordsPerPage", recordsPerPage_},
        };
    }

    Bstr bookmark_;
    // A new object stands for page 1, forward, with a record count of 0; this class gives that 0
    // no special treatment.
    bool forward_ = true;
    int32_t pageNumber_ = 1;
    int32_t recordsPerPage_ = 0;
};

class ReportPartRequestContext final : public StatefulRequest<IReportPartRequestContext> {
public:
    ReportPartRequestContext() : StatefulRequest(Serve<ReportPartRequestContext>(coclass::ReportPartRequestContext)) {}

    HRESULT COMCALL getReportPartIDs(IReportPartIDs** ids) noexcept override { return Answer(ids, ids_); }
    HRESULT COMCALL putReportPartIDs(IReportPartIDs* ids) noexcept override { return Store(ids_, ids); }
    HRESULT COMCALL getPaging(IReportPartPaging** paging) noexcept override { return Answer(paging, paging_); }
    HRESULT COMCALL putPaging(IReportPartPaging* paging) noexcept override { return Store(paging_, paging); }
    HRESULT COMCALL Clone(VARIANT_BOOL deep, IReportPartRequestContext** copy) noexcept override {
        // Query turns what clone returns into the interface type of the out parameter.
        return Answer(copy, [&] { return Query<IReportPartRequestContext>(clone(deep)); });
    }

private:
    // The state needs this call because its field is private to StatefulRequest. Without it the
    // code still compiles, but the report state is missing from the list.
    std::vector<Member> members() override { return {{u"ReportPartIDs", ids_}, {u"Paging", paging_}, stateMember()}; }

    // Both stay null until a caller puts an object; neither is created on demand.
    ComPtr<IReportPartIDs> ids_;
    ComPtr<IReportPartPaging> paging_;
};

class PartDrillDownRequest final : public StatefulRequest<IPartDrillDownRequest> {
public:
    PartDrillDownRequest() : StatefulRequest(Serve<PartDrillDownRequest>(coclass::PartDrillDownRequest)) {}

    HRESULT COMCALL getX(int32_t* x) noexcept override { return Answer(x, x_); }
    HRESULT COMCALL putX(int32_t x) noexcept override { return Store(x_, x); }
    HRESULT COMCALL getY(int32_t* y) noexcept override { return Answer(y, y_); }
    HRESULT COMCALL putY(int32_t y) noexcept override { return Store(y_, y); }
    HRESULT COMCALL getReportPartIDs(IReportPartIDs** ids) noexcept override { return Answer(ids, ids_); }
    HRESULT COMCALL putReportPartIDs(IReportPartIDs* ids) noexcept override { return Store(ids_, ids); }

private:
    std::vector<Member> members() override {
        return {
            {u"X", x_},
            {u"Y", y_},
            {u"ReportPartIDs", ids_},
            stateMember(),
        };
    }

    int32_t x_ = 0;
    int32_t y_ = 0;
    ComPtr<IReportPartIDs> ids_;
};

class ReportPartNavigationRequestContext final : public StatefulRequest<IReportPartNavigationRequestContext> {
public:
    ReportPartNavigationRequestContext()
        : StatefulRequest(Serve<ReportPartNavigationRequestContext>(coclass::ReportPartNavigationRequestContext)) {}

    HRESULT COMCALL getReportPartID(IReportPartID** id) noexcept override { return Answer(id, id_); }
    HRESULT COMCALL putReportPartID(IReportPartID* id) noexcept override { return Store(id_, id); }

private:
    std::vector<Member> members() override { return {{u"ReportPartID", id_}, stateMember()}; }

    // A single ID and not a collection, so its data context is set on the ID itself.
    ComPtr<IReportPartID> id_;
};

}  // namespace

std::vector<ClassEntry> PartClasses() {
    // Each entry is the same Serve expression that the class passes to its base in its
    // constructor, so a new class needs it in both places.
    return {
        Serve<ReportPartID>(coclass::ReportPartID),
        Serve<ReportPartIDs>(coclass::ReportPartIDs),
        Serve<ReportPartPaging>(coclass::ReportPartPaging),
        Serve<ReportPartRequestContext>(coclass::ReportPartRequestContext),
        Serve<PartDrillDownRequest>(coclass::PartDrillDownRequest),
        Serve<ReportPartNavigationRequestContext>(coclass::ReportPartNavigationRequestContext),
    };
}

}  // namespace orvelline::engine
