<%@ Language=JScript %><%
var tag = Server.CreateObject("SorvaneReports.SorvaneReportSmartTagInfoParser");
tag.Init(Request);

// A browser posts its next requests back to the viewer's address, whose query names the report and its part: the
// parser reads the form of a post, which holds the viewer's fields alone.
var isPostBack = Request.Form("SorvaneEventTarget").Count > 0;
var report = isPostBack ? String(Request.QueryString("reportsource")) : tag.ReportSource;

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

// Anyone can ask for any report, so the page says which ones it serves, in the markup of the visitor's device.
if (!/^(sales|stock|payroll)$/.test(report)) {
    var served = "This page serves the reports sales, stock and payroll.";
    if (markupKind() == "wml") {
        Response.ContentType = "text/vnd.wap.wml";
        Response.Write('<?xml version="1.0" encoding="utf-8"?>\r\n<!DOCTYPE wml PUBLIC "-//WAPFORUM//DTD WML 1.1//EN" ' +
                       '"http://www.wapforum.org/DTD/wml_1.1.xml">\r\n<wml><card id="reports" title="Reports"><p>' +
                       served + "</p></card></wml>");
    } else {
        Response.Write("<html><head><title>Reports</title></head><body><p>" + served + "</p></body></html>");
    }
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
