// The views that the user has visited, each under a name of its own, and the one among them that is on show.
// Entry 0 is the main report.
#pragma once

#include "contracts/Strings.h"
#include "controls/viewer/ViewContext.h"

namespace orvelline {

class ViewList {
public:
    // One view, as it was when it was added, and the page at which the user left it.
    struct Item {
        ViewContext view;
        int32_t page = 1;
    };

    int32_t count() const;
    bool empty() const { return count() == 0; }
    // An index outside the list is raised.
    Item item(int32_t index) const;
    // The names in their order, as raw text. Where two would read alike, each says which group it is.
    ComPtr<IStrings> buildViewList() const;

    int32_t selectedIndex() const { return selectedIndex_; }
    void select(int32_t index) { selectedIndex_ = index; }
    // Notes the page in the selected entry.
    void rememberPage(int32_t page) const;

    // Leaves the main report alone, under its name in that language.
    void reset(LCID locale);
    // Selects the entry of that view, after adding it under the name if there was none. A view is listed once,
    // whatever its name: the main report is entry 0, and two groups of one name are two entries.
    void add(StringView name, const ViewContext& view);
    // Drops the entries after the one at that index.
    void removeAfter(int32_t index);
    void clear() { *this = {}; }

    void loadViewListState(const Bag& state);
    void saveViewListState(const Bag& state) const;

private:
    Bag entry(int32_t index) const;
    Bag addEntry(StringView name);
    // -1 when there is none.
    int32_t findViewItemIndex(const ViewContext& view) const;

    ComPtr<IPropertyBags> entries_;
    int32_t selectedIndex_ = 0;
};

}  // namespace orvelline
