#include "controls/parts/SorvaneReportPartNodes.h"

#include "controls/parts/SorvaneReportPartNode.h"
#include "support/NestingGuard.h"

namespace orvelline {

namespace {

using INode = ISorvaneReportPartNode;
using INodes = ISorvaneReportPartNodes;

// A whole level is searched before the levels below it.
ComPtr<INode> FindNode(INodes& level, StringView name) {
    const NestingGuard nesting;
    std::vector<ComPtr<INode>> others;
    for (int32_t index = 0, count = Get(level, &INodes::get_Count); index < count; ++index) {
        auto node = Get(level, &INodes::get_Item, index);
        if (!node) continue;
        if (Get(node, &INode::get_Name) == name) return node;
        others.push_back(std::move(node));
    }
    for (const auto& node : others) {
        const auto path = Get(node, &INode::get_DrillDownPath);
        if (auto found = path ? FindNode(*path, name) : nullptr) return found;
    }
    return nullptr;
}

ComPtr<IReportPartIDs> DrillDownPartsOf(INodes& nodes, StringView name) {
    const auto node = FindNode(nodes, name);
    const auto path = node ? Get(node, &INode::get_DrillDownPath) : nullptr;
    if (path && Get(path, &INodes::get_Count) > 0) return Get(path, &INodes::get_ReportPartIDs);

    auto ids = Create(coclass::ReportPartIDs);
    Call(ids, &IReportPartIDs::Add, node ? Get(node, &INode::GetReportPartID) : MakeReportPartID(name));
    return ids;
}

}  // namespace

SorvaneReportPartNodes::SorvaneReportPartNodes()
    : ObjectCollectionImpl(Serve<SorvaneReportPartNodes>(coclass::SorvaneReportPartNodes), u"ReportPartNode") {}

const DispatchTable& SorvaneReportPartNodes::dispatchTable() const {
    static const DispatchTable table{INodes::iid,
                                     {
                                         Property<&INodes::get_ReportPartIDs>(u"ReportPartIDs", 1),
                                         Method<&INodes::FindDrillDownParts>(u"FindDrillDownParts", 2),
                                         Method<&INodes::ContainsReportPartIDs>(u"ContainsReportPartIDs", 3),
                                     },
                                     &ObjectCollectionImpl::dispatchTable()};
    return table;
}

HRESULT COMCALL SorvaneReportPartNodes::get_ReportPartIDs(IReportPartIDs** ids) noexcept {
    return AnswerOrInvalidArg(ids, [&] {
        auto list = Create(coclass::ReportPartIDs);
        for (const auto& node : items()) {
            if (node) Call(list, &IReportPartIDs::Add, Get(node, &INode::GetReportPartID));
        }
        return list;
    });
}

HRESULT COMCALL SorvaneReportPartNodes::FindDrillDownParts(BSTR name, IReportPartIDs** ids) noexcept {
    return AnswerOrInvalidArg(ids, [&] { return DrillDownPartsOf(*this, ViewOf(name)); });
}

HRESULT COMCALL SorvaneReportPartNodes::ContainsReportPartIDs(IReportPartIDs* ids, BOOL* found) noexcept {
    return AnswerOrInvalidArg(found, [&] { return ToVariantBool(ids && (consistsOf(*ids) || containsBelow(*ids))); });
}

bool SorvaneReportPartNodes::consistsOf(IReportPartIDs& ids) const {
    if (std::ssize(items()) != Get(ids, &IReportPartIDs::get_Count)) return false;
    for (int32_t index = 0; const auto& node : items()) {
        const auto id = Get(ids, &IReportPartIDs::get_Item, index++);
        if (!node || !id) return false;
        const Bstr name = Get(id, &IReportPartID::getName);
        if (name.isNull() || name != Get(node, &INode::get_Name)) return false;
    }
    return true;
}

bool SorvaneReportPartNodes::containsBelow(IReportPartIDs& ids) const {
    const NestingGuard nesting;
    return std::ranges::any_of(items(), [&](const auto& node) {
        const auto path = node ? Get(node, &INode::get_DrillDownPath) : nullptr;
        return path && Get(path, &INodes::ContainsReportPartIDs, &ids);
    });
}

}  // namespace orvelline
