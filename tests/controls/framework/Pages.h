// Page scripts and their objects, for the framework's tests.
#pragma once

#include "contracts/ExportControl.h"
#include "contracts/ReportViewer.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"

namespace orvelline::test {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The password has to match the one that PayrollPassword sets. A bare plus sign in a form reads as
// a space, so this password also shows whether the post was encoded properly.
inline const FormFields kPayrollLogon = {{"User-HR01Payroll", "ann"}, {"Password-HR01Payroll", "s3cret+"}};

// The payroll sample takes kPayrollLogon while this lives.
struct PayrollPassword : ScopedSetting {
    PayrollPassword() : ScopedSetting(u"PayrollPassword", u"s3cret+") {}
};

inline Visit View(StringView report, Asking asking = {}) {
    // The lambda copies the view, not the characters, so the text behind it must stay alive as
    // long as the visit may run the set-up; a literal does.
    return Visit(
        coclass::SorvaneReportViewer, [=](auto& viewer) { SetReport(viewer, report); }, std::move(asking));
}

inline void SetExport(ISorvaneReportExportControl& control, StringView report, ExportFormat format) {
    const auto options = Create(coclass::ExportOptions);
    Call(options, &IExportOptions::putFormatType, format);
    Call(control, &ISorvaneReportExportControl::put_ExportOptions, options);
    SetReport(control, report);
}

inline void SetLogon(ISorvaneReportServerControl& control, StringView user, StringView password) {
    // Only the user and the password are filled in, and nothing ties the logon to one connection.
    // It goes in as a collection of one because the control takes a ConnectionInfos.
    const auto logon = Create(coclass::ConnectionInfo);
    Call(logon, &IConnectionInfo::putUserName, user);
    Call(logon, &IConnectionInfo::putPassword, password);
    const auto logons = Create(coclass::ConnectionInfos);
    Call(logons, &IConnectionInfos::Add, logon);
    Call(control, &ISorvaneReportServerControl::put_DatabaseLogOnInfos, logons);
}

// Hands back the bare HRESULT, so that a test can expect a failure as well as a success.
inline HRESULT Process(ISorvaneServerControl& control, const Exchange& exchange) {
    return control.ProcessHttpRequest(exchange.request(), exchange.response(), exchange.sessionArgument());
}

}  // namespace orvelline::test
