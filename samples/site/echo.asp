<%@ Language=JScript %><%
Session("visits") = (Session("visits") || 0) + 1;
if (Request.Form("note").Count > 0) Session("note") = String(Request.Form("note"));

function writeRow(name, value) {
    Response.Write("<tr><th>" + Server.HTMLEncode(name) + "</th><td>" + Server.HTMLEncode(value) + "</td></tr>");
}

function writeRows(fields) {
    if (fields.Count == 0) Response.Write('<tr><td class="none">Nothing was sent.</td></tr>');
    for (var i = 1; i <= fields.Count; i++) writeRow(fields.Key(i), fields.Item(i));
}
%><!DOCTYPE html>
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
<table id="session"><% writeRow("visits", Session("visits")); writeRow("note", Session("note")) %></table>
</main>
</body>
</html>
