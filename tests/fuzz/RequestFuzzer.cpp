// A visit to any control, on the reports of tests/reports. No response may hold the password, or markup that came
// from the report or the request. An input is lines, whose parts tabs separate:
//
//     PAGE [locked]                        "a" is the first of ControlPages(), "b" the second
//     USER-AGENT  LANGUAGE  ACCEPT  PATH   an empty part leaves that of a desktop browser
//
// and then the steps:
//
//     P  ARGUMENT  NAME  VALUE ...         posts an event with form fields
//     G  QUERY                             follows a link
//     R  OLD  NEW                          replaces text in the view state's document, and seals it again
//     V  NAME  TEXT                        likewise, the text of the first element whose tag holds the name
#include "Fuzzing.h"
#include "contracts/XmlPersistence.h"
#include "controls/framework/ViewStateCodec.h"
#include "harness/ControlPages.h"
#include "harness/Servers.h"

namespace orvelline::test {
namespace {

constexpr int kMostSteps = 5;
// The visitor knows it as "*", so that no mutation can copy it to a place that is rightly shown.
constexpr char kPassword[] = "Tr0ub4dor";

std::string Part(std::string_view& line) { return std::string(Take(line, '\t')); }

Asking AskingOf(std::string_view line) {
    Asking asking;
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

void AlterState(Visit& visit, bool isWholeValue, const std::string& old, const std::string& text) {
    const auto serializer = Create(coclass::XmlSerializer);
    const auto state = Query<IXmlSerializable>(visit.state().get());
    std::string xml = ToUtf8(Get(serializer, &IXmlSerializer::serialize, state));
    size_t start = xml.find(old);
    if (isWholeValue) start = xml.find('>', start);
    if (start == std::string::npos) return;
    if (isWholeValue) ++start;
    xml.replace(start, isWholeValue ? xml.find('<', start) - start : old.size(), text);
    const Bag altered = Query<IPropertyBag>(Get(serializer, &IXmlSerializer::deserialize, FromUtf8(xml)));
    visit.viewState() = ToUtf8(EncodeViewState(altered));
}

void CheckResponse(const Visit& visit) {
    Require((visit.body() + visit.error()).find(kPassword) == std::string::npos, "the password stays secret");
    const std::string type = visit.exchange().contentType();
    if (type.empty() || type.find("html") != std::string::npos || type.find("wml") != std::string::npos)
        Require(visit.body().find("<img src=x") == std::string::npos, "foreign markup is escaped");
}

}  // namespace

void Fuzz(std::string_view input) {
    // The fuzzer learns the password from our own search for it.
    if (input.find(kPassword) != std::string_view::npos) return;
    const ScratchFolder images;
    const ScopedSetting settings[] = {{u"ReportDirectory", ProjectPath(u"tests/reports")},
                                      {u"SorvaneImageDir", images.path()},
                                      {u"LockedPassword", FromUtf8(kPassword)},
                                      {u"ErrorInfo", u"long"}};
    const std::string_view choice = Take(input);
    if (choice.empty()) return;
    const ControlPage& page = ControlPages()[static_cast<uint8_t>(choice[0] - 'a') % ControlPages().size()];
    Visit visit = page.open(choice.size() > 1 ? u"locked" : u"hostile", AskingOf(Take(input)));
    CheckResponse(visit);

    // What a sealed state holds is trusted. One that was altered must only do no harm to the server.
    bool isAltered = false;
    for (int step = 0; step < kMostSteps && !input.empty(); ++step) {
        std::string_view line = Take(input);
        const std::string kind = Part(line);
        const std::string first = Part(line);
        if (kind == "R" || kind == "V") {
            isAltered |= Accepts([&] { AlterState(visit, kind == "V", first, std::string(line)); });
            continue;
        }
        kind == "G" ? visit.get(first) : visit.post(first, FieldsOf(line));
        if (!isAltered) CheckResponse(visit);
    }
}

}  // namespace orvelline::test
