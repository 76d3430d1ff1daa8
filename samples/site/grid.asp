<%@ Language=JScript %><%
// The markup that the controls write for this visitor, told as they tell it: by the first product of the user agent
// that names one, else by the first type of the Accept header that does; HTML for any other.
function markupKind() {
    var kinds = {"mozilla": "html", "epoch": "html", "jdk": "html", "up": "wml", "up.browser": "wml", "up.link": "wml",
                 "nokia-mit-browser": "wml", "rainbow": "wml", "url": "chtml", "docomo": "chtml",
                 "text/vnd.wap.wml": "wml", "text/html": "html", "text/*": "html", "*/*": "html"};
    var kindOf = function (name) { return kinds.hasOwnProperty(name) ? kinds[name] : ""; };
    var products = String(Request.ServerVariables("HTTP_USER_AGENT")).toLowerCase().split(" ");
    for (var i = 0; i < products.length; i++) {
        var kind = kindOf(products[i]) || kindOf(products[i].split("/")[0]);
        if (kind) return kind;
    }
    var types = String(Request.ServerVariables("HTTP_ACCEPT")).toLowerCase().split(",");
    for (var j = 0; j < types.length; j++) {
        var accepted = kindOf(types[j].split(";")[0].replace(/^\s+|\s+$/g, ""));
        if (accepted) return accepted;
    }
    return "html";
}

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
// What the page sets beats the visitor's choice, so it chooses for a visitor who has none yet: a browser posts its
// next requests, and a phone follows links that name the control and the history of states that the session keeps
// for it. A link starts afresh too where the session keeps no history, as for a phone without its cookie, or another
// one than the link names, as for a link kept from an earlier visit.
var isGet = String(Request.ServerVariables("REQUEST_METHOD")) == "GET";
var hasLink = Request.QueryString("SorvaneEventTarget").Count > 0;
var history = String(Session(String(Request.ServerVariables("URL")) + grid.Name + "ViewState") || "");
var isOfHistory = history.indexOf(">" + String(Request.QueryString("__srid")) + "<") >= 0;
if (isGet && (!hasLink || !isOfHistory)) grid.IsFlatView = true;

// A phone gets the frame of its own markup from the grid itself, and the rest this page around it.
if (markupKind() != "html") {
    grid.IsOwnPage = true;
    grid.ProcessHttpRequest(Request, Response, Session);
} else {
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
<% } %>
