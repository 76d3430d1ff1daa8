#include "support/xml/SerializableClasses.h"

#include "contracts/ControlClasses.h"
#include "contracts/DataDefinition.h"
#include "contracts/ExportOptions.h"
#include "contracts/ReportParts.h"
#include "contracts/ReportRequests.h"
#include "contracts/Strings.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

constexpr StringView kPrefix = u"SorvaneReports.";

struct SerializableClass {
    template <class I>
    constexpr SerializableClass(const Coclass<I>& coclass) : clsid(coclass.clsid), name(coclass.name) {}

    GUID clsid;
    StringView name;
};

// None of these does anything but hold values.
constexpr SerializableClass kSerializableClasses[] = {
    coclass::PropertyBag,
    coclass::PropertyBags,
    coclass::Strings,
    coclass::ConnectionInfo,
    coclass::ConnectionInfos,
    coclass::Fields,
    coclass::ResultField,
    coclass::SpecialField,
    coclass::SummaryField,
    coclass::ParameterField,
    coclass::ParameterValues,
    coclass::DiscreteValue,
    coclass::RangeValue,
    coclass::GroupPath,
    coclass::TotallerNodeID,
    coclass::ReportStateInfo,
    coclass::SubreportRequestContext,
    coclass::RequestContext,
    coclass::PageRequestContext,
    coclass::PromptingRequestInfo,
    coclass::ChartDrillDownRequest,
    coclass::GroupNavigationRequest,
    coclass::TextSearchRequest,
    coclass::GroupTreeRequest,
    coclass::ExportOptions,
    coclass::RTFWordExportFormatOptions,
    coclass::ExcelExportFormatOptions,
    coclass::PDFExportFormatOptions,
    coclass::ReportPartID,
    coclass::ReportPartIDs,
    coclass::ReportPartPaging,
    coclass::ReportPartRequestContext,
    coclass::PartDrillDownRequest,
    coclass::ReportPartNavigationRequestContext,
    coclass::SorvaneReportPartNode,
    coclass::SorvaneReportPartNodes,
    coclass::SorvaneReportPartsDefinition,
    coclass::ViewerColumnFormat,
    coclass::ViewerColumnFormats,
};

}  // namespace

ComPtr<IXmlSerializable> CreateSerializableObject(ISerializableObjectFactory* factory, StringView typeName,
                                                  const Bstr& version) {
    if (factory) {
        ComPtr<IUnknown> made;
        const HRESULT hr = TryCall(factory, &ISerializableObjectFactory::CreateObject, typeName, version,
                                   &IXmlSerializable::iid, made.put());
        if (hr != CLASS_E_CLASSNOTAVAILABLE) CheckHR(hr);
        if (made) return Query<IXmlSerializable>(made);
    }
    return CreateObjectFromTypeName(typeName);
}

ComPtr<IXmlSerializable> CreateObjectFromTypeName(StringView typeName) {
    // A type name is a ProgID, so its case does not count.
    if (EqualsIgnoreCase(typeName.substr(0, kPrefix.size()), kPrefix)) {
        for (const SerializableClass& known : kSerializableClasses) {
            if (EqualsIgnoreCase(typeName.substr(kPrefix.size()), known.name)) {
                return Create(Coclass<IXmlSerializable>{known.clsid, known.name.data()});
            }
        }
    }
    Raise(CO_E_CLASSSTRING);
}

}  // namespace orvelline
