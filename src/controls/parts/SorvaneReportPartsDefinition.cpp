#include "controls/parts/SorvaneReportPartsDefinition.h"

#include "controls/parts/SorvaneReportPartNodes.h"
#include "support/xml/PropertyElements.h"

namespace orvelline {

SorvaneReportPartsDefinition::SorvaneReportPartsDefinition()
    : SerializableImpl(Serve<SorvaneReportPartsDefinition>(coclass::SorvaneReportPartsDefinition)),
      nodes_(Make<SorvaneReportPartNodes>()) {}

const DispatchTable& SorvaneReportPartsDefinition::dispatchTable() const {
    using I = ISorvaneReportPartsDefinition;
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_ReportPartIDs>(u"ReportPartIDs", 1),
            Property<&I::get_DataContext, &I::put_DataContext>(u"DataContext", 2),
            Property<&I::get_ReportPartNodes, &I::put_ReportPartNodes>(u"ReportPartNodes", 3),
            Method<&I::FindDrillDownParts>(u"FindDrillDownParts", 4),
            Property<&I::get_Title, &I::put_Title>(u"Title", 5),
            Method<&I::ContainsReportPartIDs>(u"ContainsReportPartIDs", 6),
        }};
    return table;
}

HRESULT COMCALL SorvaneReportPartsDefinition::get_ReportPartIDs(IReportPartIDs** ids) noexcept {
    return AnswerOrInvalidArg(
        ids, [&] { return nodes_ ? Get(nodes_, &ISorvaneReportPartNodes::get_ReportPartIDs) : nullptr; });
}

HRESULT COMCALL SorvaneReportPartsDefinition::FindDrillDownParts(BSTR name, IReportPartIDs** ids) noexcept {
    return AnswerOrInvalidArg(
        ids, [&] { return nodes_ ? Get(nodes_, &ISorvaneReportPartNodes::FindDrillDownParts, name) : nullptr; });
}

HRESULT COMCALL SorvaneReportPartsDefinition::ContainsReportPartIDs(IReportPartIDs* ids, BOOL* found) noexcept {
    return AnswerOrInvalidArg(
        found, [&] { return nodes_ ? Get(nodes_, &ISorvaneReportPartNodes::ContainsReportPartIDs, ids) : 0; });
}

void SorvaneReportPartsDefinition::save(const XmlElement& element, ISerializationContext* context) {
    WriteStringProperty(element, u"DataContext", dataContext_, context);
    WriteNamedObject(element, u"ReportPartNodes", TryQuery<IXmlSerializable>(nodes_).get(), context);
}

void SorvaneReportPartsDefinition::load(const XmlElement& element, ISerializationContext* context) {
    dataContext_ = ReadStringProperty(element, u"DataContext");
    nodes_ = TryQuery<ISorvaneReportPartNodes>(ReadNamedObject(element, u"ReportPartNodes", nullptr, context));
}

}  // namespace orvelline
