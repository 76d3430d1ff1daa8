<%@ Language=JScript %><%
var report = Server.CreateObject("SorvaneReports.ReportDocument");
report.Open("sales");

var wizard = Server.CreateObject("SorvaneReports.BooleanSearchControl");
wizard.ReportDocument = report;

var viewer = Server.CreateObject("SorvaneReports.SorvaneReportInteractiveViewer");
viewer.ReportSource = report;
viewer.BooleanSearchControl = wizard;
viewer.PageTitle = "Sales desk";
viewer.IsOwnPage = true;
viewer.HasRefreshButton = true;
viewer.PageToTreeRatio = 4;
viewer.ProcessHttpRequest(Request, Response, Session);
%>
