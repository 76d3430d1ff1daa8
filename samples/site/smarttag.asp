<%@ Language=JScript %><%
var tag = Server.CreateObject("SorvaneReports.SorvaneReportSmartTagInfoParser");
tag.Init(Request);

// A browser posts its next requests back to the viewer's address, whose query names the report and its part: the
// parser reads the form of a post, which holds the viewer's fields alone.
var isPostBack = Request.Form("SorvaneEventTarget").Count > 0;
var report = isPostBack ? String(Request.QueryString("reportsource")) : tag.ReportSource;

// Anyone can ask for any report, so the page says which ones it serves.
if (!/^(sales|stock|payroll)$/.test(report)) {
    Response.Write("This page serves the reports sales, stock and payroll.");
} else {
    var viewer = Server.CreateObject("SorvaneReports.SorvaneReportPartsViewer");
    viewer.ReportSource = report;
    if (!isPostBack) {
        viewer.ReportParts = tag.ReportParts;
        if (tag.ConnectionInfos) viewer.DatabaseLogOnInfos = tag.ConnectionInfos;
        if (tag.ParameterFields) viewer.ParameterFields = tag.ParameterFields;
    }
    // The part that the tag asked for, and never its logons or answers, which the view state keeps.
    var query = "?reportsource=" + encodeURIComponent(report) + "&name=" + encodeURIComponent(tag.ObjectName);
    if (tag.DataContext) query += "&datacontext=" + encodeURIComponent(tag.DataContext);
    viewer.URI = String(Request.ServerVariables("URL")) + (isPostBack ? "?" + Request.ServerVariables("QUERY_STRING") : query);
    viewer.IsOwnPage = true;
    viewer.ProcessHttpRequest(Request, Response, Session);
}
%>
