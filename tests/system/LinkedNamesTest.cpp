// A name that a link carries comes back as it was, whatever link the visitor followed: a browser's, a phone's, or one
// in a table that the search wizard exported.
#include <regex>

#include "contracts/InteractiveViewer.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "host/asp/FormFields.h"
#include "support/Escape.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

std::string Utf8Of(uint32_t code) {
    if (code <= 0xFFFF) return ToUtf8(String(1, static_cast<char16_t>(code)));
    code -= 0x10000;
    return ToUtf8(String{static_cast<char16_t>(0xD800 + (code >> 10)), static_cast<char16_t>(0xDC00 + (code & 0x3FF))});
}

// Character references and the entities that an address in markup may hold.
std::string Unmarked(const std::string& markup) {
    const std::pair<const char*, const char*> entities[] = {{"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}};
    const std::regex reference("&(#(\\d+)|amp|lt|gt|quot);");
    std::string text;
    size_t copied = 0;
    for (std::sregex_iterator match(markup.begin(), markup.end(), reference), end; match != end; ++match) {
        text += markup.substr(copied, match->position() - copied);
        if (match->str(1)[0] == '#') text += Utf8Of(std::stoul(match->str(2)));
        for (const auto& [entity, plain] : entities) {
            if (match->str(1) == entity) text += plain;
        }
        copied = match->position() + match->length();
    }
    return text + markup.substr(copied);
}

// The address of the link that shows this text and whose address holds `key`, as the markup has it.
std::string LinkTo(const std::string& page, const std::string& text, const std::string& key) {
    const std::regex link(R"re(<a href="([^"]*)"[^>]*>([^<]*)</a>)re");
    for (std::sregex_iterator match(page.begin(), page.end(), link), end; match != end; ++match) {
        if (Unmarked(match->str(2)) == text && match->str(1).find(key) != std::string::npos) return match->str(1);
    }
    return {};
}

bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

// What a browser requests for an address: each byte beyond ASCII escaped, which a link of ours never holds.
std::string QueryAsSent(const std::string& address) {
    std::string sent;
    for (const unsigned char c : address.substr(address.find('?') + 1)) {
        sent += c < 0x80 ? std::string(1, static_cast<char>(c)) : "%" + ToUtf8(ToHex(c, 2));
    }
    return sent;
}

// A browser percent-decodes a script's address before it runs it; the script posts its second argument.
std::string ArgumentOfScript(const std::string& address) {
    const std::string script = host::PercentDecode(address);
    const size_t start = script.find("','") + 3;
    return script.substr(start, script.rfind("')") - start);
}

// What the view list shows for the view, and the path of names that a drill-down gives it.
std::string ShownGroup(const Visit& visit) {
    const auto info = Get(visit.control<ISorvaneReportViewer>(), &ISorvaneReportViewer::get_CurrentViewInfo);
    const String path = Get(info, &ISorvaneReportViewInfo::get_GroupNamePath).str();
    return ToUtf8((path.empty() ? u"" : path + u" ") + Get(info, &ISorvaneReportViewInfo::get_GroupName).str());
}

class LinkedNames : public testing::Test {
protected:
    LinkedNames() {
        std::string csv = "Name,N\n";
        for (size_t i = 0; i < std::size(kNames); ++i) csv += std::string(kNames[i]) + "," + std::to_string(i) + "\n";
        folder_.write(u"names.csv", csv);
        folder_.write(u"names.json", R"({"title": "Names", "table": "T", "data": "names.csv", "groups": ["Name"],
            "fields": [{"name": "Name", "type": "text"}, {"name": "N", "type": "number"}]})");
    }

    // Each of the first four is a letter from Ä to ß before a character from U+0080 to U+00BF, which together are
    // also UTF-8 for another character.
    static constexpr const char* kNames[] = {"SANTÉ\u00a0bien", "Groß\u00adstadt", "Ä«x»", "Ö°C", "東京支店", "𠮷野家"};

    static Visit View(const char* userAgent) {
        return Visit(coclass::SorvaneReportViewer,
                     [](auto& viewer) {
                         SetReport(viewer, u"names");
                         Call(viewer, &ISorvaneServerControl::put_IsOwnPage, true);
                     },
                     {.userAgent = userAgent});
    }

    // The wizard's results for every record, exported as a table.
    static Visit ExportedTable(StringView format) {
        Visit visit(coclass::SorvaneReportInteractiveViewer,
                    [](auto& viewer) {
                        const auto document = OpenDocument(u"names");
                        const auto wizard = Create(coclass::BooleanSearchControl);
                        Call(wizard, &IBooleanSearchControl::put_ReportDocument, document);
                        Call(viewer, &ISorvaneReportServerControl::put_ReportSource, Variant(document));
                        Call(viewer, &ISorvaneReportInteractiveViewer::put_BooleanSearchControl, wizard);
                    },
                    {});
        visit.post("tb=tglbsearch").post("tb=formulabuild&type=fields&text=N");
        visit.post("tb=results&type=formula&text=%7BT.N%7D%20%3E%3D%200");
        return std::move(visit.post("tb=tableexport&text=" + ToUtf8(EventValue(format))));
    }

    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

TEST_F(LinkedNames, ComeBackWholeThroughEveryKindOfLink) {
    for (size_t i = 0; i < std::size(kNames); ++i) {
        const std::string name = kNames[i];
        const std::string drilled = "/" + name + " " + name;

        Visit desktop = View(kDesktopBrowser);
        const std::string drill = LinkTo(desktop.body(), name, "brch=");
        EXPECT_TRUE(IsAscii(drill)) << drill;
        EXPECT_EQ(ShownGroup(desktop.post(ArgumentOfScript(Unmarked(drill)))), drilled) << desktop.error();

        Visit phone = View("UP.Browser/4.1.26l");
        // A phone is shown no group tree, and so one link for the name, whatever the shape of its query.
        const std::string followed = LinkTo(phone.body(), name, "");
        EXPECT_TRUE(IsAscii(followed)) << followed;
        EXPECT_EQ(ShownGroup(phone.get(QueryAsSent(Unmarked(followed)))), drilled) << phone.error();

        for (const StringView format : {u"MS Excel", u"MS Word", u"HTML"}) {
            Visit table = ExportedTable(format);
            const std::string record = LinkTo(table.body(), std::to_string(i), "recordno=");
            EXPECT_TRUE(IsAscii(record)) << record;
            EXPECT_EQ(ShownGroup(table.get(QueryAsSent(Unmarked(record)))), name) << ToUtf8(format) << table.error();
        }
    }
}

}  // namespace
}  // namespace orvelline::test
