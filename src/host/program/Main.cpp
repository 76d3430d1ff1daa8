// The development web server: both COM servers, a folder of pages, and the image cleaner.
#include <csignal>
#include <thread>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "engine/EngineClasses.h"
#include "host/Automate.h"
#include "host/SettingsFile.h"
#include "host/Site.h"
#include "host/WebServer.h"
#include "module/ModuleClasses.h"
#include "platform/Registry.h"

namespace orvelline::host {
namespace {

constexpr int32_t kCleanerPauseMs = 60'000;
constexpr int32_t kImageLifeMs = 600'000;

// Reports and settings stay empty when not given, so that Configure can tell a missing option from
// a chosen one.
struct Options {
    std::string root = ORVELLINE_ROOT "/samples/site";
    std::optional<std::string> reports;
    std::optional<std::string> settings;
    std::string address = "127.0.0.1";
    int port = 8080;
};

// Writes to stderr, which leaves stdout to the help text and the line with the address.
void Log(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

// Nothing when only help was asked for.
std::optional<Options> ReadOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Serves ASP pages that use the Orvelline report viewers.", "orvelline-host");
    // Each option is bound to a field of options, which parse fills in. A field whose option is
    // absent keeps its default.
    app.add_option("--root", options.root, "The pages (default: the sample site)")->type_name("DIR");
    app.add_option("--reports", options.reports, "The reports (default: ReportDirectory, or the samples)")
        ->type_name("DIR");
    app.add_option("--settings", options.settings, "Name=value lines for the viewer's registry key")->type_name("FILE");
    app.add_option("--port", options.port, "0 picks a free one (default: 8080)")
        ->check(CLI::Range(0, 65535).description(""))
        ->type_name("N");
    app.add_option("--bind", options.address, "Where to listen (default: 127.0.0.1)")->type_name("ADDRESS");
    app.footer("A request's body may hold up to " + std::to_string(kLargestBody >> 20) + " MiB.");
    try {
        // Other parse errors, such as a port of 70000, pass through to main, which logs them and
        // ends with 1.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return std::nullopt;
    }
    return options;
}

// The settings file is loaded first because it may itself set ReportDirectory. The command line
// then wins over the registry, and the registry over the samples. The chosen folder is written
// back, so that readers of the key find the same one.
void Configure(const Options& options) {
    if (options.settings) LoadSettings(*options.settings);
    const std::optional<String> setting = ReadRegistryString(kViewerKey, u"ReportDirectory");
    const Folder reports(options.reports.value_or(setting ? ToNarrow(*setting) : ORVELLINE_ROOT "/samples/reports"));
    WriteRegistryString(kViewerKey, u"ReportDirectory", FromNarrow(reports.path()));
    RegisterServer(ModuleClasses());
    RegisterServer(engine::EngineClasses());
}

// It cleans until it is released.
Variant StartImageCleaner() {
    // Creation by name needs the class to be registered, so Configure has to run before this.
    Variant cleaner = CreateByProgId(u"SorvaneReports.SorvaneImageCleaner");
    const Variant arguments[] = {kCleanerPauseMs, kImageLifeMs};
    InvokeMember(cleaner, RequireMember(cleaner, u"Start"), DISPATCH_METHOD, arguments);
    return cleaner;
}

// Before any thread starts, so that all inherit the mask and only sigwait sees these signals.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void Serve(const Options& options) {
    const sigset_t signals = BlockStopSignals();
    Configure(options);
    Site site(Folder(options.root), Folder(ORVELLINE_ROOT "/web"), Log);
    WebServer server(site, options.address, options.port);
    // Declared after the server and the site, so it is released before either of them is
    // destroyed.
    const Variant cleaner = StartImageCleaner();
    std::printf("listening on %s\n", server.url().c_str());
    // Into a pipe, stdout is buffered in blocks, and a program waiting for this line would not see
    // it while the server runs.
    std::fflush(stdout);

    // Written by the serving thread and read only after join, so it needs no lock.
    std::exception_ptr failure;
    const auto run = [&] {
        try {
            server.run();
        } catch (...) {
            // An exception that left the thread would end the process, so it is carried over to
            // the main thread. The signal then wakes sigwait, which would otherwise wait on for a
            // stop that nobody sends.
            failure = std::current_exception();
            kill(getpid(), SIGTERM);
        }
    };
    std::thread serving(run);
    int received = 0;
    sigwait(&signals, &received);
    server.stop();
    // A page that never ends would hold us here, so a second signal ends the process at once.
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    serving.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace
}  // namespace orvelline::host

int main(int argc, char** argv) {
    using namespace orvelline;
    try {
        // After a request for help there are no options, so nothing is served and the exit code is
        // 0.
        if (const auto options = host::ReadOptions(argc, argv)) host::Serve(*options);
        return 0;
    } catch (const std::exception& error) {
        host::Log(std::string("orvelline-host: ") + error.what());
    } catch (const _com_error& error) {
        host::Log("orvelline-host: " + ToUtf8(error.Description()));
    }
    return 1;
}
