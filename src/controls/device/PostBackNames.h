// The names through which a page hands its event and its view state to the next request.
#pragma once

namespace orvelline::postback {

inline constexpr char16_t kEventTarget[] = u"SorvaneEventTarget";
inline constexpr char16_t kEventArgument[] = u"SorvaneEventArgument";
inline constexpr char16_t kViewState[] = u"SorvaneViewState";
// The view states of all the controls of a page, gathered into the one form that is submitted.
inline constexpr char16_t kCompositeViewState[] = u"SorvaneCompositeViewState";
// Follows the control's name in the name of its form.
inline constexpr char16_t kFormSuffix[] = u"SorvaneForm";
// The client function that posts an event.
inline constexpr char16_t kEventFunction[] = u"SorvaneEvent";

}  // namespace orvelline::postback
