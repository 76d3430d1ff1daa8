' What an ASP page does with the registered DLLs. The arguments are the ProgIDs to create.
Option Explicit

Sub Expect(condition, label)
    If condition Then WScript.Echo label Else WScript.Echo "FAILED: " & label
End Sub

' The value of a hidden field, as a browser would post it.
Function FieldValue(html, name)
    Dim first
    first = InStr(InStr(html, "name=""" & name & """"), html, "value=""") + 7
    FieldValue = Mid(html, first, InStr(first, html, """") - first)
End Function

' One request. Without an event it is a GET.
Function Visit(eventArgument, viewState)
    Dim exchange, viewer
    Set exchange = CreateObject("SorvaneTests.Exchange")
    exchange.SetVariable "HTTP_USER_AGENT", "Mozilla/4.0 (compatible; MSIE 6.0; Windows NT 5.1)"
    exchange.SetVariable "URL", "/sales.asp"
    If eventArgument = "" Then
        exchange.SetVariable "REQUEST_METHOD", "GET"
    Else
        exchange.SetVariable "REQUEST_METHOD", "POST"
        exchange.SetForm "SorvaneEventTarget", "SorvaneViewer"
        exchange.SetForm "SorvaneEventArgument", eventArgument
        exchange.SetForm "SorvaneViewState", viewState
    End If

    Set viewer = CreateObject("SorvaneReports.SorvaneReportViewer")
    viewer.ReportSource = "sales"
    viewer.IsOwnPage = True
    viewer.ProcessHttpRequest exchange.Request, exchange.Response, Null
    pageNumber = viewer.CurrentViewInfo.PageNumber
    Set Visit = exchange
End Function

' A smart tag's request, through the parser into a parts viewer.
Function SmartTag(objectName, dataContext)
    Dim exchange, tag, viewer
    Set exchange = CreateObject("SorvaneTests.Exchange")
    exchange.SetVariable "HTTP_USER_AGENT", "SRSmartTag"
    exchange.SetVariable "REQUEST_METHOD", "POST"
    exchange.SetForm "reportsource", "sales"
    exchange.SetForm "name", objectName
    exchange.SetForm "datacontext", dataContext

    Set tag = CreateObject("SorvaneReports.SorvaneReportSmartTagInfoParser")
    tag.Init exchange.Request
    Set viewer = CreateObject("SorvaneReports.SorvaneReportPartsViewer")
    viewer.ReportSource = tag.ReportSource
    viewer.ReportParts = tag.ReportParts
    viewer.IsOwnPage = True
    viewer.ProcessHttpRequest exchange.Request, exchange.Response, Null
    SmartTag = exchange.Body
End Function

Dim i, created, pageNumber, first, second, download, viewer

For i = 0 To WScript.Arguments.Count - 1
    If IsObject(CreateObject(WScript.Arguments.Item(i))) Then created = created + 1
Next
WScript.Echo "created " & created & " classes"

Set first = Visit("", "")
Expect pageNumber = 1 And InStr(first.Body, "Amount") > 0, "first page"

Set second = Visit("tb=next", FieldValue(first.Body, "SorvaneViewState"))
Expect pageNumber = 2 And InStr(second.Body, "Amount") > 0, "next page"

Set download = Visit("tb=srexport&text=PDF", FieldValue(second.Body, "SorvaneViewState"))
Expect download.ContentType = "application/pdf" And Left(download.Body, 5) = "%PDF-", "PDF export"

Expect InStr(SmartTag("Country", "/Europe"), ">Sweden<") > 0, "smart tag"

Set viewer = CreateObject("SorvaneReports.SorvaneReportViewer")
On Error Resume Next
viewer.PageToTreeRatio = -1
Expect Err.Number = &H80004005, "error caught"
On Error GoTo 0

WScript.Echo "done"
