/*
 * Runs the host as a child process and measures it from outside, through /proc. The constructor
 * passes port 0, so the system picks a free port, and then blocks until the child prints its
 * address; a constructed object can therefore take requests at once. The destructor ends the child
 * and waits for it. Browser sends its posts over one connection and carries the cookies of each
 * answer into the next request.
 */
#include "HostProgram.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/Exchange.h"
#include "harness/ServedSite.h"

namespace orvelline {

const char* HostProgram::Path() {
    const char* other = std::getenv("ORVELLINE_BENCH_HOST");
    // A variable that is set but empty counts as unset.
    return other && *other ? other : ORVELLINE_HOST_PROGRAM;
}

HostProgram::HostProgram(const String& pages, const String& reports) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for the host");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // Named strings, because the argument array holds bare pointers into them until the spawn.
    const std::string root = ToNarrow(pages), folder = ToNarrow(reports);
    const char* arguments[] = {Path(), "--port", "0", "--root", root.c_str(), "--reports", folder.c_str(), nullptr};
    const int failed = posix_spawn(&pid_, arguments[0], &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this write end, a child that died without a word would never give end
    // of file, and the read below would hang.
    close(output[1]);
    std::string line;
    // Reads byte by byte up to the first newline; an early end of output also stops it, and the
    // prefix test then rejects the line.
    for (char c = 0; !failed && read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    close(output[0]);
    if (failed || !line.starts_with("listening on http://")) throw std::runtime_error("the host did not start");
    origin_ = line.substr(std::strlen("listening on "), line.size() - std::strlen("listening on ") - 1);
}

HostProgram::~HostProgram() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

void HostProgram::get(const std::string& path) const {
    const httplib::Result answer = httplib::Client(origin_).Get(path, {{"Accept-Language", "ja"}});
    if (!answer || answer->status != 200) throw std::runtime_error(path + " failed");
}

double HostProgram::residentBytes() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives the figure in kB: "VmRSS: 2048 kB" yields 2097152, as stod skips the
        // blanks and stops at the unit.
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) * 1024;
    }
    return 0;
}

double HostProgram::minorFaults() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold spaces; the count is the eighth field after it.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    std::string field;
    for (int i = 0; i < 8; ++i) fields >> field;
    return std::stod(field);
}

Browser::Browser(const std::string& origin)
    : client_(origin), headers_{{"User-Agent", test::kDesktopBrowser}, {"Accept-Language", "en-us"}} {
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
}

std::string Browser::post(const std::string& path, const std::string& form) {
    httplib::Result answer = client_.Post(path, headers_, form, "application/x-www-form-urlencoded");
    if (!answer || answer->status != 200) throw std::runtime_error(path + " failed");
    test::KeepCookie(answer, headers_);
    return std::move(answer->body);
}

}  // namespace orvelline
