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

// Taking the markup first lets the page speak of the view above it, in the markup of the device that asked.
var kind = markupKind();
var stock = makeViewer("Stock", "stock");
var stockHtml = stock.GetHtmlContent(Request, Response, Session);
var targetsHtml = makeViewer("Targets", "targets").GetHtmlContent(Request, Response, Session);
var view = stock.CurrentViewInfo;
var heading = Server.HTMLEncode(view.GroupName || "All warehouses") + ", page " + view.PageNumber;

if (kind == "wml") {
    // A deck of one card, in which "$" would start a variable.
    Response.ContentType = "text/vnd.wap.wml";
%><?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE wml PUBLIC "-//WAPFORUM//DTD WML 1.1//EN" "http://www.wapforum.org/DTD/wml_1.1.xml">
<wml>
<card id="embedded" title="Two viewers in one page"><p>
<b><%= heading.replace(/\$/g, "$$$$") %></b><br/>
<%= stockHtml %>
<b>Targets</b><br/>
<%= targetsHtml %>
</p></card>
</wml>
<% } else if (kind == "chtml") {
    // An i-mode phone reads compact HTML, which has no style.
%><html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Two viewers in one page</title>
</head>
<body>
<h1>Two viewers in one page</h1>
<h2><%= heading %></h2>
<%= stockHtml %>
<h2>Targets</h2>
<%= targetsHtml %>
</body>
</html>
<% } else { %><html>
<head>
<meta charset="utf-8">
<title>Two viewers in one page</title>
<style>
body { margin: 24px; color: #1f2937; font: 16px/1.5 system-ui, "Liberation Sans", Arial, sans-serif; }
</style>
</head>
<body>
<h1>Two viewers in one page</h1>
<h2 id="stock"><%= heading %></h2>
<%= stockHtml %>
<h2>Targets</h2>
<%= targetsHtml %>
</body>
</html>
<% } %>
