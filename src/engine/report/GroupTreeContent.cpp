/*
 * Carries a group tree through COM. An instance holds a top entry, an entry holds a Group and a
 * text that starts as the group's name, and a node can be put in place of the top entry to wrap
 * it. Reading goes from the instance through the node, if there is one, to the entry and its
 * Group. A title results only where a node wraps the entry.
 */
#include "engine/report/ContentObject.h"
#include "engine/report/PageContent.h"

namespace orvelline::engine {
namespace {

class GroupTreeEntry final : public ComObject<IGroupTreeEntry> {
public:
    explicit GroupTreeEntry(Group group) : group_(std::move(group)), text_(group_.name()) {}

    HRESULT COMCALL getChildCount(int32_t* count) noexcept override { return Answer(count, group_.childCount()); }
    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, text_); }
    HRESULT COMCALL putText(BSTR text) noexcept override { return Store(text_, text); }

    const Group& group() const { return group_; }
    const String& text() const { return text_; }

private:
    Group group_;
    String text_;
};

class GroupTreeNode final : public ComObject<IGroupTreeNode> {
public:
    HRESULT COMCALL getChildCount(int32_t* count) noexcept override { return Answer(count, entry_ ? 1 : 0); }
    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, text_); }
    HRESULT COMCALL putText(BSTR text) noexcept override { return Store(text_, text); }
    HRESULT COMCALL getEntry(IGroupTreeEntry** entry) noexcept override { return Answer(entry, entry_); }
    HRESULT COMCALL putEntry(IGroupTreeEntry* entry) noexcept override { return Store(entry_, entry); }

    IGroupTreeEntry* entry() const { return entry_.get(); }

private:
    String text_;
    ComPtr<IGroupTreeEntry> entry_;
};

class GroupTreeInstance final : public Implements<DebuggableContent, IGroupTreeInstance> {
public:
    explicit GroupTreeInstance(Group top) : top_(Make<GroupTreeEntry>(std::move(top))) {}

    HRESULT COMCALL getTopEntry(IGroupTreeEntry** entry) noexcept override { return Answer(entry, top_); }
    HRESULT COMCALL putTopEntry(IGroupTreeEntry* entry) noexcept override {
        // A null is refused, so top_ is never empty and read() has an object to look at.
        return entry ? Store(top_, entry) : E_POINTER;
    }
    HRESULT COMCALL getSubtree(VARIANT path, IGroupTreeInstance** subtree) noexcept override {
        return Answer(subtree, [&] {
            if (path.vt != (VT_ARRAY | VT_I4)) Raise(E_INVALIDARG);
            const std::span<int32_t> numbers = ElementsOf<int32_t>(path.parray);
            // The path counts from the report's root, even when this tree is itself a subtree. The
            // new tree has a fresh entry, so a text put on this one does not pass over.
            return MakeGroupTreeInstance(read().top.at(Position(numbers.begin(), numbers.end())));
        });
    }

    GroupTree read() const {
        // The top is either a node or a bare entry. The title is the entry's text, with whatever
        // putText stored, and not the group's name.
        const GroupTreeNode* node = Native<GroupTreeNode>(top_);
        const GroupTreeEntry& entry = OwnContent<GroupTreeEntry>(node ? node->entry() : top_.get());
        return {entry.group(), node ? std::optional(entry.text()) : std::nullopt};
    }

private:
    ComPtr<IGroupTreeEntry> top_;
};

}  // namespace

ComPtr<IGroupTreeInstance> MakeGroupTreeInstance(Group root) { return Make<GroupTreeInstance>(std::move(root)); }

GroupTree ReadGroupTree(IUnknown* tree) { return OwnContent<GroupTreeInstance>(tree).read(); }

// Entries are not served on their own, as each needs a Group and comes with a tree.
std::vector<ClassEntry> GroupTreeClasses() {
    return {
        Serve<ContentBuilder<IGroupTreeBuilder, IGroupTreeInstance, GroupTreeInstance>>(coclass::GroupTreeBuilder),
        Serve<GroupTreeNode>(coclass::GroupTreeNode),
    };
}

}  // namespace orvelline::engine
