/*
 * Holds the data of five requests: prompting, chart drill-down, group navigation, text search and
 * group tree. They only store what they are given; accessors go through Answer and Store, and
 * members() hands the named fields to the base. Unlike the requests built on StatefulRequest, none
 * has a report state of its own: four of them point at an IRequestContext, directly or through an
 * IPageRequestContext, and the state is reached from there.
 */
#include "contracts/ReportRequests.h"

#include "engine/data/DataClasses.h"
#include "engine/data/DataObject.h"

namespace orvelline::engine {
namespace {

// The flags and the name are independent: putting a name does not raise subreportFlag_, so a
// caller who needs both sets both.
class PromptingRequestInfo final : public PlainData<IPromptingRequestInfo> {
public:
    PromptingRequestInfo() : SerializableImpl(Serve<PromptingRequestInfo>(coclass::PromptingRequestInfo)) {}

    HRESULT COMCALL getRequestFlag(VARIANT_BOOL* value) noexcept override { return Answer(value, requestFlag_); }
    HRESULT COMCALL putRequestFlag(VARIANT_BOOL value) noexcept override { return Store(requestFlag_, value); }
    HRESULT COMCALL getSubreportFlag(VARIANT_BOOL* value) noexcept override { return Answer(value, subreportFlag_); }
    HRESULT COMCALL putSubreportFlag(VARIANT_BOOL value) noexcept override { return Store(subreportFlag_, value); }
    HRESULT COMCALL getSubreportName(BSTR* name) noexcept override { return Answer(name, subreportName_); }
    HRESULT COMCALL putSubreportName(BSTR name) noexcept override { return Store(subreportName_, name); }

private:
    std::vector<Member> members() override {
        return {{u"RequestFlag", requestFlag_}, {u"SubreportFlag", subreportFlag_}, {u"SubreportName", subreportName_}};
    }

    // The interface speaks VARIANT_BOOL but the field is a bool, so the caller's exact integer is
    // not kept.
    bool requestFlag_ = false;
    bool subreportFlag_ = false;
    Bstr subreportName_;
};

// The report state is three steps away: pageRequestContext_ leads to a page request context, that
// to a request context, and that to the state info.
class ChartDrillDownRequest final : public PlainData<IChartDrillDownRequest> {
public:
    ChartDrillDownRequest() : SerializableImpl(Serve<ChartDrillDownRequest>(coclass::ChartDrillDownRequest)) {}

    HRESULT COMCALL getPageRequestContext(IPageRequestContext** page) noexcept override {
        return Answer(page, pageRequestContext_);
    }
    HRESULT COMCALL putPageRequestContext(IPageRequestContext* page) noexcept override {
        return Store(pageRequestContext_, page);
    }
    HRESULT COMCALL getX(int32_t* x) noexcept override { return Answer(x, x_); }
    HRESULT COMCALL putX(int32_t x) noexcept override { return Store(x_, x); }
    HRESULT COMCALL getY(int32_t* y) noexcept override { return Answer(y, y_); }
    HRESULT COMCALL putY(int32_t y) noexcept override { return Store(y_, y); }

private:
    std::vector<Member> members() override {
        // The strings are separate from the field names, so a field can be renamed freely as long
        // as its string stays the same.
        return {{u"PageRequestContext", pageRequestContext_}, {u"X", x_}, {u"Y", y_}};
    }

    ComPtr<IPageRequestContext> pageRequestContext_;
    // 0 is also a value a caller can put, so it does not show whether the coordinates were ever
    // set.
    int32_t x_ = 0;
    int32_t y_ = 0;
};

// Points at the request context directly, with no page request context in between, so it carries
// no page number.
class GroupNavigationRequest final : public PlainData<IGroupNavigationRequest> {
public:
    GroupNavigationRequest() : SerializableImpl(Serve<GroupNavigationRequest>(coclass::GroupNavigationRequest)) {}

    HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept override { return Answer(path, groupPath_); }
    HRESULT COMCALL putGroupPath(IGroupPath* path) noexcept override { return Store(groupPath_, path); }
    HRESULT COMCALL getRequestContext(IRequestContext** context) noexcept override {
        return Answer(context, requestContext_);
    }
    HRESULT COMCALL putRequestContext(IRequestContext* context) noexcept override {
        return Store(requestContext_, context);
    }

private:
    std::vector<Member> members() override {
        return {{u"GroupPath", groupPath_}, {u"RequestContext", requestContext_}};
    }

    // Both are null in a new object, and nothing here checks that they are set as a pair.
    ComPtr<IGroupPath> groupPath_;
    ComPtr<IRequestContext> requestContext_;
};

class TextSearchRequest final : public PlainData<ITextSearchRequest> {
public:
    TextSearchRequest() : SerializableImpl(Serve<TextSearchRequest>(coclass::TextSearchRequest)) {}

    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, text_); }
    HRESULT COMCALL putText(BSTR text) noexcept override { return Store(text_, text); }
    HRESULT COMCALL getPageRequestContext(IPageRequestContext** page) noexcept override {
        return Answer(page, pageRequestContext_);
    }
    HRESULT COMCALL putPageRequestContext(IPageRequestContext* page) noexcept override {
        return Store(pageRequestContext_, page);
    }

private:
    // The page number is not listed here, as it belongs to the page request context and travels
    // inside that object.
    std::vector<Member> members() override { return {{u"Text", text_}, {u"PageRequestContext", pageRequestContext_}}; }

    Bstr text_;
    ComPtr<IPageRequestContext> pageRequestContext_;
};

// The request context is the whole content, so a new object carries nothing until
// putRequestContext is called.
class GroupTreeRequest final : public PlainData<IGroupTreeRequest> {
public:
    GroupTreeRequest() : SerializableImpl(Serve<GroupTreeRequest>(coclass::GroupTreeRequest)) {}

    HRESULT COMCALL getRequestContext(IRequestContext** context) noexcept override {
        return Answer(context, requestContext_);
    }
    HRESULT COMCALL putRequestContext(IRequestContext* context) noexcept override {
        return Store(requestContext_, context);
    }

private:
    std::vector<Member> members() override { return {{u"RequestContext", requestContext_}}; }

    ComPtr<IRequestContext> requestContext_;
};

}  // namespace

std::vector<ClassEntry> RequestClasses() {
    // A class missing from this list is not reported by RequestClasses, even though its
    // constructor names its own entry.
    return {
        Serve<PromptingRequestInfo>(coclass::PromptingRequestInfo),
        Serve<ChartDrillDownRequest>(coclass::ChartDrillDownRequest),
        Serve<GroupNavigationRequest>(coclass::GroupNavigationRequest),
        Serve<TextSearchRequest>(coclass::TextSearchRequest),
        Serve<GroupTreeRequest>(coclass::GroupTreeRequest),
    };
}

}  // namespace orvelline::engine
