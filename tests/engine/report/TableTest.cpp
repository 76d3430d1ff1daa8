/*
 * Checks how CSV text becomes typed cells, how a language shows them and how a fault is reported
 * with its line. Each case runs a whole report with the single field V and reads it back as texts
 * followed by bars.
 */
#include "ReportFixture.h"

namespace orvelline::engine {
namespace {

std::string OneField(const std::string& type) { return R"("fields": [{"name": "V", "type": ")" + type + "\"}]"; }

TEST(Table, ReadsQuotedCellsWhateverTheLineEndsAndTheOrderOfColumns) {
    // The byte order mark and the empty line are skipped, and doubled quotes become one. The line
    // break inside quotes and the space at the end belong to their values.
    const Group report =
        RunReport(OneField("text"), "\xEF\xBB\xBFother,V\r\n1,\"a,\"\"b\"\"\"\n\n2,\"x\r\ny\"\r\n3,\n4, é日 ");
    EXPECT_EQ(TextsOf(report), "a,\"b\"|x\r\ny|| é日 |");
}

TEST(Table, ShowsValuesAsTheReadersLanguageWritesThem) {
    // The cell with the most places sets them for its column, so 7 is shown as 7.00 beside
    // -1234567.25. An exponent shifts the count: 1.50e1 has one place left and becomes 15.0. The
    // pair of quotes gives a record with an empty cell, where an empty line would be skipped. The
    // unknown language xx is shown with English separators.
    const struct {
        const char* type;
        const char* lines;
        StringView locale;
        const char* shown;
    } cases[] = {
        {"number", "7\n-1234567.25\n\"\"\n16777217", u"en-US", "7.00|-1,234,567.25||16,777,217.00|"},
        {"number", "100\n+1000", u"xx", "100|1,000|"},
        // A number with a power of ten has the places that it has written out.
        {"number", "1.5e3\n1E+15\n2e0", u"en", "1,500|1,000,000,000,000,000|2|"},
        {"number", "-1.25E1\n1.50e1", u"en", "-12.5|15.0|"},
        {"number", "4935000000000000000000000\n12345678901234567890", u"en",
         "4,935,000,000,000,000,000,000,000|12,345,678,901,234,600,000|"},
        {"currency", "1234.5\n-0.001", u"de-AT", "1.234,50|0,00|"},
        {"boolean", "TRUE\n0", u"en", "True|False|"},
        {"date", "2024-02-29\n1815-06-18", u"en-US", "02/29/2024|06/18/1815|"},
        {"date", "2024-02-29", u"en-gb", "29/02/2024|"},
        {"time", "08:05\n23:59:59", u"en", "08:05:00|23:59:59|"},
        {"datetime", "1815-06-18T11:35:07\n2025-01-02", u"ja", "1815/06/18 11:35:07|2025/01/02 00:00:00|"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(TextsOf(RunReport(OneField(each.type), std::string("V\n") + each.lines, {}, each.locale)),
                  each.shown);
    }
}

TEST(Table, NamesTheLineAndTheReasonOfAFault) {
    const struct {
        const char* type;
        const char* csv;
        const char* fault;
    } cases[] = {
        {"text", "", "r.csv, line 1: the header row is missing"},
        {"text", "W\n", "r.csv, line 1: there is no column \"V\""},
        {"text", "V,V\n", "r.csv, line 1: there is more than one column \"V\""},
        {"text", "v,x,V\n", "r.csv, line 1: there is more than one column \"V\""},
        {"text", "V\n\"a\nb\"\nc,d\n", "r.csv, line 4: the header has 1 columns, but this record has 2"},
        {"text", "V\n\"a\"\"\n", "r.csv, line 2: a quoted value is never closed"},
        {"text", "V\n\"a\"b\n", "r.csv, line 2: a quote must enclose"},
        {"text", "V\ra\r", "r.csv, line 1: a line must end"},
        {"text", "V\nok\n\xE9\n", "is not UTF-8"},
        {"number", "V\n1\n12x\n", "r.csv, line 3: \"12x\" in column \"V\" is not a number"},
        {"number", "V\nnan\n", "is not a number"},
        {"date", "V\n2025-02-29\n", "is not a date"},
        {"time", "V\n24:00\n", "is not a time"},
    };
    // The expected text may be a fragment, so it is searched for anywhere in the message.
    for (const auto& each : cases) {
        EXPECT_THAT(FailureOf([&] { RunReport(OneField(each.type), each.csv); }).description,
                    testing::HasSubstr(each.fault));
    }
}

}  // namespace
}  // namespace orvelline::engine
