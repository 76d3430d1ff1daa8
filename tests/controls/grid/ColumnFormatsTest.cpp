/*
 * Checks the collection of column formats by itself, without a grid: what its adding methods
 * store, how its copies relate to it, and what XML preserves. Formats() builds the same sample for
 * each test, and Describe() turns a collection into texts so that two of them can be compared by
 * content.
 */
#include "contracts/ColumnFormat.h"
#include "contracts/ControlClasses.h"
#include "harness/Expect.h"
#include "support/ComCall.h"
#include "support/StringHelpers.h"
#include "support/xml/ObjectDocuments.h"

namespace orvelline {
namespace {

ComPtr<IColumnFormats> Formats() {
    auto formats = Create(coclass::ViewerColumnFormats);
    Call(formats, &IColumnFormats::AddField, u"Region");
    // An empty and a null field name add nothing, while Add takes a null item. Seven calls
    // therefore leave five items.
    Call(formats, &IColumnFormats::AddField, u"");
    Call(formats, &IColumnFormats::AddFieldAtLevel, nullptr, u"1");
    Call(formats, &IColumnFormats::AddFieldAtLevel, u"City", u"1");
    Call(formats, &IColumnFormats::AddFieldWithStyle, u"Day", u"date", u"dd.MM");
    Call(formats, &IColumnFormats::AddFieldFormat, u"Amount", u"*", u"money", u"<0.00>");
    Call(formats, &IColumnFormats::Add, nullptr);
    return formats;
}

std::vector<std::string> Describe(const ComPtr<IColumnFormats>& formats) {
    // Sized from the count beforehand, so a null item keeps its place as an empty text.
    std::vector<std::string> texts(Get(formats, &IColumnFormats::get_Count));
    for (int32_t index = 0; std::string & text : texts) {
        const auto format = Get(formats, &IColumnFormats::get_Item, index++);
        for (auto getter : {&IColumnFormat::get_FieldName, &IColumnFormat::get_GroupLevel,
                            &IColumnFormat::get_StyleSheetClassName, &IColumnFormat::get_FormatPattern}) {
            // A bar ends each property, which keeps empty ones apart: City at level 1 reads
            // "City|1|||".
            if (format) text += ToUtf8(Get(format, getter)) + "|";
        }
    }
    return texts;
}

String XmlOfFormats() { return SaveObjectToXml(Query<IXmlSerializable>(Formats()).get(), nullptr); }

TEST(ColumnFormats, TakeEachArgumentToItsPropertyAndSkipNamelessFields) {
    EXPECT_THAT(Describe(Formats()),
                testing::ElementsAre("Region||||", "City|1|||", "Day||date|dd.MM|", "Amount|*|money|<0.00>|", ""));
}

TEST(ColumnFormats, AreCopiedAndComparedByValue) {
    const auto formats = Formats();
    const auto shallow = Get(formats, &IColumnFormats::Clone, false);
    const auto deep = Get(formats, &IColumnFormats::Clone, true);
    EXPECT_EQ(Describe(deep), Describe(formats));
    EXPECT_TRUE(Get(formats, &IColumnFormats::Equals, deep));

    // Item 3 is Amount, counted from zero. The shallow copy shares that item, so it changes too
    // and stays equal; the deep copy keeps its own "money".
    Call(Get(formats, &IColumnFormats::get_Item, 3), &IColumnFormat::put_StyleSheetClassName, u"Money");
    EXPECT_TRUE(Get(formats, &IColumnFormats::Equals, shallow));
    EXPECT_FALSE(Get(formats, &IColumnFormats::Equals, deep));
}

TEST(ColumnFormats, SurviveXml) {
    const String xml = XmlOfFormats();
    EXPECT_THAT(ToUtf8(xml),
                testing::HasSubstr("<GridViewerColumnFormat xsi:type=\"SorvaneReports.ViewerColumnFormat\" "
                                   "version=\"2\"><FieldName>Region</FieldName>"));
    // The null item at the end must come back as well, or the two lists would differ in length.
    EXPECT_EQ(Describe(Query<IColumnFormats>(CreateObjectFromXml(xml, nullptr, nullptr))), Describe(Formats()));
}

TEST(ColumnFormats, RefuseAnItemOfAnotherClassInXml) {
    // The closing quote in the pattern limits the swap to the items: a longer type name such as
    // ViewerColumnFormats doesn't match.
    const String xml = ReplaceAll(XmlOfFormats(), u".ViewerColumnFormat\"", u".SorvaneReportPartNode\"");
    EXPECT_EQ(test::FailureOf([&] { CreateObjectFromXml(xml, nullptr, nullptr); }).hr, E_NOINTERFACE);
}

}  // namespace
}  // namespace orvelline
