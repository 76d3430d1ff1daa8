#include "controls/viewer/Zoom.h"

#include <algorithm>
#include <functional>

#include "support/ComCall.h"

namespace orvelline {

namespace {

constexpr int32_t kStandardFactors[] = {400, 300, 200, 150, 125, 100, 75, 50, 25};
constexpr char16_t kCustomZoomFactorKey[] = u"CustomZoomFactor";

}  // namespace

void Zoom::setFactor(int32_t factor) {
    factor_ = factor;
    customFactor_ = std::ranges::count(kStandardFactors, factor) != 0 ? kNone : factor;
}

std::vector<int32_t> Zoom::choices() const {
    std::vector<int32_t> factors(std::begin(kStandardFactors), std::end(kStandardFactors));
    const auto place = std::ranges::lower_bound(factors, customFactor_, std::greater());
    if (place != factors.end() && *place != customFactor_) factors.insert(place, customFactor_);
    return factors;
}

ComPtr<IStrings> Zoom::getZoomList() const {
    return NameFailure(u"getZoomList failed", [&] {
        auto texts = Create(coclass::Strings);
        for (const int32_t factor : choices()) Call(texts, &IStrings::Add, ToString(factor) + u"%");
        return texts;
    });
}

int32_t Zoom::selectedIndex() const {
    return static_cast<int32_t>(std::ranges::count_if(choices(), [&](int32_t factor) { return factor > factor_; }));
}

void Zoom::select(int32_t index) {
    const std::vector<int32_t> factors = choices();
    setFactor(index >= 0 && index < std::ssize(factors) ? factors[static_cast<size_t>(index)] : kFullSize);
}

void Zoom::load(const Bag& state) {
    factor_ = state.getLong(kZoomFactorKey, factor_);
    if (customFactor_ == kNone) customFactor_ = state.getLong(kCustomZoomFactorKey, kNone);
}

void Zoom::save(const Bag& state) const {
    state.putLongUnless(kZoomFactorKey, factor_, kFullSize);
    state.putLongUnless(kCustomZoomFactorKey, customFactor_, kNone);
}

}  // namespace orvelline
