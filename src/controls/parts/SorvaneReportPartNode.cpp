#include "controls/parts/SorvaneReportPartNode.h"

#include "controls/parts/SorvaneReportPartNodes.h"
#include "support/xml/PropertyElements.h"

namespace orvelline {

namespace {

using INode = ISorvaneReportPartNode;

}  // namespace

ComPtr<IReportPartID> MakeReportPartID(StringView name) {
    auto id = Create(coclass::ReportPartID);
    Call(id, &IReportPartID::putName, name);
    return id;
}

SorvaneReportPartNode::SorvaneReportPartNode()
    : CopyableImpl(Serve<SorvaneReportPartNode>(coclass::SorvaneReportPartNode)),
      drillDownPath_(Make<SorvaneReportPartNodes>()) {}

const DispatchTable& SorvaneReportPartNode::dispatchTable() const {
    static const DispatchTable table{
        INode::iid,
        {
            Property<&INode::get_Name, &INode::put_Name>(u"Name", 1),
            Property<&INode::get_DrillDownPath, &INode::put_DrillDownPath>(u"DrillDownPath", 2),
            Method<&INode::GetReportPartID>(u"GetReportPartID", 3),
        },
        &CopyableImpl::dispatchTable()};
    return table;
}

HRESULT COMCALL SorvaneReportPartNode::get_Name(BSTR* name) noexcept { return AnswerOrInvalidArg(name, name_); }

HRESULT COMCALL SorvaneReportPartNode::put_Name(BSTR name) noexcept { return Store(name_, ViewOf(name)); }

HRESULT COMCALL SorvaneReportPartNode::get_DrillDownPath(ISorvaneReportPartNodes** path) noexcept {
    return AnswerOrInvalidArg(path, drillDownPath_);
}

HRESULT COMCALL SorvaneReportPartNode::put_DrillDownPath(ISorvaneReportPartNodes* path) noexcept {
    return path ? Store(drillDownPath_, path) : E_INVALIDARG;
}

HRESULT COMCALL SorvaneReportPartNode::GetReportPartID(IReportPartID** id) noexcept {
    return AnswerOrInvalidArg(id, [&] { return MakeReportPartID(name_); });
}

void SorvaneReportPartNode::copyInto(IUnknown* target, bool deep) {
    const auto other = Query<INode>(target);
    Call(other, &INode::put_Name, name_);
    Call(other, &INode::put_DrillDownPath,
         deep && drillDownPath_ ? Get(drillDownPath_, &ISorvaneReportPartNodes::Clone, true) : drillDownPath_);
}

bool SorvaneReportPartNode::hasSameValue(IUnknown* object) {
    const auto other = Query<INode>(object);
    return Get(other, &INode::get_Name) == name_ && AreEqual(drillDownPath_, Get(other, &INode::get_DrillDownPath));
}

void SorvaneReportPartNode::save(const XmlElement& element, ISerializationContext* context) {
    WriteStringProperty(element, u"Name", name_, context);
    WriteNamedObject(element, u"DrillDownPath", TryQuery<IXmlSerializable>(drillDownPath_).get(), context);
}

void SorvaneReportPartNode::load(const XmlElement& element, ISerializationContext* context) {
    name_ = ReadStringProperty(element, u"Name");
    drillDownPath_ = TryQuery<ISorvaneReportPartNodes>(ReadNamedObject(element, u"DrillDownPath", nullptr, context));
}

}  // namespace orvelline
