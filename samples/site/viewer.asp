<%@ Language=JScript %><%
var viewer = Server.CreateObject("SorvaneReports.SorvaneReportViewer");
viewer.ReportSource = "sales";
viewer.IsOwnPage = true;
viewer.HasRefreshButton = true;
viewer.PageToTreeRatio = 4;
viewer.ProcessHttpRequest(Request, Response, Session);
%>
