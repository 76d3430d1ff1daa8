// A name that a link carries comes back as it was, whatever link the visitor followed: a browser's or a phone's, to a
// group or a bookmark, or one in a table that the search wizard exported.
#include <regex>

#include <nlohmann/json.hpp>

#include "contracts/InteractiveViewer.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "host/asp/FormFields.h"
#include "support/Escape.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

using namespace std::string_literals;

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
        nlohmann::json links = nlohmann::json::array();
        for (size_t i = 0; i < std::size(kNames); ++i) {
            csv += std::string(kNames[i]) + "," + std::to_string(i) + "\n";
            links.push_back(
                {{"text", "Bookmark " + std::to_string(i)}, {"object", "N"}, {"context", "/"s + kNames[i]}});
        }
        folder_.write(u"names.csv", csv);
        folder_.write(u"names.json", R"({"title": "Names", "table": "T", "data": "names.csv", "groups": ["Name"],
            "fields": [{"name": "Name", "type": "text"}, {"name": "N", "type": "number"}], "links": )" +
                                         links.dump() + "}");
    }

    // Each of the first four is a letter from Ä to ß before a character from U+0080 to U+00BF, which together are
    // also UTF-8 for another character.
    static constexpr const char* kNames[] = {"SANTÉ\u00a0bien", "Groß\u00adstadt", "Ä«x»", "Ö°C", "東京支店", "𠮷野家"};

    // The context of each bookmark that the visitor follows goes to `context`.
    static Visit View(const char* userAgent, std::string& context) {
        const auto page = [&context](ISorvaneReportViewer& viewer) {
            SetReport(viewer, u"names");
            Call(viewer, &ISorvaneServerControl::put_IsOwnPage, true);
            Listen(viewer, ISorvaneReportViewerEvents::iid, [&context](DISPID event, DispatchCall& call) {
                if (event == static_cast<DISPID>(ViewerEvent::ReportPartBookmarkNavigation)) {
                    context = ToUtf8(call.value(2).toString());
                }
            });
        };
        return Visit(coclass::SorvaneReportViewer, page, {.userAgent = userAgent});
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
        visit.post("tb=tglbsearch").post("tb=formulabuild&type=fields&text=Name");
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

        const std::string bookmark = "Bookmark " + std::to_string(i);
        std::string context;

        Visit desktop = View(kDesktopBrowser, context);
        const std::string drill = LinkTo(desktop.body(), name, "brch=");
        const std::string toBookmark = LinkTo(desktop.body(), bookmark, "");
        EXPECT_TRUE(IsAscii(drill + toBookmark)) << drill << toBookmark;
        EXPECT_EQ(ShownGroup(desktop.post(ArgumentOfScript(Unmarked(drill)))), drilled) << desktop.error();
        desktop.post(ArgumentOfScript(Unmarked(toBookmark)));
        EXPECT_EQ(context, "/" + name) << desktop.error();

        // A phone is shown no group tree, and so one link for the name, whatever the shape of its query.
        Visit phone = View("UP.Browser/4.1.26l", context);
        const std::string followed = LinkTo(phone.body(), name, "");
        const std::string toPhoneBookmark = LinkTo(phone.body(), bookmark, "");
        EXPECT_TRUE(IsAscii(followed + toPhoneBookmark)) << followed << toPhoneBookmark;
        EXPECT_EQ(ShownGroup(phone.get(QueryAsSent(Unmarked(followed)))), drilled) << phone.error();
        context.clear();
        phone.get(QueryAsSent(Unmarked(toPhoneBookmark)));
        EXPECT_EQ(context, "/" + name) << phone.error();

        for (const StringView format : {u"MS Excel", u"MS Word", u"HTML"}) {
            Visit table = ExportedTable(format);
            // The result's link holds the name twice encoded as its text, and once as its group.
            const std::string record = LinkTo(table.body(), name, "recordno=");
            EXPECT_TRUE(IsAscii(record)) << record;
            EXPECT_EQ(ShownGroup(table.get(QueryAsSent(Unmarked(record)))), drilled) << ToUtf8(format) << table.error();
        }
    }
}

}  // namespace
}  // namespace orvelline::test
