// Starts a program of this machine with a vector of arguments, through no shell, so that a path with a space or a
// quote in it is one argument like any other. For the tests that run on Linux alone.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "harness/Servers.h"
#include "platform/Files.h"

extern char** environ;

namespace orvelline::test {

struct ProgramRun {
    int status = -1;     // the exit code, or -1 when the program did not start or did not exit
    std::string output;  // what it printed, on standard output and standard error together
};

// Runs the program (found on the PATH) to its end, with no input and with `environment` added to ours ("NAME=value").
// The output goes to a file, not through a pipe, which would stay open for as long as a process that the program
// starts on the side (a Wine server).
inline ProgramRun RunProgram(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment = {}) {
    const ScratchFolder folder;
    const std::string output = ToUtf8(JoinPath(folder.path(), u"output.txt"));
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable, std::strcspn(*variable, "="));
        const bool replaced = std::any_of(environment.begin(), environment.end(), [&](const std::string& added) {
            return added.starts_with(name) && added.size() > name.size() && added[name.size()] == '=';
        });
        if (!replaced) envp.push_back(*variable);
    }
    for (const std::string& variable : environment) envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return {-1, arguments[0] + ": " + std::strerror(failed)};

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, folder.read(u"output.txt")};
}

}  // namespace orvelline::test
