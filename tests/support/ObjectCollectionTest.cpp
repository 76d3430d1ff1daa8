/*
 * Exercises the shared collection code through a small collection of property bags. Sample
 * supplies the list 1, null, 2, so that a null item takes part in searching, comparing, copying
 * and saving. The tests cover index limits, equality by value, shallow and deep copies, the way
 * through XML, and collections that contain themselves.
 */
#include "contracts/ConnectionInfo.h"
#include "harness/Expect.h"
#include "support/Bag.h"
#include "support/ObjectCollection.h"
#include "support/xml/ObjectDocuments.h"

namespace orvelline {
namespace {

using test::FailureOf;

// Declares its result as the controls' own collections do.
struct IWideBags : ICollection<"0B7C51D2-6E1A-4F38-A9C4-52D80E7F13B6"_guid, IWideBags, IPropertyBag*, BOOL> {};

struct WideBags final : ObjectCollectionImpl<IWideBags> {
    WideBags() : ObjectCollectionImpl(Serve<WideBags>(Coclass<IWideBags>{GUID_NULL, u"WideBags"}), u"Item") {}
};

Bag Numbered(int32_t number) {
    Bag bag = Bag::New();
    bag.putLong(u"n", number);
    return bag;
}

// 1, null, 2
ComPtr<WideBags> Sample() {
    auto bags = Make<WideBags>();
    // The list grows from 2 to 1, 2 and then to 1, null, 2. Inserting at 0 and in the middle moves
    // the items behind.
    bags->Add(Numbered(2).get());
    bags->Insert(0, Numbered(1).get());
    bags->Insert(1, nullptr);
    return bags;
}

TEST(ObjectCollection, RefusesIndexesOutsideIt) {
    const auto bags = Sample();
    ComPtr<IPropertyBag> item;
    // These are the nearest indexes outside three items. Reading and replacing report another code
    // than removing.
    for (const int32_t index : {-1, 3}) {
        EXPECT_EQ(bags->get_Item(index, item.put()), DISP_E_BADINDEX);
        EXPECT_EQ(bags->put_Item(index, nullptr), DISP_E_BADINDEX);
        EXPECT_EQ(bags->Remove(index), E_INVALIDARG);
    }
    // Inserting at 3 would append; 4 would leave a gap and is refused. A negative capacity is
    // simply accepted, and the count below shows that none of these calls changed the list.
    EXPECT_EQ(bags->Insert(4, nullptr), E_INVALIDARG);
    EXPECT_EQ(bags->EnsureCapacity(-5), S_OK);
    EXPECT_EQ(bags->items().size(), 3U);
}

TEST(ObjectCollection, FindsByValueAndEnumeratesASnapshot) {
    const auto bags = Sample();
    // The bag searched for is a new object with the same content, so it is found by value and not
    // by identity.
    EXPECT_EQ(Get(bags, &IWideBags::FindIndexOf, Numbered(2).get()), 2);
    EXPECT_EQ(Get(bags, &IWideBags::FindIndexOf, nullptr), 1);
    int32_t index = 0;
    // S_FALSE counts as success, so callers have to look at the code or at the index, which is set
    // to -1.
    EXPECT_EQ(bags->FindIndexOf(Numbered(3).get(), &index), S_FALSE);
    EXPECT_EQ(index, -1);

    const auto enumerator = Query<IEnumVARIANT>(Get(bags, &IWideBags::get__NewEnum));
    bags->RemoveAll();
    // The enumerator still has three items after the list was emptied.
    EXPECT_EQ(enumerator->Skip(3), S_OK);
}

TEST(ObjectCollection, SharesItemsOnlyWithAShallowCopyAndAnswersInTheWholeResult) {
    const auto bags = Sample();
    const auto shallow = Get(bags, &IWideBags::Clone, false), deep = Get(bags, &IWideBags::Clone, true);
    // Copying a list onto itself must not empty it first, or the comparison below would fail.
    EXPECT_EQ(bags->CopyTo(bags.get(), VARIANT_TRUE), S_OK);
    // The start value fills all four bytes. An answer written as a 16-bit VARIANT_BOOL would leave
    // the upper half, and the result wouldn't be -1.
    BOOL equal = 0x12345678;
    bags->Equals(deep.get(), &equal);
    EXPECT_EQ(equal, -1);

    // Changes the bag itself, not the list. The shallow copy holds the same bag and stays equal;
    // the deep copy has its own and no longer matches.
    Bag(bags->items()[0]).putLong(u"n", 7);
    bags->Equals(deep.get(), &equal);
    EXPECT_EQ(equal, 0);
    EXPECT_TRUE(Get(bags, &IWideBags::Equals, shallow));
    EXPECT_EQ(bags->Equals(nullptr, &equal), E_POINTER);
}

TEST(ObjectCollection, KeepsANullItemThroughXmlAndRefusesAForeignOne) {
    const auto read = Make<WideBags>();
    LoadObjectFromXml(read.get(), nullptr, SaveObjectToXml(Sample().get(), nullptr));
    EXPECT_TRUE(Get(read, &IWideBags::Equals, Sample()));

    // The item is a well-formed object, but of a type that isn't a property bag, so it can't be
    // asked for the item interface.
    const String foreign =
        kPropertyBagDocumentHead + String(u"><Item xsi:type=\"SorvaneReports.Strings\"/></SorvaneReports.PropertyBag>");
    EXPECT_EQ(FailureOf([&] { LoadObjectFromXml(read.get(), nullptr, foreign); }).hr, E_NOINTERFACE);
}

TEST(ObjectCollection, FailsInsteadOfOverflowingWhenItContainsItself) {
    const ComPtr<WideBags> rings[] = {Sample(), Sample()};
    // The first bag of each list now refers to the list that holds it, so a recursive walk would
    // never reach an end. Two separate rings are needed to compare one with the other.
    for (const auto& ring : rings) Bag(ring->items()[0]).putObject(u"owner", ring->unknown());

    EXPECT_EQ(FailureOf([&] { rings[0]->clone(true); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { rings[0]->equals(rings[1]->unknown()); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { Get(rings[0], &IWideBags::FindIndexOf, rings[1]->items()[0]); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { SaveObjectToXml(rings[0].get(), nullptr); }).hr, E_FAIL);
    // Emptying the lists breaks the rings; their reference counts would otherwise never reach
    // zero.
    for (const auto& ring : rings) ring->RemoveAll();
}

}  // namespace
}  // namespace orvelline
