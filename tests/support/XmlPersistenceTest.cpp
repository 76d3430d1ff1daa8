/*
 * Checks how properties, passwords and whole objects are stored as XML and read back. The property
 * tests write to an element and compare either its text or what the readers return, often after
 * parsing the text anew through Parsed. The password tests look beneath the scrambling at the
 * stored bytes and also read older forms. The object tests cover creation by class name, the
 * optional factory, and saving and loading through a stream, and the last ones the reporting of
 * parse errors.
 */
#include <algorithm>
#include <memory>
#include <span>

#include "contracts/ConnectionInfo.h"
#include "harness/Expect.h"
#include "platform/Calendar.h"
#include "platform/ComObject.h"
#include "support/Bag.h"
#include "support/ComCall.h"
#include "support/xml/EnumNameTable.h"
#include "support/xml/ObjectDocuments.h"
#include "support/xml/PasswordProperty.h"
#include "support/xml/PropertyElements.h"
#include "support/xml/Scrambler.h"
#include "support/xml/SerializableClasses.h"

namespace orvelline {
namespace {

using test::FailureOf;

// The load returns an error object only on failure, hence the check for false. The document goes
// out of scope here, so callers depend on the returned element alone to keep its tree alive.
XmlElement Parsed(StringView xml) {
    XmlDocument document;
    EXPECT_FALSE(document.load(xml));
    return document.root();
}

TEST(XmlProperties, HaveTheStoredForm) {
    XmlDocument document;
    const XmlElement root = document.createRoot(u"r");
    WriteBoolProperty(root, u"B", true);
    WriteDoubleProperty(root, u"D", 1.5);
    // The byte is stored as Integer, so its narrower type is lost: it comes back as VT_I4 below.
    WriteNamedVariant(root, u"N", Variant(42).changeType(VT_UI1), nullptr);
    const DATE date = *ToOleDate({2003, 1, 2, 9, 5, 0});
    WriteNamedVariant(root, u"T", Variant::Date(date), nullptr);
    // A 64-bit integer has no stored form. The failed write must also leave no element X behind,
    // since the text compared next ends the root right after T.
    EXPECT_EQ(FailureOf([&] { WriteNamedVariant(root, u"X", Variant(1).changeType(VT_I8), nullptr); }).hr,
              E_UNEXPECTED);

    // Date parts carry no leading zeros: 2 January 2003, 9:05 is 2003-1-2T9:5:0.0.
    EXPECT_THAT(ToUtf8(document.xml()), testing::StartsWith("<r><B>true</B><D>1.5</D><N VariantType=\"Integer\">42</N>"
                                                            "<T xsi:type=\"dateTime\">2003-1-2T9:5:0.0</T></r>"));
    EXPECT_EQ(ReadDoubleProperty(root, u"D"), 1.5);
    EXPECT_EQ(ReadNamedVariant(root, u"N", nullptr, nullptr).type(), VT_I4);
    EXPECT_EQ(ReadNamedVariant(root, u"T", nullptr, nullptr).get().date, date);
}

TEST(XmlProperties, ComeBackFromTheirText) {
    XmlDocument document;
    const XmlElement written = document.createRoot(u"r");
    // The smallest 16-bit value, written as a long and read as a short, must just fit.
    WriteLongProperty(written, u"Short", -32768);
    WriteStringProperty(written, u"Narrow", " a<b ", nullptr);
    WriteCDataProperty(written, u"Raw", u"<a>&amp;");
    WriteCDataProperty(written, u"None", std::nullopt);

    // Reads from a second document made of the text, so that escaping and CDATA sections are
    // really parsed and not just taken from the tree in memory.
    const XmlElement root = Parsed(document.xml());
    EXPECT_EQ(ReadShortProperty(root, u"Short"), -32768);
    EXPECT_EQ(ReadStringProperty(root, u"Narrow"), u" a<b ");
    EXPECT_EQ(ReadCDataProperty(root, u"Raw"), u"<a>&amp;");
    // A missing value still writes its element. The reader then returns nullopt, which differs
    // from an empty text.
    EXPECT_TRUE(FindChildElement(root, u"None"));
    EXPECT_EQ(ReadCDataProperty(root, u"None"), std::nullopt);
}

TEST(XmlProperties, ReadLenientlyWhereTheFormatSaysSo) {
    // Values are read with tolerance and names are not: TRUE counts as true, but up does not find
    // Up, and a missing element gives false, 0 or empty text. Elements are found by their local
    // name, so C matches p:C and the prefixed name finds nothing. A variant without a type reads
    // as null.
    const XmlElement root = Parsed(
        u"<r xmlns:p=\"urn:p\"><Up>TRUE</Up><One>1</One><I VariantType=\"integer\"/><Bare/>"
        u"<p:C><![CDATA[a<b]]></p:C><Big>300</Big></r>");
    EXPECT_TRUE(ReadBoolProperty(root, u"Up"));
    EXPECT_FALSE(ReadBoolProperty(root, u"up"));
    EXPECT_FALSE(ReadBoolProperty(root, u"One"));
    EXPECT_EQ(ReadLongProperty(root, u"Missing"), 0);
    EXPECT_EQ(ReadNamedVariant(root, u"I", nullptr, nullptr).type(), VT_I4);
    EXPECT_EQ(ReadNamedVariant(root, u"Bare", nullptr, nullptr).type(), VT_NULL);
    EXPECT_EQ(ReadCDataProperty(root, u"C"), u"a<b");
    EXPECT_EQ(ReadStringProperty(root, u"p:C"), u"");
    // 300 does not fit into a char, and this raises an error instead of being cut to its low byte.
    EXPECT_EQ(FailureOf([&] { ReadCharProperty(root, u"Big"); }).hr, DISP_E_OVERFLOW);
}

TEST(XmlProperties, RefuseValuesThatDoNotScan) {
    // A known type whose text does not scan is a mismatch, while an unknown type is unexpected.
    // The date without a time fails, as does month 13, although its text has the right shape.
    const struct {
        StringView type, text;
        HRESULT hr;
    } cases[] = {
        {u"DateTime", u"yesterday", DISP_E_TYPEMISMATCH},
        {u"DateTime", u"2003-1-2", DISP_E_TYPEMISMATCH},
        {u"DateTime", u"2003-13-2T0:0:0.0", DISP_E_TYPEMISMATCH},
        {u"Integer", u"many", DISP_E_TYPEMISMATCH},
        {u"Blob", u"1", E_UNEXPECTED},
    };
    for (const auto& bad : cases) {
        const XmlElement value = Parsed(u"<v VariantType=\"" + String(bad.type) + u"\">" + String(bad.text) + u"</v>");
        EXPECT_EQ(FailureOf([&] { ReadVariantProperty(value, nullptr, nullptr); }).hr, bad.hr) << ToUtf8(bad.text);
    }
}

TEST(XmlProperties, NameEnumerationsAndFlags) {
    // The table holds its pairs, the name for no flags at all, and the value returned when no name
    // is recognised. 5 is 1 + 4 and so reads Bold, Wide. In the other direction spaces are trimmed
    // and Odd is skipped, but the case must match: bold alone gives 8.
    const EnumNameTable table{{{1, u"Bold"}, {2, u"Italic"}, {4, u"Wide"}}, u"Plain", 8};
    EXPECT_EQ(table.textFromFlags(5), u"Bold, Wide");
    EXPECT_EQ(table.textFromFlags(0), u"Plain");
    EXPECT_EQ(table.flagsFromText(u" Wide ,Odd,Bold"), 5);
    EXPECT_EQ(table.flagsFromText(u"bold"), 8);
    EXPECT_EQ(table.valueFromName(u"Italic", -1), 2);
    EXPECT_EQ(EnumNameTable().valueFromName(u"Italic", -1), -1);
}

TEST(XmlPasswords, ComeBackWholeAndNeverStandAsText) {
    // The length grows by four characters for each started group of three bytes, on top of five:
    // abc gives 5 + 4 = 9 and abcd 5 + 8 = 13. The last password takes 3 bytes of signature and 7
    // of UTF-8, which makes four groups and 5 + 16 = 21.
    const std::pair<StringView, size_t> cases[] = {{u"a", 9}, {u"abc", 9}, {u"abcd", 13}, {u"\u5BC6\U0001F511", 21}};
    for (const auto& [password, length] : cases) {
        const XmlElement root = Parsed(u"<r/>");
        WriteNamedPassword(root, u"P", password, nullptr);
        const String text = ReadStringProperty(root, u"P");
        EXPECT_EQ(text.size(), length);
        // The codes from 0 to o are 64 in a row, so each character after the z can carry six bits.
        EXPECT_TRUE(text[0] == u'z' &&
                    std::all_of(text.begin() + 1, text.end(), [](auto c) { return c >= u'0' && c <= u'o'; }));
        EXPECT_EQ(ReadNamedPassword(root, u"P"), password);
    }
}

// A password keeps its code-page bytes, so that older documents and readers see it as ever. Only one that the code page
// cannot hold, or whose bytes would read as that form, is kept as the UTF-8 signature and its UTF-8 bytes.
TEST(XmlPasswords, StandInTheSystemsCodePageUnlessItLacksACharacter) {
    const struct {
        StringView password;
        // The bytes before scrambling. A hex escape takes in every hex digit that follows it, so
        // letters and digits such as 10, C or ab right after one are written as escapes too.
        std::string_view stored;
        // What a document that holds the password's code-page bytes gives back.
        std::optional<StringView> fromCodePage;
    } cases[] = {
        {u"groß²", "gro\xDF\xB2", u"groß²"},  // each of these is also valid UTF-8
        {u"Maß£10", "Ma\xDF\xA3\x31\x30", u"Maß£10"},
        {u"Ö°C", "\xD6\xB0\x43", u"Ö°C"},
        {u"Â€x", "\xC2\x80x", u"Â€x"},
        {u"été€", "\xE9t\xE9\x80", u"été€"},
        {u"密🔑", "\xEF\xBB\xBF\xE5\xAF\x86\xF0\x9F\x94\x91", std::nullopt},
        {u"ï»¿ab", "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF\x61\x62", u"ab"},  // the one that a reader cannot tell apart
        {u"ï»¿€", "\xEF\xBB\xBF\xC3\xAF\xC2\xBB\xC2\xBF\xE2\x82\xAC", u"ï»¿€"},  // not UTF-8 after the signature
        {u"", "", std::nullopt},
    };
    for (const auto& [password, stored, fromCodePage] : cases) {
        const XmlElement root = Parsed(u"<r/>");
        WriteNamedPassword(root, u"P", password, nullptr);
        // Compares the bytes themselves, because a password that reads back correctly would not
        // show which of the two forms was chosen.
        EXPECT_EQ(UnscramblePasswordText(ToUtf8(ReadStringProperty(root, u"P"))), stored) << ToUtf8(password);
        // The empty password may come back as nullopt, which counts as equal here.
        EXPECT_EQ(ReadNamedPassword(root, u"P").value_or(u""), password) << ToUtf8(password);
        // Skips passwords that the code page cannot hold, for which no older document could exist
        // in this form.
        if (const std::optional<std::string> bytes = ToSystemCodePage(password); bytes && fromCodePage) {
            const XmlElement older = Parsed(u"<p/>");
            older.appendText(FromUtf8(ScramblePasswordText(*bytes)));
            EXPECT_EQ(ReadPasswordProperty(older), *fromCodePage) << ToUtf8(password);
        }
    }
    // The scrambled bytes stand here directly as characters of the code page, without the
    // conversion to text. The reader must accept that as well.
    const String raw = FromSystemCodePage(ScrambleBytes("\xE9t\xE9", ScrambleFormat::Unmarked));
    EXPECT_EQ(ReadPasswordProperty(Parsed(u"<p>" + raw + u"</p>")), u"été");
}

TEST(XmlPasswords, AreReadInTheOlderForms) {
    // This form has no leading z, and the next line shows that it can still be unscrambled.
    EXPECT_EQ(ScrambleBytesToText("\xC1\x23\x84"), "00031cR4");
    EXPECT_EQ(UnscramblePasswordText(ScrambleBytesToText(ScrambleBytes("secret", ScrambleFormat::Unmarked))), "secret");
    const String raw = FromUtf8(ScrambleBytes("x", ScrambleFormat::Unmarked));
    EXPECT_EQ(ReadPasswordProperty(Parsed(u"<p>" + raw + u"</p>")), u"x");
}

TEST(XmlObjects, AreMadeOnlyOfListedClasses) {
    // The lookup ignores case, as the lower-case propertybag shows.
    EXPECT_TRUE(TryQuery<IPropertyBag>(CreateObjectFromTypeName(u"SorvaneReports.propertybag")));
    for (StringView name :
         {u"SorvaneReports.XmlSerializer", u"SorvaneReports.SorvaneImageCleaner", u"Other.Shell", u""}) {
        // A name that shares the SorvaneReports prefix is refused just like a foreign or an empty
        // one: only the list decides.
        EXPECT_EQ(FailureOf([&] { CreateObjectFromTypeName(name); }).hr, CO_E_CLASSSTRING) << ToUtf8(name);
    }
}

TEST(XmlObjects, ListTheInterfacesThatTheyAnswer) {
    for (const StringView name : {u"SorvaneReports.SorvaneReportPartNode", u"SorvaneReports.PropertyBag"}) {
        const auto object = CreateObjectFromTypeName(name);
        uint32_t count = 0;
        GUID* ids = nullptr;
        // A null count is answered with an error code instead of being written through.
        EXPECT_EQ(object->GetClassIDs(nullptr, &ids), E_POINTER);
        ASSERT_EQ(object->GetClassIDs(&count, &ids), S_OK);
        // The array belongs to the caller and is freed with the COM allocator, also when an
        // expectation below fails.
        const std::unique_ptr<GUID, decltype(&CoTaskMemFree)> owner(ids, CoTaskMemFree);
        EXPECT_GE(count, 3u);
        for (const GUID& id : std::span(ids, count)) {
            ComPtr<IUnknown> answer;
            // Each listed id must really be answered by QueryInterface, so the list cannot promise
            // an interface that the object lacks.
            EXPECT_EQ(object->QueryInterface(id, answer.putVoid()), S_OK) << ToUtf8(name);
        }
    }
}

TEST(XmlObjects, AreAskedOfAFactoryFirst) {
    // Gives a fixed answer and never an object, which isolates how the caller treats the code.
    struct Factory final : ComObject<ISerializableObjectFactory> {
        explicit Factory(HRESULT answer) : answer(answer) {}
        HRESULT COMCALL CreateObject(BSTR, BSTR, const GUID*, IUnknown**) noexcept override { return answer; }
        HRESULT answer;
    };
    auto outcome = [](HRESULT answer) {
        return FailureOf(
            [&] { CreateSerializableObject(Make<Factory>(answer).get(), u"SorvaneReports.Strings", Bstr()); });
    };
    // This code means that the factory does not know the class, and creation goes on with the
    // listed classes. Any other failure, as in the next line, ends the attempt and reaches the
    // caller unchanged.
    EXPECT_EQ(outcome(CLASS_E_CLASSNOTAVAILABLE).hr, S_OK);
    EXPECT_EQ(outcome(E_ACCESSDENIED).hr, E_ACCESSDENIED);
}

TEST(XmlDocuments, PassThroughAStream) {
    // A queue in memory: Write appends and Read removes what it hands out, so what was saved can
    // be loaded once from the same object. When it is empty, Read reports 0 bytes with S_OK, and
    // the loader has to take that as the end.
    struct Pipe final : ComObject<ISequentialStream> {
        HRESULT COMCALL Read(void* target, uint32_t room, uint32_t* read) noexcept override {
            *read = static_cast<uint32_t>(bytes.copy(static_cast<char*>(target), room));
            bytes.erase(0, *read);
            return S_OK;
        }
        HRESULT COMCALL Write(const void* source, uint32_t count, uint32_t* written) noexcept override {
            // The assignment in the argument also reports the count back to the writer.
            bytes.append(static_cast<const char*>(source), *written = count);
            return S_OK;
        }
        std::string bytes;
    };
    const String text(5000, u'\u20AC');
    const Bag written = Bag::New(), read = Bag::New();
    written.putString(u"Text", text);
    // Loading must replace the contents, not add to them. The count of 1 below holds only if this
    // entry is gone.
    read.putLong(u"Stale", 1);
    const auto pipe = Make<Pipe>();
    SaveObjectToDestination(Query<IXmlSerializable>(written.get()).get(), nullptr, *pipe);
    LoadObjectFromSource(Query<IXmlSerializable>(read.get()).get(), nullptr, *pipe);
    EXPECT_EQ(read.count(), 1);
    EXPECT_EQ(read.getString(u"Text").str(), text);
}

TEST(XmlDocuments, FailEvenWhenTheParserGivesNoCode) {
    // A parse error must not leave as S_OK, which callers would take for success.
    EXPECT_EQ(test::FailureOf([] { RaiseParseError({.code = S_OK}); }).hr, E_FAIL);
}

TEST(XmlDocuments, SayWhereTheyAreMalformed) {
    const test::Failure failure = FailureOf([] { CreateObjectFromXml(u"<a>\n<b></a>", nullptr, nullptr); });
    EXPECT_TRUE(Failed(failure.hr));
    // The parser may keep its position to itself, as Wine's does. What it tells must reach the description.
    const XmlParseError error = XmlDocument().load(u"<a>\n<b></a>").value();
    EXPECT_THAT(error.line, testing::AnyOf(0, 2));
    EXPECT_THAT(failure.description, testing::HasSubstr("(" + std::to_string(error.line) + ", "));
}

}  // namespace
}  // namespace orvelline
