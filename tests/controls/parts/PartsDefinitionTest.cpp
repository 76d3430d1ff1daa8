/*
 * Builds small trees of named part nodes and checks how a definition and its nodes search,
 * compare, copy and save them. The helpers build a tree from the leaves up, through the path
 * collection that each node owns, and turn lists of part ids into strings that are easy to
 * compare. Tree makes new objects at each call, so a test can change one tree and hold it against
 * another. The last test closes a loop in the tree, where a plain walk would not end.
 */
#include "contracts/ReportPartsDefinition.h"
#include "harness/Expect.h"
#include "support/ComCall.h"
#include "support/xml/ObjectDocuments.h"

namespace orvelline {
namespace {

using INode = ISorvaneReportPartNode;
using INodes = ISorvaneReportPartNodes;
using IDefinition = ISorvaneReportPartsDefinition;
using test::FailureOf;
using testing::HasSubstr;

// The collection is the node's own and not a copy: Node fills a node by adding to what this
// returns.
ComPtr<INodes> PathOf(const ComPtr<INode>& node) { return Get(node, &INode::get_DrillDownPath); }

ComPtr<INode> Node(StringView name, std::initializer_list<ComPtr<INode>> below = {}) {
    auto node = Create(coclass::SorvaneReportPartNode);
    Call(node, &INode::put_Name, name);
    // A null child is added like any other and takes up an index, which Tree uses to put a gap
    // between two nodes.
    for (const auto& child : below) Call(PathOf(node), &INodes::Add, child);
    return node;
}

// City stands in two places: below Region, where it leads to Deep, and at the top, where it leads
// nowhere. A search for that name thus shows which of the two it found.
ComPtr<INode> Tree() {
    return Node(u"", {Node(u"Region", {Node(u"City", {Node(u"Deep")}), Node(u"Total")}), nullptr,
                      Node(u"Chart", {Node(u"Slice", {Node(u"Day"), Node(u"Amount")})}), Node(u"City")});
}

ComPtr<IDefinition> Definition() {
    auto definition = Create(coclass::SorvaneReportPartsDefinition);
    Call(definition, &IDefinition::put_ReportPartNodes, PathOf(Tree()));
    return definition;
}

ComPtr<IReportPartIDs> Ids(std::initializer_list<StringView> names) {
    auto ids = Create(coclass::ReportPartIDs);
    // Each id is taken from a node of that name, so it is made the way the definition makes its
    // own.
    for (StringView name : names) Call(ids, &IReportPartIDs::Add, Get(Node(name), &INode::GetReportPartID));
    return ids;
}

std::string NamesOf(const ComPtr<IReportPartIDs>& ids) {
    std::string names;
    for (int32_t index = 0; index < Get(ids, &IReportPartIDs::get_Count); ++index) {
        // Each name ends with a semicolon, so an id with an empty name would still show.
        names += ToUtf8(Get(Get(ids, &IReportPartIDs::get_Item, index), &IReportPartID::getName)) + ";";
    }
    return names;
}

template <class I>
String XmlOf(const ComPtr<I>& object) {
    return SaveObjectToXml(Query<IXmlSerializable>(object).get(), nullptr);
}

TEST(PartsDefinition, LeadsADrillToThePathOfTheNearestNodeOfThatName) {
    const auto definition = Definition();
    // The null node between Region and Chart yields no id.
    EXPECT_EQ(NamesOf(Get(definition, &IDefinition::get_ReportPartIDs)), "Region;Chart;City;");
    // City gives itself, because the top one is found first and has no path; the deeper one would
    // have given "Deep;". Slice is found below the top level. The search heeds case, so "region"
    // matches no node and comes back as the only part.
    const std::pair<StringView, std::string> cases[] = {
        {u"Region", "City;Total;"}, {u"City", "City;"}, {u"Slice", "Day;Amount;"}, {u"region", "region;"}};
    for (const auto& [name, parts] : cases) {
        EXPECT_EQ(NamesOf(Get(definition, &IDefinition::FindDrillDownParts, name)), parts);
    }
}

TEST(PartsDefinition, ContainsOnlyWholeLevelsInTheirOrder) {
    // Day and Amount are the whole path of Slice, in order. Turned round, or with one missing,
    // they are not found. An empty name does not stand in for the null node of the top level. An
    // empty list is found, a null one is not.
    const std::pair<ComPtr<IReportPartIDs>, BOOL> cases[] = {
        {Ids({u"Day", u"Amount"}), -1},
        {Ids({}), -1},
        {Ids({u"Amount", u"Day"}), 0},
        {Ids({u"Day"}), 0},
        {Ids({u"Region", u"", u"Chart", u"City"}), 0},
        {nullptr, 0},
    };
    for (const auto& [ids, expected] : cases) {
        // Starts as neither of the two expected answers, so a call that succeeds without writing
        // one is noticed.
        BOOL found = 0x55555555;
        EXPECT_EQ(Definition()->ContainsReportPartIDs(ids.get(), &found), S_OK);
        EXPECT_EQ(found, expected);
    }
}

TEST(PartsDefinition, WithoutNodesHasNoParts) {
    const auto definition = Definition();
    Call(definition, &IDefinition::put_ReportPartNodes, nullptr);
    EXPECT_FALSE(Get(definition, &IDefinition::get_ReportPartIDs));
    EXPECT_FALSE(Get(definition, &IDefinition::FindDrillDownParts, u"Region"));
    // Even the empty list, which is found in a tree, is not found where there are no nodes.
    EXPECT_FALSE(Get(definition, &IDefinition::ContainsReportPartIDs, Ids({})));
    // A definition accepts null for its nodes, but a node refuses null for its path.
    EXPECT_EQ(Node(u"Region")->put_DrillDownPath(nullptr), E_INVALIDARG);
}

TEST(PartsDefinition, SurvivesXmlButForItsTitle) {
    const auto saved = Definition();
    // The ampersand has a meaning of its own in XML, so this value survives only if it is escaped
    // on saving and read back on loading.
    Call(saved, &IDefinition::put_DataContext, u"/R&D/*");
    Call(saved, &IDefinition::put_Title, u"Sales");
    const String xml = XmlOf(saved);
    EXPECT_THAT(ToUtf8(xml), HasSubstr("<ReportPartNode xsi:type=\"SorvaneReports.SorvaneReportPartNode\" "
                                       "version=\"2\"><Name>Region</Name><DrillDownPath "));

    const auto loaded = Query<IDefinition>(CreateObjectFromXml(xml, nullptr, nullptr));
    EXPECT_EQ(Get(loaded, &IDefinition::get_DataContext), StringView(u"/R&D/*"));
    EXPECT_TRUE(Get(loaded, &IDefinition::get_Title).empty());
    // Compares with a newly built tree, so the order, the depth and the null node must all have
    // come through.
    EXPECT_TRUE(Get(Get(loaded, &IDefinition::get_ReportPartNodes), &INodes::Equals, PathOf(Tree())));
}

TEST(PartNode, SharesItsPathWithAShallowCopyOnly) {
    const auto node = Tree();
    const auto shallow = Get(node, &INode::Clone, false);
    const auto deep = Get(node, &INode::Clone, true);
    EXPECT_EQ(Get(node, &INode::Equals, deep), -1);

    // Renames a child through the original's path. The shallow copy holds the same path and stays
    // equal, while the deep one still has "Region" and no longer matches.
    Call(Get(PathOf(node), &INodes::get_Item, 0), &INode::put_Name, u"REGION");
    EXPECT_EQ(Get(node, &INode::Equals, shallow), -1);
    EXPECT_EQ(Get(node, &INode::Equals, deep), 0);
    // The node sought is a new object, so it is matched by its content. The index counts the null
    // node: Region 0, null 1, Chart 2, City 3.
    EXPECT_EQ(Get(PathOf(deep), &INodes::FindIndexOf, Node(u"City")), 3);
}

TEST(PartNode, ThatIsReachableFromItselfFailsEveryWalk) {
    // Two loops of the same shape, so that comparing them meets no difference at which the walk
    // could stop.
    const ComPtr<INode> nodes[] = {Node(u"Loop"), Node(u"Loop")};
    for (const auto& node : nodes) Call(PathOf(node), &INodes::Add, node);
    const auto path = PathOf(nodes[0]);

    EXPECT_EQ(FailureOf([&] { Get(nodes[0], &INode::Clone, true); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { Get(nodes[0], &INode::Equals, nodes[1]); }).hr, E_FAIL);
    // No node has this name, so the search cannot end early with a find and has to notice the
    // loop.
    EXPECT_EQ(FailureOf([&] { Get(path, &INodes::FindDrillDownParts, u"Other"); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { Get(path, &INodes::ContainsReportPartIDs, Ids({u"Other"})); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { XmlOf(path); }).hr, E_FAIL);

    // A node that is held by its own path keeps its reference count above zero, so the loops are
    // opened here to let the nodes go.
    for (const auto& node : nodes) Call(PathOf(node), &INodes::RemoveAll);
}

}  // namespace
}  // namespace orvelline
