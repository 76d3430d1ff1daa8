<%@ Language=JScript %><%
// The visitor chooses the format, and one of two reports: a page must never pass a posted name on as it is.
var formats = {report: 0, word: 1, excel: 2, rtf: 3, pdf: 5, records: 6, text: 7};
var format = String(Request.QueryString("format"));
var report = String(Request.QueryString("report")) == "payroll" ? "payroll" : "sales";

var options = Server.CreateObject("SorvaneReports.ExportOptions");
options.FormatType = formats.hasOwnProperty(format) ? formats[format] : formats.pdf;

var control = Server.CreateObject("SorvaneReports.SorvaneReportExportControl");
control.Name = report;
control.ReportSource = report;
control.ExportOptions = options;
control.ExportAsAttachment = true;
control.IsOwnPage = true;
// A prompt posts back to this address.
control.URI = "export.asp?format=" + encodeURIComponent(format) + "&report=" + report;
control.ProcessHttpRequest(Request, Response, Session);
%>
