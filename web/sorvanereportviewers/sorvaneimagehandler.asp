<%@ Language=JScript EnableSessionState=False %><%
// Sends the temporary image that the query key "dynamicimage" names. Nothing may follow the script: it would end up
// in the image.
Server.CreateObject("SorvaneReports.SorvaneImageHandler").HandleImage(Request, Response);
%>