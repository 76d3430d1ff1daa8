<%@ Language=JScript %><%
var tag = Server.CreateObject("SorvaneReports.SorvaneReportSmartTagInfoParser");
tag.Init(Request);

// Anyone can ask for any report, so the page says which ones it serves.
if (!/^(sales|stock|payroll)$/.test(tag.ReportSource)) {
    Response.Write("This page serves the reports sales, stock and payroll.");
} else {
    var viewer = Server.CreateObject("SorvaneReports.SorvaneReportPartsViewer");
    viewer.ReportSource = tag.ReportSource;
    viewer.ReportParts = tag.ReportParts;
    if (tag.ConnectionInfos) viewer.DatabaseLogOnInfos = tag.ConnectionInfos;
    if (tag.ParameterFields) viewer.ParameterFields = tag.ParameterFields;
    viewer.IsOwnPage = true;
    viewer.ProcessHttpRequest(Request, Response, Session);
}
%>
