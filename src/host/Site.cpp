/*
 * Turns a request into an answer: it picks one of two folders by the path, resolves the path to a
 * file, and then runs a page or sends the file as it is. A page runs inside its visitor's session,
 * found by cookie, and its compiled form is reused until the file's status changes. Whatever
 * cannot be resolved or sent ends in the same 404.
 */
#include "host/Site.h"

#include <algorithm>

#include "platform/ComError.h"
#include "support/Escape.h"
#include "support/WebFiles.h"

namespace orvelline::host {
namespace {

constexpr size_t kMostSessions = 10'000;
constexpr size_t kMostSessionBytes = size_t{256} << 20;
constexpr std::string_view kSessionCookie = "OrvellineSession=";
// Tried in this order, so index.asp wins in a folder that has both.
constexpr const char* kIndexNames[] = {"index.asp", "index.html"};

// Only these are sent as they are, so neither a page's source nor an editor's backup of it can be fetched.
constexpr std::pair<StringView, const char*> kFileTypes[] = {
    {u".css", "text/css; charset=utf-8"},
    {u".csv", "text/csv; charset=utf-8"},
    {u".gif", "image/gif"},
    {u".htm", "text/html; charset=utf-8"},
    {u".html", "text/html; charset=utf-8"},
    {u".ico", "image/x-icon"},
    {u".jpeg", "image/jpeg"},
    {u".jpg", "image/jpeg"},
    {u".js", "text/javascript; charset=utf-8"},
    {u".json", "application/json"},
    {u".pdf", "application/pdf"},
    {u".png", "image/png"},
    {u".svg", "image/svg+xml"},
    {u".txt", "text/plain; charset=utf-8"},
    {u".wbmp", "image/vnd.wap.wbmp"},
    {u".webp", "image/webp"},
    {u".woff2", "font/woff2"},
    {u".xml", "text/xml"},
};

ResponseData NotFound() { return PlainAnswer(404, "Not found"); }

// A type that is not listed and a file that cannot be read both give 404, so the answer does not
// tell which it was.
ResponseData SendFile(const String& path) {
    const String name = FoldCase(path);
    for (const auto& [extension, type] : kFileTypes) {
        ResponseData response{.contentType = type};
        if (name.ends_with(extension) && Succeeded(ReadWholeFile(path, response.body))) return response;
    }
    return NotFound();
}

bool IsPage(const String& path) {
    const String name = FoldCase(path);
    return name.ends_with(u".asp") || name.ends_with(u".ssp");
}

// /docs?x=1 moves to /docs/?x=1. Without the slash a browser would resolve the page's relative
// links against the parent folder.
ResponseData RedirectIntoFolder(const RequestData& request) {
    ResponseData response = PlainAnswer(301, "Moved");
    const std::string address = request.path + (request.query.empty() ? "/" : "/?" + request.query);
    response.headers.emplace_back("Location", ToUtf8(Address(FromUtf8(address))));
    return response;
}

std::string SessionKeyOf(const RequestData& request) {
    for (const auto& [name, cookies] : request.headers) {
        if (!EqualsIgnoreCase(FromUtf8(name), u"Cookie")) continue;
        for (size_t at = 0; (at = cookies.find(kSessionCookie, at)) != cookies.npos; ++at) {
            // The name must start a cookie: a match inside a longer name, as in
            // MyOrvellineSession=, is passed over.
            if (at > 0 && cookies[at - 1] != ' ' && cookies[at - 1] != ';') continue;
            at += kSessionCookie.size();
            // With no semicolon after the key, find gives npos, and substr cuts the huge length
            // down to the rest of the header.
            return cookies.substr(at, cookies.find(';', at) - at);
        }
    }
    return {};
}

// The byte is compared unsigned. As a signed char, each byte of a non-ASCII character would be
// negative and turn into a space.
std::string OnOneLine(std::string text) {
    std::replace_if(
        text.begin(), text.end(), [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

}  // namespace

ResponseData PlainAnswer(int status, std::string_view text) {
    return {.status = status, .contentType = "text/plain; charset=utf-8", .body = std::string(text) + '\n'};
}

Site::Site(Folder pages, Folder web, std::function<void(const std::string&)> log)
    : pages_(std::move(pages)),
      web_(std::move(web)),
      log_(std::move(log)),
      sessions_(kMostSessions, kMostSessionBytes) {}

ResponseData Site::answer(RequestData request) {
    static const std::string viewerFolder = ToUtf8(kWebFilesFolder);
    const Folder& folder = request.path.starts_with(viewerFolder) ? web_ : pages_;
    if (request.path.ends_with('/')) {
        const auto* index = std::find_if(std::begin(kIndexNames), std::end(kIndexNames),
                                         [&](const char* name) { return folder.resolve(request.path + name); });
        if (index == std::end(kIndexNames)) return NotFound();
        request.path += *index;
    }

    const std::optional<std::string> file = folder.resolve(request.path);
    if (!file) return NotFound();
    const String path = FromNarrow(*file);
    const std::optional<FileStatus> status = StatFile(path);
    // A folder asked for without its slash has no file status and is redirected; the next request
    // then comes through the index names above.
    if (!status) return IsDirectory(path) ? RedirectIntoFolder(request) : NotFound();
    return IsPage(path) ? runPage(*file, *status, request) : SendFile(path);
}

ResponseData Site::runPage(const std::string& file, const FileStatus& status, const RequestData& request) {
    const ComPtr<Response> response = Make<Response>();
    bool failed = false;
    const std::optional<std::string> newKey = sessions_.visit(SessionKeyOf(request), [&](Session& session) {
        // Caught inside the callback, so a failing page does not unwind through the session store.
        // An unreadable file arrives here as well, as a PageError from compiled.
        try {
            compiled(file, status)->run(*Make<Request>(request), *response, session);
        } catch (const PageError& error) {
            failed = true;
            log_(OnOneLine(file + ':' + std::to_string(error.line) + ": " + error.message));
        }
    });
    TakeErrorInfo();  // The thread's next request must not inherit a record.

    ResponseData answer = response->takeData();
    // What the page wrote before it failed is still sent, with status 500; the plain text stands
    // in only for an empty body.
    if (failed && answer.body.empty()) answer = PlainAnswer(500, "The page failed. The host's log says where and why.");
    if (failed) answer.status = 500;
    if (!answer.contentType) answer.contentType = "text/html; charset=utf-8";
    if (newKey) {
        answer.headers.emplace_back("Set-Cookie",
                                    std::string(kSessionCookie) + *newKey + "; Path=/; HttpOnly; SameSite=Lax");
    }
    return answer;
}

// The lock is held while a page is read and compiled, so requests for a changed page compile it
// once, and other pages wait meanwhile.
std::shared_ptr<const Page> Site::compiled(const std::string& file, const FileStatus& status) {
    const std::lock_guard lock(compiledMutex_);
    CompiledPage& entry = compiled_[file];
    if (!entry.page || entry.status != status) {
        std::string source;
        if (Failed(ReadWholeFile(FromNarrow(file), source))) throw PageError{1, "the file cannot be read"};
        // Reached only if reading and compiling succeed, so after a failure the next request tries
        // again. A request still running the replaced page holds its own shared_ptr to it.
        entry = {status, std::make_shared<const Page>(source)};
    }
    return entry.page;
}

}  // namespace orvelline::host
