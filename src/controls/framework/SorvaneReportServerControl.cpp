/*
 * Shows at most one prompt per render, and fails the render when the reset behind the chosen
 * prompt returns false.
 */
#include "controls/framework/SorvaneReportServerControl.h"

namespace orvelline {

SorvaneReportServerControl::SorvaneReportServerControl() : Control(ISorvaneReportServerControlEvents::iid) {}

void SorvaneReportServerControl::preRender() {
    needsLogonPrompt_ = enableLogonPrompt_;
    // With both prompts enabled, logon goes first and the parameter prompt stays off.
    needsParameterPrompt_ = enableParameterPrompt_ && !enableLogonPrompt_;
    if ((needsLogonPrompt_ && !resetLogOnInfos()) || (needsParameterPrompt_ && !resetParameterFields())) {
        RaiseComposedError(E_FAIL, u"Programming Error");
    }
}

}  // namespace orvelline
