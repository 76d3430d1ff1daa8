// The tree that tells a parts viewer which report objects to show, and where drilling on one of them leads.
// The type library declares truth values here as BOOL; true is -1.
#pragma once

#include "contracts/ControlClasses.h"
#include "contracts/ReportParts.h"

namespace orvelline {

struct ISorvaneReportPartNode : ICopyable<"3AA2E6B8-9B4C-11D5-B7FC-00034712521A"_guid, ISorvaneReportPartNode, BOOL> {
    /// The report object that the node stands for.
    virtual HRESULT COMCALL get_Name(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_Name(BSTR name) noexcept = 0;
    /// What a drill on this node shows. It cannot be set to null, but a node read from XML may have none.
    virtual HRESULT COMCALL get_DrillDownPath(ISorvaneReportPartNodes** path) noexcept = 0;
    virtual HRESULT COMCALL put_DrillDownPath(ISorvaneReportPartNodes* path) noexcept = 0;
    /// A new id that holds the name alone.
    virtual HRESULT COMCALL GetReportPartID(IReportPartID** id) noexcept = 0;
};

/// An item may be null.
struct ISorvaneReportPartNodes
    : ICollection<"3AA2E6BA-9B4C-11D5-B7FC-00034712521A"_guid, ISorvaneReportPartNodes, ISorvaneReportPartNode*, BOOL> {
    /// A new list with the id of each node.
    virtual HRESULT COMCALL get_ReportPartIDs(IReportPartIDs** ids) noexcept = 0;
    /// The drill-down path of the first node of that name, at any depth. Without such a node, or where its path is
    /// empty, one id of that name.
    virtual HRESULT COMCALL FindDrillDownParts(BSTR name, IReportPartIDs** ids) noexcept = 0;
    /// Whether this collection, or one below it, holds exactly these parts in this order.
    virtual HRESULT COMCALL ContainsReportPartIDs(IReportPartIDs* ids, BOOL* found) noexcept = 0;
};

/// Without a node collection the lists are null and nothing is found.
struct ISorvaneReportPartsDefinition : Interface<"3AA2E6BC-9B4C-11D5-B7FC-00034712521A"_guid, IDispatch> {
    virtual HRESULT COMCALL get_ReportPartIDs(IReportPartIDs** ids) noexcept = 0;
    /// Where in the report's data the search for the objects starts.
    virtual HRESULT COMCALL get_DataContext(BSTR* context) noexcept = 0;
    virtual HRESULT COMCALL put_DataContext(BSTR context) noexcept = 0;
    virtual HRESULT COMCALL get_ReportPartNodes(ISorvaneReportPartNodes** nodes) noexcept = 0;
    virtual HRESULT COMCALL put_ReportPartNodes(ISorvaneReportPartNodes* nodes) noexcept = 0;
    virtual HRESULT COMCALL FindDrillDownParts(BSTR name, IReportPartIDs** ids) noexcept = 0;
    /// Not kept in XML.
    virtual HRESULT COMCALL get_Title(BSTR* title) noexcept = 0;
    virtual HRESULT COMCALL put_Title(BSTR title) noexcept = 0;
    virtual HRESULT COMCALL ContainsReportPartIDs(IReportPartIDs* ids, BOOL* found) noexcept = 0;
};

}  // namespace orvelline
