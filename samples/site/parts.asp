<%@ Language=JScript %><%
function makeNodes(names) {
    var nodes = Server.CreateObject("SorvaneReports.SorvaneReportPartNodes");
    for (var i = 0; i < names.length; i++) {
        var node = Server.CreateObject("SorvaneReports.SorvaneReportPartNode");
        node.Name = names[i];
        nodes.Add(node);
    }
    return nodes;
}

// A region, or its bar in the chart, leads to its countries; a country leads to its orders.
var countries = makeNodes(["Country", "QuantityTotal", "AmountTotal"]);
countries.Item(0).DrillDownPath = makeNodes(["Order", "Customer", "Product", "Amount"]);
var regions = makeNodes(["Region", "QuantityTotal", "AmountTotal", "SalesChart"]);
regions.Item(0).DrillDownPath = countries;
regions.Item(3).DrillDownPath = countries;

var parts = Server.CreateObject("SorvaneReports.SorvaneReportPartsDefinition");
parts.ReportPartNodes = regions;

var viewer = Server.CreateObject("SorvaneReports.SorvaneReportPartsViewer");
viewer.ReportSource = "sales";
viewer.ReportParts = parts;
viewer.ReportTitle = "Sales by region";
viewer.IsDisplayHeadings = true;
viewer.RecordNumber = 8;
viewer.IsOwnPage = true;
viewer.ProcessHttpRequest(Request, Response, Session);
%>
