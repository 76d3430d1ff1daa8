<%@ Language=JScript %><%
Session("visits") = (Session("visits") || 0) + 1;
// A session holds a bounded amount: a note past it is refused, and the session keeps the note that it had.
var refusal = "";
if (Request.Form("note").Count > 0) {
    try {
        Session("note") = String(Request.Form("note"));
    } catch (e) {
        refusal = e.description;
    }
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

var kind = markupKind();

// In a deck, "$" would start a variable.
function encode(text) {
    var markup = Server.HTMLEncode(text);
    return kind == "wml" ? markup.replace(/\$/g, "$$$$") : markup;
}

// A phone has no tables: a pair is a line.
function writeRow(name, value) {
    if (kind == "html") {
        Response.Write("<tr><th>" + encode(name) + "</th><td>" + encode(value) + "</td></tr>");
    } else {
        Response.Write("<b>" + encode(name) + "</b> " + encode(value) + (kind == "wml" ? "<br/>\r\n" : "<br>\r\n"));
    }
}

function writeRows(fields) {
    if (fields.Count == 0) {
        Response.Write(kind == "html" ? '<tr><td class="none">Nothing was sent.</td></tr>'
                                      : "Nothing was sent." + (kind == "wml" ? "<br/>\r\n" : "<br>\r\n"));
    }
    for (var i = 1; i <= fields.Count; i++) writeRow(fields.Key(i), fields.Item(i));
}

function writeSession() {
    writeRow("visits", Session("visits"));
    writeRow("note", Session("note"));
    if (refusal) writeRow("note refused", refusal);
}

if (kind == "wml") {
    // A deck could send typed text only through a variable, so it has no form for the note.
    Response.ContentType = "text/vnd.wap.wml";
%><?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE wml PUBLIC "-//WAPFORUM//DTD WML 1.1//EN" "http://www.wapforum.org/DTD/wml_1.1.xml">
<wml>
<card id="echo" title="Echo"><p>
What a page sees of the query, the form and the session.<br/>
<b>Query</b><br/>
<% writeRows(Request.QueryString) %><b>Form</b><br/>
<% writeRows(Request.Form) %><b>Session</b><br/>
<% writeSession() %></p></card>
</wml>
<% } else if (kind == "chtml") {
    // An i-mode phone reads compact HTML, which has no style and no newer elements.
%><html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Echo</title>
</head>
<body>
<h1>Echo</h1>
<p>What a page sees of the query, the form and the session. <a href="./">All samples</a></p>
<form method="post" action="echo.asp">
A note for the session to keep <input name="note">
<input type="submit" value="Send">
</form>
<h2>Query</h2>
<% writeRows(Request.QueryString) %><h2>Form</h2>
<% writeRows(Request.Form) %><h2>Session</h2>
<% writeSession() %></body>
</html>
<% } else { %><!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Echo</title>
<link rel="stylesheet" href="site.css">
</head>
<body>
<header>
<h1>Echo</h1>
<p>What a page sees of the query, the form and the session. <a href="./">All samples</a></p>
</header>
<main>
<form method="post">
<label>A note for the session to keep <input name="note"></label>
<button>Send</button>
</form>
<h2>Query</h2>
<table id="query"><% writeRows(Request.QueryString) %></table>
<h2>Form</h2>
<table id="form"><% writeRows(Request.Form) %></table>
<h2>Session</h2>
<table id="session"><% writeSession() %></table>
</main>
</body>
</html>
<% } %>
