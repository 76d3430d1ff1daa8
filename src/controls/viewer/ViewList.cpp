/*
 * Keeps the visited views as a collection of property bags, with the index of the selected one
 * beside it. Each bag holds a name, the stored form of a view unless it is the main report, and a
 * page number unless that is 1. The same collection is what is saved to and loaded from the
 * viewer's state, so editing an entry's bag edits the list itself. Views are matched by their
 * identity and not by name, and names are told apart only when the list is built for display.
 */
#include "controls/viewer/ViewList.h"

#include <algorithm>
#include <vector>

#include "support/ComCall.h"
#include "support/ResourceStrings.h"

namespace orvelline {

namespace {

constexpr StringView kListKey = u"ViewList";
constexpr StringView kSelectedIndexKey = u"ViewListSelectionIndex";
constexpr StringView kNameKey = u"Name";
constexpr StringView kViewKey = u"ViewState";
constexpr StringView kPageKey = u"PageNumber";

}  // namespace

int32_t ViewList::count() const { return entries_ ? Get(entries_, &IPropertyBags::get_Count) : 0; }

Bag ViewList::entry(int32_t index) const { return Get(entries_, &IPropertyBags::get_Item, index); }

ViewList::Item ViewList::item(int32_t index) const {
    const Bag stored = entry(index);
    // No stored page means page 1, which is why rememberPage can drop the key for that page.
    return {GetViewContextFromItemState(stored.getBag(kViewKey)), stored.getLong(kPageKey, 1)};
}

ComPtr<IStrings> ViewList::buildViewList() const {
    return NameFailure(u"buildViewList failed", [&] {
        std::vector<String> names;
        for (int32_t index = 0, end = count(); index < end; ++index) {
            names.push_back(entry(index).getString(kNameKey).str());
        }
        std::vector<String> shown = names;
        // Duplicates are looked for in the untouched names, so both of two "City" entries get
        // their path. Entry 0 is passed over and keeps the main report's name.
        for (size_t index = 1; index < names.size(); ++index) {
            if (std::ranges::count(names, names[index]) == 1) continue;
            const String path = ConstructViewItemPathName(item(static_cast<int32_t>(index)).view);
            if (!path.empty()) shown[index] = path;
        }
        // Views that not even their groups tell apart are numbered in the order of their visit.
        auto list = Create(coclass::Strings);
        for (size_t index = 0; index < shown.size(); ++index) {
            const auto end = shown.begin() + static_cast<ptrdiff_t>(index);
            // If entries 1 and 2 still both read "City", they become "City (1)" and "City (2)":
            // the number is one more than the equal texts before it. Entry 0 is counted but not
            // numbered itself.
            const bool alike = index > 0 && std::ranges::count(shown, shown[index]) > 1;
            const String number = ToString(std::count(shown.begin(), end, shown[index]) + 1);
            Call(list, &IStrings::Add, alike ? shown[index] + u" (" + number + u")" : shown[index]);
        }
        return list;
    });
}

void ViewList::rememberPage(int32_t page) const {
    // This also covers the empty list, where index 0 is not below a count of 0.
    if (selectedIndex_ >= count()) return;
    const Bag selected = entry(selectedIndex_);
    if (page == 1) {
        selected.remove(kPageKey);
    } else {
        selected.putLong(kPageKey, page);
    }
}

void ViewList::reset(LCID locale) {
    clear();
    // The entry gets no stored view, and a missing one reads back as the main report.
    addEntry(LoadResString(locale, StringId::MainReport));
}

void ViewList::add(StringView name, const ViewContext& view) {
    int32_t index = findViewItemIndex(view);
    if (index < 0) {
        const Bag state = Bag::New();
        FillViewItemState(state, view);
        index = count();
        addEntry(name).putBag(kViewKey, state);
    }
    selectedIndex_ = index;
}

void ViewList::removeAfter(int32_t index) {
    // Goes from the end, so that a removal does not shift the indexes still to be visited. An
    // index of -1 empties the list.
    for (int32_t last = count() - 1; last > index && last >= 0; --last) Call(entries_, &IPropertyBags::Remove, last);
    // The selection moves back only if its entry is gone: with 3 selected, an index of 1 selects
    // 1, while with 1 selected, an index of 3 leaves 1.
    selectedIndex_ = std::clamp(index, 0, selectedIndex_);
}

Bag ViewList::addEntry(StringView name) {
    if (!entries_) entries_ = Create(coclass::PropertyBags);
    Bag added = Bag::New();
    added.putString(kNameKey, name);
    Call(entries_, &IPropertyBags::Add, added.get());
    return added;
}

int32_t ViewList::findViewItemIndex(const ViewContext& view) const {
    return NameFailure(u"findViewItemIndex failed", [&] {
        const String identity = ViewIdentity(view);
        for (int32_t index = 0, end = count(); index < end; ++index) {
            // The main report's identity is empty, so it matches entry 0.
            if (ViewIdentity(item(index).view) == identity) return index;
        }
        return -1;
    });
}

void ViewList::loadViewListState(const Bag& state) {
    NameFailure(u"loadViewListState failed", [&] {
        selectedIndex_ = state.getLong(kSelectedIndexKey);
        entries_ = state.getObject<IPropertyBags>(kListKey);
    });
}

void ViewList::saveViewListState(const Bag& state) const {
    NameFailure(u"saveViewListState failed", [&] {
        // An empty list writes neither key.
        if (empty()) return;
        state.putLongUnless(kSelectedIndexKey, selectedIndex_, 0);
        state.putObject(kListKey, entries_);
    });
}

}  // namespace orvelline
