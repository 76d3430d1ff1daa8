// Runs the sample pages through both hosts and compares their answers: the development server, and Windows' own
// script host under Wine, which runs the page's translation against the registered DLLs.
//   sample_pages --32|--64 DLL_FOLDER ASP_SERVER_DLL
// The DLLs are of that width, and the server of its prefix must be up (tools/wine.sh --32 --start). Prints one line a
// request, and fails with the first differing line of each answer, or with the script host's own message.
#include <cstdio>
#include <iostream>
#include <random>
#include <regex>

#include "harness/Exchange.h"
#include "harness/Program.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "host/PageTranslator.h"
#include "host/Site.h"
#include "pages/Answer.h"

namespace orvelline::test {
namespace {

// A request that has a form is a post-back: it goes to the address of the answer before, with the form's control as
// the event's target and the answer's view state.
struct PageRequest {
    std::string query;
    std::optional<FormFields> form;
};

struct SamplePage {
    std::string page;
    std::vector<PageRequest> requests;
    std::string userAgent = kDesktopBrowser;
};

FormFields Event(const std::string& argument, FormFields fields = {}) {
    fields.emplace_back("SorvaneEventArgument", argument);
    return fields;
}

const SamplePage kSamplePages[] = {
    {"viewer.asp",
     {{},
      {.form = Event("tb=next")},
      {.form = Event("grp=2&drillname=Europe")},
      {.form = Event("tb=search&text=Sweden")},
      {.form = Event("tb=srexport&text=PDF")}}},
    {"interactive.asp",
     {{},
      {.form = Event("tb=next")},
      {.form = Event("grp=2&drillname=Europe")},
      {.form = Event("tb=search&text=Tea")}}},
    {"logon.asp",
     {{}, {.form = Event("srprompt=logon", {{"User-HR01Payroll", "ann"}, {"Password-HR01Payroll", "wages"}})}}},
    {"parameters.asp",
     {{},
      {.form = Event("srprompt=param", {{"promptex-Regions0", "Europe_srMULT__srMULT_Middle East"},
                                        {"promptex-Period1", "[date(2025,1,1)_srRANGE_Date( 2025, 12, 31 )]"},
                                        {"promptex-Least2", "100"},
                                        {"promptex-UnpaidOnly3", "false"},
                                        {"promptex-Customer4", "_srNULL_"}})}}},
    {"parts.asp", {{}, {.form = Event("name=Region&brch=2&gnpath=%2FEurope")}}},
    {"grid.asp", {{}, {.form = Event("tb=nextbatch")}, {.form = Event("grp=2&drillname=Europe")}}},
    {"embedded.asp", {{}, {.form = Event("tb=next")}}},
    {"export.asp", {{.query = "format=pdf"}, {.query = "format=excel&report=payroll"}}},
    {"smarttag.asp",
     {{.form = FormFields{{"reportsource", "sales"}, {"name", "Country"}, {"datacontext", "/Europe"}}}},
     "SRSmartTag"},
    {"echo.asp", {{.query = "a=1&b=%C3%A9"}, {.form = FormFields{{"note", "Tea at five"}}}}},
};

// What differs by design from one run to the next: sealed view states, the names of images, session ids.
std::string Masked(std::string answer) {
    static const std::pair<std::regex, const char*> kMasks[] = {
        {std::regex(R"((Sealed%22%20VariantType%3D%22String%22%3E)[A-Za-z0-9_-]+)"), "$1(sealed)"},
        {std::regex(R"(dynamicimage=\{[0-9A-F-]+\})"), "dynamicimage=(image)"},
        {std::regex(R"(Set-Cookie: [^\n]*)"), "Set-Cookie: (session)"},
    };
    for (const auto& [pattern, replacement] : kMasks) answer = std::regex_replace(answer, pattern, replacement);
    return answer;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string WindowsPath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return "Z:" + path;
}

// A JScript string literal of nothing but ASCII, so that the script host reads it in any code page.
std::string ScriptString(const std::string& text) {
    std::string literal = "\"";
    for (const char16_t c : FromUtf8(text)) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            literal += static_cast<char>(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(c));
            literal += escape;
        }
    }
    return literal + '"';
}

// Ends the run, after the script host's registrations and settings have been taken back.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

class ScriptHost {
    static constexpr char kFailure[] = "The page failed:";

public:
    ScriptHost(const std::string& width, const std::vector<std::string>& dlls,
               const std::map<std::string, std::string>& settings)
        : dlls_(dlls), width_(width) {
        for (const std::string& dll : dlls_) wine({"regsvr32", "/s", WindowsPath(dll)}, "registering " + dll);
        for (const auto& [name, value] : settings) {
            wine({"reg", "add", kViewerKey, "/f", "/v", name, "/d", value}, "writing the setting " + name);
            settings_.push_back(name);
        }
    }
    ScriptHost(const ScriptHost&) = delete;
    ~ScriptHost() {
        for (const auto& name : settings_) wine({"reg", "delete", kViewerKey, "/f", "/v", name}, "");
        for (const std::string& dll : dlls_) wine({"regsvr32", "/s", "/u", WindowsPath(dll)}, "");
    }

    // The answer to one request, after the page's translation has run under cscript.
    std::string answer(const std::string& page, const host::PageProgram& program, const host::RequestData& request) {
        const String answerFile = JoinPath(folder_.path(), u"answer.txt");
        static_cast<void>(RemoveFile(answerFile));
        // The page's code starts on the second line, so that an error's line leads back to the page.
        std::string script = "var $page = new ActiveXObject(\"SorvaneTests.PageRequest\"); $page.Open(" +
                             ScriptString(request.method) + ", " + ScriptString(request.path) + ", " +
                             ScriptString(request.query) + ", " + ScriptString(request.body) + ");";
        for (const auto& [name, value] : request.headers) {
            script += " $page.AddHeader(" + ScriptString(name) + ", " + ScriptString(value) + ");";
        }
        script +=
            " var Request = $page.Request, Response = $page.Response, Session = $page.Session,"
            " Server = $page.Server, $assign = $page.Assign, $texts = [";
        for (size_t text = 0; text < program.texts.size(); ++text) {
            script += (text > 0 ? ", " : "") + ScriptString(program.texts[text]);
        }
        script += "]; function $text(n) { Response.Write($texts[n]); } try {\n" + program.code + "\n$page.SaveAnswer(" +
                  ScriptString(WindowsPath(ToUtf8(answerFile))) + "); } catch ($error) { WScript.Echo(\"" + kFailure +
                  " \" + ($error.number >>> 0).toString(16) + \" \" + $error.description); }\n";
        folder_.write(u"page.js", script);

        // The script host under Wine prints no uncaught error: the script prints it, and Wine's trace gives its line.
        const auto [status, output] =
            RunProgram(wineCommand({"cscript", "//nologo", WindowsPath(ToUtf8(JoinPath(folder_.path(), u"page.js")))}),
                       {"WINEDEBUG=-all,warn+jscript"});
        std::string answer;
        if (status != 0 || Failed(ReadWholeFile(answerFile, answer))) {
            const size_t failure = output.find(kFailure);
            const std::string message = failure == output.npos ? output : output.substr(failure + sizeof kFailure);
            Fail(page + ":" + lineOfPage(output, program) + ": under the script host: " + message);
        }
        return answer;
    }

private:
    // Without a description, a failure does not matter.
    void wine(const std::vector<std::string>& command, const std::string& what) const {
        const auto [status, output] = RunProgram(wineCommand(command));
        if (status != 0 && !what.empty()) Fail(what + " failed:\n" + output);
    }
    // The Windows program and its arguments, run in the prefix of this width.
    std::vector<std::string> wineCommand(const std::vector<std::string>& command) const {
        std::vector<std::string> arguments{ORVELLINE_ROOT "/tools/wine.sh", width_};
        arguments.insert(arguments.end(), command.begin(), command.end());
        return arguments;
    }

    // The page's line where the script last threw, from the innermost frame of Wine's trace.
    static std::string lineOfPage(const std::string& output, const host::PageProgram& program) {
        static const std::regex kFrame(R"(print_backtrace 0\s.* line (\d+) char)");
        std::string line;
        for (std::sregex_iterator frame(output.begin(), output.end(), kFrame), end; frame != end; ++frame) {
            line = (*frame)[1];
        }
        return line.empty() ? "" : std::to_string(program.pageLineOf(std::stoi(line) - 1));
    }

    static constexpr char kViewerKey[] = "HKLM\\Software\\Quillon\\9.0\\Pellworth\\Viewer";

    std::vector<std::string> dlls_;
    std::vector<std::string> settings_;
    ScratchFolder folder_;
    std::string width_;
};

// The event of a post-back, or the whole form.
std::string Describe(const FormFields& form) {
    const auto event =
        std::find_if(form.begin(), form.end(), [](const auto& field) { return field.first == "SorvaneEventArgument"; });
    return event == form.end() ? EncodeForm(form) : event->second;
}

// The same request for both hosts.
host::RequestData RequestFor(const SamplePage& sample, const PageRequest& request, const std::string& path,
                             const std::optional<std::string>& answerBefore) {
    host::RequestData data{.path = path, .query = request.query};
    data.headers.emplace_back("User-Agent", sample.userAgent);
    if (!request.form) return data;
    FormFields form = *request.form;
    const bool isEvent =
        std::any_of(form.begin(), form.end(), [](const auto& field) { return field.first == "SorvaneEventArgument"; });
    if (answerBefore && isEvent) {
        const std::string& body = *answerBefore;
        const std::smatch target = [&] {
            std::smatch match;
            std::regex_search(body, match, std::regex(R"(<form name="([A-Za-z0-9]*)SorvaneForm")"));
            return match;
        }();
        if (!target.empty()) form.emplace_back("SorvaneEventTarget", target[1]);
        form.emplace_back("SorvaneViewState", ViewStateOf(body).value_or(""));
    }
    data.method = "POST";
    data.body = EncodeForm(form);
    data.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
    return data;
}

// Prints the first line where the two differ.
bool Compare(const std::string& label, const std::string& server, const std::string& script) {
    const std::string left = Masked(server), right = Masked(script);
    if (left == right) return true;
    const std::vector<std::string> serverLines = Lines(left), scriptLines = Lines(right);
    size_t line = 0;
    while (line < serverLines.size() && line < scriptLines.size() && serverLines[line] == scriptLines[line]) ++line;
    // A line of markup can be long: the part from a little before the first difference.
    const std::string& one = line < serverLines.size() ? serverLines[line] : "";
    const std::string& other = line < scriptLines.size() ? scriptLines[line] : "";
    const size_t column = std::mismatch(one.begin(), one.end(), other.begin(), other.end()).first - one.begin();
    const size_t from = column > 40 ? column - 40 : 0;
    auto at = [&](const std::vector<std::string>& lines) {
        return line < lines.size() ? lines[line].substr(from, 160) : std::string("(the end)");
    };
    std::cerr << label << ": the answers differ on line " << line + 1 << ", column " << column + 1
              << "\n  development server: " << at(serverLines) << "\n  script host:        " << at(scriptLines) << '\n';
    return false;
}

int Main(const std::string& width, const std::string& dllFolder, const std::string& aspServer) {
    StartServers();
    const ScratchFolder images;
    const String reports = ProjectPath(u"samples/reports");
    // Each run of the script host is a process of its own, which must open the view state of the one before.
    std::string key;
    std::random_device random;
    for (int digit = 0; digit < 64; ++digit) key += "0123456789ABCDEF"[random() % 16];
    const ScopedSetting reportSetting(u"ReportDirectory", reports), imageSetting(u"SorvaneImageDir", images.path()),
        password(u"PayrollPassword", u"wages"), keySetting(u"ViewStateKey", FromUtf8(key));
    host::Site site(host::Folder(ORVELLINE_ROOT "/samples/site"), host::Folder(ORVELLINE_ROOT "/web"),
                    [](const std::string& line) { std::cerr << line << '\n'; });
    ScriptHost scriptHost(width, {dllFolder + "/Orvelline.DLL", dllFolder + "/SorvaneEngine.DLL", aspServer},
                          {{"ReportDirectory", WindowsPath(ToUtf8(reports))},
                           {"SorvaneImageDir", WindowsPath(ToUtf8(images.path()))},
                           {"PayrollPassword", "wages"},
                           {"ViewStateKey", key}});

    bool same = true;
    for (const SamplePage& sample : kSamplePages) {
        std::string source;
        if (Failed(ReadWholeFile(FromUtf8(ORVELLINE_ROOT "/samples/site/" + sample.page), source))) {
            Fail(sample.page + " cannot be read");
        }
        const host::PageProgram program = host::TranslatePage(source);
        std::optional<std::string> serverBefore, scriptBefore;
        for (size_t index = 0; index < sample.requests.size(); ++index) {
            const PageRequest& request = sample.requests[index];
            const std::string path = "/" + sample.page;
            const host::RequestData forServer = RequestFor(sample, request, path, serverBefore);
            const host::RequestData forScript = RequestFor(sample, request, path, scriptBefore);
            const std::string server = DescribeAnswer(site.answer(forServer));
            const std::string script = scriptHost.answer(sample.page, program, forScript);
            const std::string label = sample.page + " #" + std::to_string(index + 1) + ' ' + forServer.method + ' ' +
                                      (request.form ? Describe(*request.form) : request.query);
            const bool equal = Compare(label, server, script);
            if (equal) std::cout << label << ": the same\n";
            same = same && equal;
            serverBefore = server.substr(server.find("\n\n") + 2);
            scriptBefore = script.substr(script.find("\n\n") + 2);
        }
    }
    return same ? 0 : 1;
}

}  // namespace
}  // namespace orvelline::test

int main(int argc, char** argv) {
    const std::string width = argc > 1 ? argv[1] : "";
    if (argc != 4 || (width != "--32" && width != "--64")) {
        std::cerr << "usage: sample_pages --32|--64 DLL_FOLDER ASP_SERVER_DLL\n";
        return 2;
    }
    try {
        return orvelline::test::Main(width, argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
