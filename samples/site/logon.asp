<%@ Language=JScript %><%
var viewer = Server.CreateObject("SorvaneReports.SorvaneReportViewer");
viewer.ReportSource = "payroll";
viewer.IsOwnPage = true;
viewer.HasRefreshButton = true;
viewer.ProcessHttpRequest(Request, Response, Session);
%>
