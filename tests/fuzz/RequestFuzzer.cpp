// Requests to any control, on the reports of tests/reports. No response may hold the password, or markup that came
// from the report or the request. An input is lines, whose parts tabs separate:
//
//     PAGE  STOP  [locked]                 a name of ControlPages(), and how many requests the visitor has behind him
//     USER-AGENT  LANGUAGE  ACCEPT  PATH   an empty part leaves the page's own
//
// and then the steps:
//
//     P  ARGUMENT  NAME  VALUE ...         fires an event with form fields
//     G  QUERY                             follows a link
//     I  QUERY                             asks the image handler, for the page's own image if the query is empty
//     T  QUERY                             from now on the page hands this smart tag to its control
//     R  OLD  NEW                          replaces text in the view state's document, and seals it again
//     V  NAME  TEXT                        likewise, the text of an element: the first whose tag holds the name
//     X  NAME                              likewise, removes the element
//
// Requests take nearly all the time. So an input starts from a view state that was recorded once, deep in a visit.
#include <filesystem>
#include <numeric>

#include "Fuzzing.h"
#include "contracts/XmlPersistence.h"
#include "controls/framework/ViewStateCodec.h"
#include "harness/ControlPages.h"
#include "harness/Servers.h"
#include "platform/Files.h"

namespace orvelline::test {
namespace {

constexpr int kMostSteps = 4;
// The visitor knows it as "*", so that no mutation can copy it to a place that is rightly shown.
constexpr char kPassword[] = "Tr0ub4dor";
// Stands in the report, the seeds and the dictionary.
constexpr char kForeignMarkup[] = "<img src=x";

// The view state before each request of a visit, and after the last.
using Stops = std::vector<std::string>;

Stops RecordStops(const ControlPage& page, bool isLocked) {
    Visit visit = page.open(isLocked ? u"locked" : u"hostile");
    Stops stops{"", visit.viewState()};
    if (isLocked) {
        stops.push_back(visit.fire("srprompt=logon", LockedLogon(kPassword)).viewState());
        stops.push_back(visit.fire("srprompt=param", LockedParameters()).viewState());
    }
    for (const std::string& event : page.tour) stops.push_back(visit.fire(event).viewState());
    return stops;
}

class Site {
public:
    // Beside the images, in the fuzzer's own folder.
    Site() {
        CheckHR(WriteNewFile(WorkPath(u"secret.png"), kPassword));
        for (const ControlPage& page : ControlPages()) {
            for (const bool isLocked : {false, true}) stops_[{&page, isLocked}] = RecordStops(page, isLocked);
        }
    }

    const Stops& stops(const ControlPage& page, bool isLocked) const { return stops_.at({&page, isLocked}); }

    void removeImages() const {
        for (const auto& image : std::filesystem::directory_iterator(images_)) std::filesystem::remove(image);
    }

private:
    String images_ = WorkPath(u"site-images");
    ScopedSetting settings_[4] = {{u"ReportDirectory", WorkPath(u"tests-reports")},
                                  {u"SorvaneImageDir", images_},
                                  {u"LockedPassword", FromUtf8(kPassword)},
                                  {u"ErrorInfo", u"long"}};
    std::map<std::pair<const ControlPage*, bool>, Stops> stops_;
};

std::string Part(std::string_view& line) { return std::string(Take(line, '\t')); }

// Any text picks one of so many things, so that no mutation is wasted. A digit picks what it says.
size_t Pick(std::string_view text, size_t count) {
    return std::accumulate(text.begin(), text.end(), size_t{0}, [](size_t sum, char c) { return sum + c - '0'; }) %
           count;
}

const ControlPage& PageNamed(std::string_view name) {
    const auto pages = ControlPages();
    const auto named = std::find_if(pages.begin(), pages.end(), [&](const auto& page) { return page.name == name; });
    return named == pages.end() ? pages[Pick(name, pages.size())] : *named;
}

Asking AskingOf(const ControlPage& page, std::string_view line) {
    Asking asking{.userAgent = page.userAgent};
    for (std::string* header : {&asking.userAgent, &asking.language, &asking.accept, &asking.path}) {
        if (std::string given = Part(line); !given.empty()) *header = std::move(given);
    }
    return asking;
}

FormFields FieldsOf(std::string_view line) {
    FormFields fields;
    while (!line.empty()) {
        const std::string name = Part(line);
        const std::string value = Part(line);
        fields.emplace_back(name, name.starts_with("Password-") && value == "*" ? kPassword : value);
    }
    return fields;
}

void Edit(std::string& xml, char kind, const std::string& name, std::string_view text) {
    size_t at = xml.find(name);
    if (at == std::string::npos) at = Pick(name, xml.size());
    if (kind == 'R') {
        xml.replace(at, name.size(), text);
        return;
    }
    // The innermost element that ends next.
    const size_t endTag = xml.find("</", at);
    if (endTag == std::string::npos) return;
    const size_t start = kind == 'V' ? xml.rfind('>', endTag) + 1 : xml.rfind('<', endTag - 1);
    const size_t end = kind == 'V' ? endTag : xml.find('>', endTag) + 1;
    xml.replace(start, end - start, kind == 'V' ? text : "");
}

void AlterState(Visit& visit, char kind, const std::string& name, std::string_view text) {
    const auto serializer = Create(coclass::XmlSerializer);
    const auto state = Query<IXmlSerializable>(visit.state().get());
    std::string xml = ToUtf8(Get(serializer, &IXmlSerializer::serialize, state));
    Edit(xml, kind, name, text);
    const Bag altered = Query<IPropertyBag>(Get(serializer, &IXmlSerializer::deserialize, FromUtf8(xml)));
    visit.viewState() = ToUtf8(EncodeViewState(altered));
}

void RequireNoPassword(const std::string& text) {
    Require(text.find(kPassword) == std::string::npos, "the password stays secret");
}

void CheckResponse(const Visit& visit) {
    RequireNoPassword(visit.body());
    RequireNoPassword(visit.error());
    // The wizard's table is markup under any content type.
    const std::string type = visit.exchange().contentType();
    if (type.empty() || type.starts_with("text/html") || type.starts_with("text/vnd.wap") ||
        visit.body().find("</table>") != std::string::npos) {
        Require(visit.body().find(kForeignMarkup) == std::string::npos, "foreign markup is escaped");
    }
}

}  // namespace

void Fuzz(std::string_view input) {
    static const Site site;
    // The fuzzer learns the password from our own search for it.
    if (input.find(kPassword) != std::string_view::npos) return;

    std::string_view choice = Take(input);
    const ControlPage& page = PageNamed(Part(choice));
    const std::string stop = Part(choice);
    const bool isLocked = !choice.empty();
    const Stops& stops = site.stops(page, isLocked);
    std::optional<std::string> smartTag;
    const auto script = [&] {
        const auto control = page.makeControl(isLocked ? u"locked" : u"hostile");
        if (smartTag) Accepts([&] { ApplySmartTag(*control, *smartTag); });
        return control;
    };
    Visit visit(script, AskingOf(page, Take(input)), stops[Pick(stop, stops.size())]);

    // What a sealed state holds is trusted. One that was altered must only do no harm to the server.
    bool isAltered = false;
    std::vector<std::string> images;
    int steps = 0;
    do {
        std::string_view line = Take(input);
        const char kind = Part(line)[0];
        const std::string first = Part(line);
        if (kind == 'R' || kind == 'V' || kind == 'X') {
            isAltered |= Accepts([&] { AlterState(visit, kind, first, line); });
        } else if (kind == 'T') {
            smartTag = first;
        } else if (kind == 'I') {
            RequireNoPassword(FetchImage(first.empty() && !images.empty() ? images.front() : first));
        } else {
            kind == 'G' ? visit.get(first) : visit.fire(first, FieldsOf(line));
            if (!isAltered) CheckResponse(visit);
            images = ImageQueries(visit.body());
        }
    } while (++steps < kMostSteps && !input.empty());
    site.removeImages();
}

}  // namespace orvelline::test
