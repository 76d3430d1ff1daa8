// The passage between the plain page and tree and the COM objects that carry them from the source, through the agents,
// to the renderers.
#pragma once

#include "contracts/GroupTree.h"
#include "engine/report/Group.h"
#include "engine/report/PageModel.h"
#include "platform/ClassTable.h"

namespace orvelline::engine {

// Fresh objects, which the agents are free to mark.
ComPtr<IPageInstance> MakePageInstance(Page page);
ComPtr<IGroupTreeInstance> MakeGroupTreeInstance(Group root);

// The page as the agents left it: marked, or put together from the objects of another. Raises E_INVALIDARG for an
// object that is not one of the engine's pages.
Page ReadPage(IUnknown* page);

struct GroupTree {
    Group top;                    // its children are the tree's first entries
    std::optional<String> title;  // if present, it stands above them and links to the empty group path
};

// Raises like ReadPage.
GroupTree ReadGroupTree(IUnknown* tree);

// The builders, and the objects that the agents create.
std::vector<ClassEntry> PageClasses();
std::vector<ClassEntry> GroupTreeClasses();

}  // namespace orvelline::engine
