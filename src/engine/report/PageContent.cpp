/*
 * Wraps a plain Page in COM objects that callers can read, mark and rearrange, and turns the
 * result back into a Page. Wrap moves items out of a plain vector into a list object and Unwrap
 * copies them back, so sections and report objects live in one of the two forms at a time, and the
 * read() methods rely on that. Reading goes down from page to section to object through
 * OwnContent. Group, subreport and border information is only held for the getters and does not
 * reach the plain page.
 */
#include "engine/report/PageContent.h"

#include "engine/report/ContentObject.h"
#include "support/ComCall.h"
#include "support/Saturate.h"

namespace orvelline::engine {
namespace {

// Has no state: it exists so that a border can be created, set and handed back.
class RuntimeBorder final : public ComObject<IRuntimeBorder> {};

// Made on its own, it is a text that an agent adds.
class ReportObjectInstance final : public ComObject<ITextObjectInstance> {
public:
    explicit ReportObjectInstance(ReportObject object = {}) : object_(std::move(object)) {}

    HRESULT COMCALL getKind(ReportObjectKind* kind) noexcept override { return Answer(kind, object_.kind); }
    HRESULT COMCALL getName(BSTR* name) noexcept override { return Answer(name, object_.name); }
    HRESULT COMCALL putName(BSTR name) noexcept override { return Store(object_.name, name); }
    HRESULT COMCALL getBorder(IRuntimeBorder** border) noexcept override { return Answer(border, border_); }
    HRESULT COMCALL putBorder(IRuntimeBorder* border) noexcept override { return Store(border_, border); }
    HRESULT COMCALL getMarkableFlag(VARIANT_BOOL* markable) noexcept override {
        return Answer(markable, object_.markable);
    }
    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, object_.value.text); }
    HRESULT COMCALL putText(BSTR text) noexcept override { return Store(object_.value.text, text); }
    HRESULT COMCALL putTargetFlag(VARIANT_BOOL isTarget) noexcept override { return Store(object_.marked, isTarget); }

    // The border is left out, because the plain object is all that a reader gets.
    const ReportObject& read() const { return object_; }

private:
    ReportObject object_;
    ComPtr<IRuntimeBorder> border_;
};

using ReportObjectInstances = ContentList<IReportObjectInstances, IReportObjectInstance>;
using SectionInstances = ContentList<ISectionInstances, ISectionInstance>;

// Moves plain items into a list of objects, and back.
template <class List, class Instance, class Item>
ComPtr<List> Wrap(std::vector<Item>& items) {
    auto list = Make<List>();
    // Empties the source first, so that no item is in both the vector and the list, which would
    // make a later read() return it twice.
    for (Item& item : std::exchange(items, {})) CheckHR(list->Add(Make<Instance>(std::move(item)).get()));
    return list;
}

template <class List, class Instance, class Item>
void Unwrap(IUnknown* list, std::vector<Item>& items) {
    // A list that was never made or set adds nothing. Items are appended, so the target vector
    // must be empty if only the list's content is wanted.
    if (!list) return;
    for (const auto& item : OwnContent<List>(list).items()) items.push_back(OwnContent<Instance>(item.get()).read());
}

class SectionInstance final : public ComObject<ISectionInstance, ISectionPosition> {
public:
    SectionInstance() = default;
    // objects_ is built from the member section_ and not from the moved parameter, which works
    // because section_ is declared first.
    explicit SectionInstance(Section section)
        : section_(std::move(section)), objects_(Wrap<ReportObjectInstances, ReportObjectInstance>(section_.objects)) {}

    HRESULT COMCALL getReportObjects(IReportObjectInstances** objects) noexcept override {
        return Answer(objects, objects_);
    }
    HRESULT COMCALL putReportObjects(IReportObjectInstances* objects) noexcept override {
        return Store(objects_, objects);
    }
    HRESULT COMCALL getPosition(ISectionPosition** position) noexcept override {
        // The section is its own position object. A section without a position, such as the page
        // title's, gives null.
        return Answer(position, section_.position.empty() ? nullptr : this);
    }
    HRESULT COMCALL putTargetFlag(VARIANT_BOOL isTarget) noexcept override { return Store(section_.marked, isTarget); }

    HRESULT COMCALL checkPosition() noexcept override { return section_.position.empty() ? E_FAIL : S_OK; }
    HRESULT COMCALL getPositionValues(VARIANT* values) noexcept override {
        return Answer(values, [&] { return SafeArray::OfLongs(section_.position); });
    }

    Section read() const {
        // Works on a copy, so the instance can be read again. Its own object vector is empty after
        // construction, and the list alone supplies the objects.
        Section section = section_;
        Unwrap<ReportObjectInstances, ReportObjectInstance>(objects_.get(), section.objects);
        return section;
    }

private:
    Section section_;
    ComPtr<IReportObjectInstances> objects_;
};

// Holds what one caller stores for another to fetch; the path is kept as a VARIANT, without a
// check of its form here.
class PageGroupInfo final : public ComObject<IPageGroupInfo> {
public:
    HRESULT COMCALL getGroupPath(VARIANT* path) noexcept override { return Answer(path, path_); }
    HRESULT COMCALL putGroupPath(VARIANT path) noexcept override { return Store(path_, path); }
    HRESULT COMCALL getGroupName(BSTR* name) noexcept override { return Answer(name, name_); }
    HRESULT COMCALL putGroupName(BSTR name) noexcept override { return Store(name_, name); }
    HRESULT COMCALL getLevel(int32_t* level) noexcept override { return Answer(level, level_); }
    HRESULT COMCALL putLevel(int32_t level) noexcept override { return Store(level_, level); }

private:
    Variant path_;
    Bstr name_;
    int32_t level_ = 0;
};

class PageSubreportInfo final : public ComObject<IPageSubreportInfo> {
public:
    HRESULT COMCALL getContainingGroup(IPageGroupInfo** group) noexcept override { return Answer(group, group_); }
    HRESULT COMCALL putContainingGroup(IPageGroupInfo* group) noexcept override { return Store(group_, group); }
    HRESULT COMCALL getSubreportName(BSTR* name) noexcept override { return Answer(name, name_); }
    HRESULT COMCALL putSubreportName(BSTR name) noexcept override { return Store(name_, name); }
    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, page_); }
    HRESULT COMCALL putPageNumber(int32_t page) noexcept override { return Store(page_, page); }

private:
    ComPtr<IPageGroupInfo> group_;
    Bstr name_;
    int32_t page_ = 0;
};

// Multiplies in 64 bits, so that a huge page is clamped by Saturate instead of overflowing an int.
int32_t Twips(int pixels) { return Saturate(int64_t{pixels} * kTwipsPerPixel); }

class PageInstance final : public Implements<DebuggableContent, IPageInstance> {
public:
    explicit PageInstance(Page page = {}) : page_(std::move(page)) {}

    // Most pages are never marked, so their sections become objects only when somebody asks for them.
    HRESULT COMCALL getSections(ISectionInstances** sections) noexcept override {
        return Answer(sections, [&] {
            // The first call empties page_.sections, so later calls return the same list and marks
            // set on its objects are kept. A page without sections that was given no list returns
            // null.
            if (!page_.sections.empty()) sections_ = Wrap<SectionInstances, SectionInstance>(page_.sections);
            return sections_;
        });
    }
    HRESULT COMCALL putSections(ISectionInstances* sections) noexcept override {
        // Without this, getSections() would replace the new list by the old sections, and read()
        // would join the two.
        page_.sections.clear();
        return Store(sections_, sections);
    }
    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, page_.number); }
    HRESULT COMCALL putPageNumber(int32_t page) noexcept override { return Store(page_.number, page); }
    HRESULT COMCALL getLastPageNumber(int32_t* page) noexcept override { return Answer(page, page_.lastNumber); }
    HRESULT COMCALL getIsLastPage(VARIANT_BOOL* isLast) noexcept override {
        // A page numbered beyond the last also counts as the last.
        return Answer(isLast, page_.number >= page_.lastNumber);
    }
    HRESULT COMCALL getWidth(int32_t* twips) noexcept override { return Answer(twips, Twips(page_.width)); }
    HRESULT COMCALL getHeight(int32_t* twips) noexcept override { return Answer(twips, Twips(page_.height)); }
    HRESULT COMCALL getHasGroupTree(VARIANT_BOOL* hasTree) noexcept override {
        return Answer(hasTree, page_.hasGroupTree);
    }
    HRESULT COMCALL putTitle(BSTR title) noexcept override { return Store(page_.title, title); }
    HRESULT COMCALL getViewContext(IPageGroupInfo** group) noexcept override { return Answer(group, group_); }
    HRESULT COMCALL putViewContext(IPageGroupInfo* group) noexcept override { return Store(group_, group); }
    HRESULT COMCALL getSubreportContext(IPageSubreportInfo** subreport) noexcept override {
        return Answer(subreport, subreport_);
    }
    HRESULT COMCALL putSubreportContext(IPageSubreportInfo* subreport) noexcept override {
        return Store(subreport_, subreport);
    }

    Page read() const {
        // Before getSections() the copy brings the sections along and the list is null; afterwards
        // the vector is empty and the list supplies them.
        Page page = page_;
        Unwrap<SectionInstances, SectionInstance>(sections_.get(), page.sections);
        return page;
    }

private:
    Page page_;
    // Null until getSections() wraps the page's sections or putSections() stores a list.
    ComPtr<ISectionInstances> sections_;
    ComPtr<IPageGroupInfo> group_;
    ComPtr<IPageSubreportInfo> subreport_;
};

}  // namespace

ComPtr<IPageInstance> MakePageInstance(Page page) { return Make<PageInstance>(std::move(page)); }

// The check covers sections and objects too, as each of them is unwrapped through OwnContent.
Page ReadPage(IUnknown* page) { return OwnContent<PageInstance>(page).read(); }

// The object classes here can be made without arguments, which the default constructors and
// default arguments above allow. A text object made by an agent and the engine's own report
// objects share one class.
std::vector<ClassEntry> PageClasses() {
    return {
        Serve<ContentBuilder<IPageObjectBuilder, IPageInstance, PageInstance>>(coclass::PageObjectBuilder),
        Serve<PageInstance>(coclass::PageInstance),
        Serve<PageGroupInfo>(coclass::PageGroupInfo),
        Serve<PageSubreportInfo>(coclass::PageSubreportInfo),
        Serve<SectionInstances>(coclass::SectionInstances),
        Serve<SectionInstance>(coclass::SectionInstance),
        Serve<ReportObjectInstances>(coclass::ReportObjectInstances),
        Serve<ReportObjectInstance>(coclass::TextObjectInstance),
        Serve<RuntimeBorder>(coclass::RuntimeBorder),
    };
}

}  // namespace orvelline::engine
