<%@ Language=JScript %><%
var report = Server.CreateObject("SorvaneReports.ReportDocument");
report.Open("sales");

// The grouped view lists the regions on level 0, the countries on level 1 and the orders on level 2.
// The flat view is level -1.
var formats = Server.CreateObject("SorvaneReports.ViewerColumnFormats");
formats.AddFieldAtLevel("Region", "0");
formats.AddFieldAtLevel("Quantity (Region)", "0");
formats.AddFieldFormat("Amount (Region)", "0", "money", "$#,##0");

formats.AddFieldAtLevel("Region", "1");
formats.AddFieldAtLevel("Country", "1");
formats.AddFieldAtLevel("Quantity (Country)", "1");
formats.AddFieldFormat("Amount (Country)", "1", "money", "$#,##0");

function addOrderColumns(level) {
    formats.AddFieldAtLevel("Order", level);
    formats.AddFieldFormat("Day", level, "", "yyyy-MM-dd");
    formats.AddFieldAtLevel("Country", level);
    formats.AddFieldAtLevel("Customer", level);
    formats.AddFieldAtLevel("Product", level);
    formats.AddFieldAtLevel("Quantity", level);
    formats.AddFieldFormat("Amount", level, "money", "$#,##0.00");
}
addOrderColumns("2");
addOrderColumns("-1");

var grid = Server.CreateObject("SorvaneReports.SorvaneReportGridViewer");
grid.ReportDocument = report;
grid.ColumnFormats = formats;
grid.PageSize = 20;
grid.Left = 12;
grid.Top = 12;
grid.Width = 960;
grid.GridToTreeRatio = 4;
grid.IsBestFitGrid = false;
// What the page sets beats the visitor's choice, so it chooses for the first request only: a browser posts the next
// ones, and a phone follows links that name their control.
var isFirstRequest = String(Request.ServerVariables("REQUEST_METHOD")) == "GET" &&
    !/(^|&)SorvaneEventTarget=/i.test(String(Request.ServerVariables("QUERY_STRING")));
if (isFirstRequest) grid.IsFlatView = true;
%><html>
<head>
<meta charset="utf-8">
<title>Grid viewer</title>
<style>.money { font-weight: 600; }</style>
</head>
<body>
<% grid.ProcessHttpRequest(Request, Response, Session); %>
</body>
</html>
