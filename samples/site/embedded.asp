<%@ Language=JScript %><%
function makeViewer(name, report) {
    var viewer = Server.CreateObject("SorvaneReports.SorvaneReportViewer");
    viewer.Name = name;
    viewer.ReportSource = report;
    viewer.IsDisplayGroupTree = false;
    viewer.HasToggleGroupTreeButton = false;
    viewer.HasSorvaneLogo = false;
    return viewer;
}

// Taking the markup first lets the page speak of the view above it.
var stock = makeViewer("Stock", "stock");
var stockHtml = stock.GetHtmlContent(Request, Response, Session);
var view = stock.CurrentViewInfo;
%><html>
<head>
<meta charset="utf-8">
<title>Two viewers in one page</title>
<style>
body { margin: 24px; color: #1f2937; font: 16px/1.5 system-ui, "Liberation Sans", Arial, sans-serif; }
</style>
</head>
<body>
<h1>Two viewers in one page</h1>
<h2 id="stock"><%= Server.HTMLEncode(view.GroupName || "All warehouses") %>, page <%= view.PageNumber %></h2>
<%= stockHtml %>
<h2>Targets</h2>
<% makeViewer("Targets", "targets").ProcessHttpRequest(Request, Response, Session); %>
</body>
</html>
