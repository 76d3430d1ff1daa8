// The tree of a report's groups, as the page agent and the grid viewer see it.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

struct IGroupTreeEntry : Interface<"846BD015-F9A6-47BF-8FF9-01E88AED67C3"_guid> {
    virtual HRESULT COMCALL getChildCount(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    virtual HRESULT COMCALL putText(BSTR text) noexcept = 0;
};

/// A tree shows the children of its top entry, and not the entry itself. Made the top entry, a node has the old one as
/// its only child, which is then shown as a title that links to the empty group path.
struct IGroupTreeNode : Interface<"C5D4E9DD-615A-4FAF-9B82-9111BB6C918D"_guid, IGroupTreeEntry> {
    /// The node's only child.
    virtual HRESULT COMCALL getEntry(IGroupTreeEntry** entry) noexcept = 0;
    virtual HRESULT COMCALL putEntry(IGroupTreeEntry* entry) noexcept = 0;
};

/// Every tree also answers IDebugSettings.
struct IGroupTreeInstance : Interface<"6304EB3C-5CD5-4966-948D-21BA58DE8057"_guid> {
    virtual HRESULT COMCALL getTopEntry(IGroupTreeEntry** entry) noexcept = 0;
    virtual HRESULT COMCALL putTopEntry(IGroupTreeEntry* entry) noexcept = 0;
    /// The tree below a group, whose path is a VT_ARRAY | VT_I4. Fails when there is no such group.
    virtual HRESULT COMCALL getSubtree(VARIANT path, IGroupTreeInstance** subtree) noexcept = 0;
};

struct IGroupTreeBuilder : Interface<"F2FDE6FE-8E54-4257-84C9-3CA9AF4A8B4A"_guid> {
    /// Takes a report source's answer. The tree is the caller's own.
    virtual HRESULT COMCALL build(VARIANT content, IGroupTreeInstance** tree) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IGroupTreeBuilder> GroupTreeBuilder{"B941A77D-FC8F-423E-BC02-1725AA4992B9"_guid,
                                                             u"GroupTreeBuilder"};
inline constexpr Coclass<IGroupTreeNode> GroupTreeNode{"3F5E49A6-CD07-4241-9A0D-2EDDC08C9FF3"_guid, u"GroupTreeNode"};
}  // namespace coclass

}  // namespace orvelline
