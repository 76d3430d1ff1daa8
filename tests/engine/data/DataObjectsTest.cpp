#include "contracts/ReportParts.h"
#include "contracts/Strings.h"
#include "engine/data/DataClasses.h"
#include "engine/data/Field.h"
#include "harness/Expect.h"
#include "platform/Calendar.h"
#include "support/Bag.h"

namespace orvelline::engine {
namespace {

using test::FailureOf;

String Serialize(IUnknown* object, XmlOptions options = XmlOptions::OmitCurrentVersion) {
    const auto serializer = Create(coclass::XmlSerializer);
    Call(Query<IXmlSerializerOptions>(serializer), &IXmlSerializerOptions::setOptions, options);
    return Get(serializer, &IXmlSerializer::serialize, Query<IXmlSerializable>(object)).str();
}

template <class I>
ComPtr<I> Deserialize(const String& xml) {
    return Query<I>(Get(Create(coclass::XmlSerializer), &IXmlSerializer::deserialize, xml));
}

template <class I>
ComPtr<I> ThroughXml(const ComPtr<I>& object) {
    return Deserialize<I>(Serialize(object.get()));
}

ComPtr<IDiscreteValue> Discrete(const Variant& value) {
    auto discrete = Create(coclass::DiscreteValue);
    Call(discrete, &IDiscreteValue::putValue, value);
    return discrete;
}

TEST(PropertyBag, GivesEveryKindBackThroughXml) {
    const String awkward = String(u" a\r\n\t\\0041<&>]]>+\U0001F600") + u'\0' + u'\x1' + char16_t(0xD800) + u"\xFFFF ";
    const Variant values[] = {awkward,
                              u"",
                              u"  ",
                              true,
                              INT32_MIN,
                              0.1 + 0.2,
                              -1e300,
                              Variant::Currency({12345678}),
                              Variant::Null(),
                              Variant(),
                              Variant::Date(*ToOleDate({1850, 2, 3, 4, 5, 6}))};
    const auto bag = Create(coclass::PropertyBag);
    for (size_t i = 0; i < std::size(values); ++i) Bag(bag).putVariant(ToString(i), values[i]);
    Bag(bag).putString(u"null \n\"", Bstr());
    Bag(bag).addBag(u"inner").putLong(u"filled later", 5);

    const Bag read = ThroughXml(bag);
    for (size_t i = 0; i < std::size(values); ++i) {
        const Variant value = read.getVariant(ToString(i));
        EXPECT_TRUE(value.type() == values[i].type() && AreEqualValues(value, values[i])) << i;
    }
    EXPECT_TRUE(read.contains(u"null \n\"") && read.getString(u"null \n\"").isNull());
    EXPECT_FALSE(read.getString(u"1").isNull());
    EXPECT_EQ(read.getBag(u"inner").getLong(u"filled later"), 5);
}

TEST(PropertyBag, ReadsAnAbsentKeyAsNothingAndRefusesAnotherKind) {
    const auto bag = Create(coclass::PropertyBag);
    Bag(bag).putLong(u"Page", 3);
    EXPECT_TRUE(Get(bag, &IPropertyBag::getString, u"page").isNull());
    EXPECT_FALSE(Get(bag, &IPropertyBag::getObject, u"page"));
    EXPECT_EQ(FailureOf([&] { Get(bag, &IPropertyBag::getObject, u"Page"); }).hr, DISP_E_TYPEMISMATCH);
}

TEST(PropertyBag, MatchesABagThatHasAllItsEntries) {
    const auto logon = Create(coclass::PropertyBag), connection = Create(coclass::PropertyBag);
    Bag(connection).putString(u"Server", u"SRV");
    Bag(connection).putString(u"Database", u"DB");
    Bag(logon).putString(u"Server", u"SRV");
    EXPECT_TRUE(Get(logon, &IPropertyBag::matches, connection));
    EXPECT_FALSE(Get(connection, &IPropertyBag::matches, logon));
    EXPECT_FALSE(AreEqual(logon, connection));
    Bag(logon).putString(u"Server", u"Other");
    EXPECT_FALSE(Get(logon, &IPropertyBag::matches, connection));
}

TEST(XmlSerializer, BeginsWithTheHeadThatAViewStateLeavesOutAndNamesTheVersionOnce) {
    const Bag bag = Bag::New();
    bag.addBag(u"inner");
    const String xml = Serialize(bag.get());
    EXPECT_THAT(ToUtf8(xml), testing::StartsWith(ToUtf8(kPropertyBagDocumentHead) +
                                                 "xsi:type=\"SorvaneReports.PropertyBag\" version=\"2\""));
    EXPECT_EQ(xml.find(u"version="), xml.rfind(u"version="));
}

TEST(XmlSerializer, ReadsBackEveryClassThatItWrites) {
    for (const ClassEntry& entry : DataClasses()) {
        const ComPtr<ObjectCore> object = entry.create();
        if (auto* data = Native<CopyableObject>(object->unknown())) {
            EXPECT_TRUE(data->equals(ThroughXml(data->clone(true)).get())) << ToUtf8(entry.name);
        }
    }
}

TEST(XmlSerializer, WritesSharedContentOnceAndRefusesAReferenceToAnObjectStillLoading) {
    const Bag bag = Bag::New(), inner = bag.addBag(u"a");
    inner.putString(u"Text", u"once");
    bag.putBag(u"b", inner);
    const String xml = Serialize(bag.get(), XmlOptions::SharedContent);
    EXPECT_EQ(xml.find(u"once"), xml.rfind(u"once"));
    const Bag read = Deserialize<IPropertyBag>(xml);
    EXPECT_EQ(read.getBag(u"a").get(), read.getBag(u"b").get());

    const String type = u"xsi:type=\"SorvaneReports.PropertyBag\"";
    const String entry = u"<Entry Key=\"k\" VariantType=\"Object\" id=\"1\" " + type + u">";
    const String cycle =
        kPropertyBagDocumentHead + type + u">" + entry + entry + u"</Entry></Entry></SorvaneReports.PropertyBag>";
    EXPECT_EQ(FailureOf([&] { Deserialize<IPropertyBag>(cycle); }).hr, E_FAIL);
}

TEST(XmlSerializer, WritesNothingDeeperThanItCanRead) {
    const auto root = Create(coclass::PropertyBag);
    Bag innermost = root;
    for (int level = 2; level < kMaxXmlDepth; ++level) innermost = innermost.addBag(u"k");
    innermost.putLong(u"n", 1);
    EXPECT_TRUE(AreEqual(root, ThroughXml(root)));
    innermost.addBag(u"k");
    EXPECT_EQ(FailureOf([&] { Serialize(root.get()); }).hr, E_FAIL);
}

TEST(ConnectionInfo, KeepsANullPasswordAnEmptyOneAndARealOneApart) {
    ComPtr<IConnectionInfo> previous;
    for (const Bstr& password : {Bstr(), Bstr(u""), Bstr(u" secret\n\u5BC6")}) {
        const auto logon = Create(coclass::ConnectionInfo);
        Call(logon, &IConnectionInfo::putPassword, password);
        EXPECT_EQ(Serialize(logon.get()).find(u"secret"), String::npos);
        const Bstr read = Get(ThroughXml(logon), &IConnectionInfo::getPassword);
        EXPECT_EQ(read, password);
        EXPECT_EQ(read.isNull(), password.isNull());
        EXPECT_FALSE(AreEqual(logon, std::exchange(previous, logon)));
    }
}

TEST(ParameterFields, EqualTheirTrimmedCopyInTheViewStateUntilAValueChanges) {
    const auto field = Create(coclass::ParameterField);
    const auto range = Create(coclass::RangeValue);
    Call(range, &IRangeValue::putStartValue, Variant(5).changeType(VT_I2));
    Call(range, &IRangeValue::putLowerBoundType, RangeBound::Inclusive);
    Call(field, &IField::putName, u"Amount");
    Call(field, &IParameterField::putFieldOption, 3);
    Call(field, &IParameterField::putMaximumValue, Discrete(9.5));
    Call(Get(field, &IParameterField::getCurrentValues), &IParameterValues::Add, range);
    Call(Get(field, &IParameterField::getDefaultValues), &IParameterValues::Add, Discrete(1));
    const auto fields = Create(coclass::ParameterFields);
    Call(fields, &IFields::Add, field);

    const auto copy = Get(fields, &IFields::Clone, true);
    const auto trimmed = Query<IParameterField>(Get(copy, &IFields::get_Item, 0));
    Call(trimmed, &IParameterField::putFieldOption, 0);
    Call(trimmed, &IParameterField::putDefaultValues, nullptr);
    EXPECT_EQ(Get(Get(ThroughXml(field), &IParameterField::getDefaultValues), &IParameterValues::get_Count), 1);
    EXPECT_TRUE(AreEqual(fields, ThroughXml(copy)));

    Call(range, &IRangeValue::putLowerBoundType, RangeBound::Exclusive);
    EXPECT_FALSE(AreEqual(fields, copy));
    EXPECT_FALSE(Get(range, &IParameterValue::Equals, Discrete(5)));
}

TEST(Fields, AreFoundByTheirExactName) {
    const auto fields = Create(coclass::Fields);
    Call(fields, &IFields::Add, nullptr);
    Call(fields, &IFields::Add, MakeResultField(u"Region", ValueType::String, u"{Sales.Region}"));
    EXPECT_EQ(Get(ThroughXml(fields), &IFields::Find, u"Region", FieldNameKind::DisplayName, 0U), 1);
    EXPECT_EQ(Get(fields, &IFields::Find, u"region", FieldNameKind::DisplayName, 0U), -1);
}

TEST(Strings, AreFilledByAScriptAndSurviveXml) {
    const auto strings = Create(coclass::Strings);
    Variant argument(u" a\r\n");
    DISPPARAMS arguments{const_cast<VARIANT*>(&argument.get()), nullptr, 1, 0};
    ASSERT_EQ(
        strings->Invoke(collection_dispid::kAdd, GUID_NULL, 0, DISPATCH_METHOD, &arguments, nullptr, nullptr, nullptr),
        S_OK);
    EXPECT_EQ(Get(ThroughXml(strings), &IStrings::FindIndexOf, u" a\r\n"), 0);
}

TEST(GroupPath, KeepsItsPositionsWhenATextIsMalformed) {
    const auto path = Create(coclass::GroupPath);
    Call(path, &IGroupPath::putText, u"0-12-1");
    for (StringView bad : {u"-1", u"1-", u"1--2", u"a", u"1 ", u"99999999999"}) {
        EXPECT_EQ(FailureOf([&] { Call(path, &IGroupPath::putText, bad); }).hr, E_INVALIDARG) << ToUtf8(bad);
    }
    EXPECT_EQ(Get(path, &IGroupPath::getLevel), 3);
    EXPECT_EQ(Get(ThroughXml(path), &IGroupPath::get_Item, 1).toLong(), 12);
}

TEST(ReportPartIDs, GiveTheirDataContextToEveryId) {
    const auto ids = Create(coclass::ReportPartIDs);
    Call(ids, &IReportPartIDs::Add, nullptr);
    for (int i = 0; i < 2; ++i) Call(ids, &IReportPartIDs::Add, Create(coclass::ReportPartID));
    Call(ids, &IReportPartIDs::putDataContext, u"/USA/*");
    EXPECT_EQ(Get(Get(ids, &IReportPartIDs::get_Item, 2), &IReportPartID::getDataContext).str(), u"/USA/*");
    EXPECT_EQ(Get(ids, &IReportPartIDs::getDataContext).str(), u"/USA/*");
}

TEST(PageRequestContext, HasAViewOfItsOwnInADeepCopy) {
    const auto page = Create(coclass::PageRequestContext);
    const auto view = Create(coclass::RequestContext);
    Call(page, &IPageRequestContext::putRequestContext, view);
    Call(page, &IPageRequestContext::putPageNumber, 4);
    const auto copy = Get(page, &IPageRequestContext::Clone, true);
    Call(view, &IRequestContext::putViewContext, Create(coclass::TotallerNodeID));
    EXPECT_EQ(Get(copy, &IPageRequestContext::getPageNumber), 4);
    EXPECT_FALSE(Get(Get(copy, &IPageRequestContext::getRequestContext), &IRequestContext::getViewContext));
}

}  // namespace
}  // namespace orvelline::engine
