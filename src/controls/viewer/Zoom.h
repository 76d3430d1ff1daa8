// A viewer's magnification, and the list from which the user chooses it.
#pragma once

#include <vector>

#include "contracts/Strings.h"
#include "support/Bag.h"

namespace orvelline {

// All values are percentages.
class Zoom {
public:
    static constexpr bool IsAllowed(int32_t factor) { return factor >= 25 && factor <= 400; }

    int32_t factor() const { return factor_; }
    // A factor that is none of the standard ones joins the list, until another is set.
    void setFactor(int32_t factor);
    void forgetCustomFactor() { customFactor_ = kNone; }

    // The texts of the list, from the largest factor down.
    ComPtr<IStrings> getZoomList() const;
    int32_t selectedIndex() const;
    // An index outside the list gives full size.
    void select(int32_t index);

    void load(const Bag& state);
    void save(const Bag& state) const;

private:
    static constexpr int32_t kFullSize = 100;
    static constexpr int32_t kNone = -1;

    std::vector<int32_t> choices() const;

    int32_t factor_ = kFullSize;
    int32_t customFactor_ = kNone;
};

// Names the factor in the view state and in the property table.
inline constexpr char16_t kZoomFactorKey[] = u"ZoomFactor";

}  // namespace orvelline
