// The DLLs of build/dist, as a user installs them.
#pragma once

#include <vector>

#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/windows/Sdk.h"

namespace orvelline::test {

inline String FullPath(StringView path) {
    wchar_t full[MAX_PATH];
    return windows::FromWide({full, GetFullPathNameW(windows::Wide(path).c_str(), MAX_PATH, full, nullptr)});
}

// The folder of build/dist, and the type library's platform key, of this program's own width.
inline String Platform() { return sizeof(void*) == 8 ? u"win64" : u"win32"; }

inline String ViewerDll() { return FullPath(ProjectPath(u"build/dist/" + Platform() + u"/Orvelline.DLL")); }
inline String EngineDll() { return FullPath(ProjectPath(u"build/dist/" + Platform() + u"/SorvaneEngine.DLL")); }

// One argument of a command line, as the C run-time splits it again: where it holds a space or a quote, quoted, with
// the backslashes before a quote doubled.
inline String QuotedArgument(StringView argument) {
    if (!argument.empty() && argument.find_first_of(u" \t\"") == StringView::npos) return String(argument);
    String quoted = u"\"";
    size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'"') quoted.append(backslashes + 1, u'\\');
        backslashes = c == u'\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    return quoted.append(backslashes, u'\\') + u'"';
}

// What the program prints when it is started with these arguments, through no shell. It must succeed.
inline std::string RunCommand(const std::vector<String>& arguments) {
    // Not through a pipe, which would stay open for as long as a process that the program starts on the side.
    const ScratchFolder folder;
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE file = CreateFileW(windows::Wide(JoinPath(folder.path(), u"output.txt")).c_str(), GENERIC_WRITE,
                                    FILE_SHARE_READ, &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    String line;
    for (const String& argument : arguments) line += (line.empty() ? u"" : u" ") + QuotedArgument(argument);
    std::wstring commandLine = windows::Wide(line);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = startup.hStdError = file;
    PROCESS_INFORMATION process{};
    DWORD status = 1;
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(file);
    std::string output = folder.read(u"output.txt");
    std::erase(output, '\r');
    EXPECT_EQ(status, 0u) << ToUtf8(line) << '\n' << output;
    return output;
}

// Keeps a DLL registered for as long as it lives.
class Registration {
public:
    explicit Registration(const String& dll) : dll_(dll) { RunCommand({u"regsvr32", u"/s", dll_}); }
    Registration(const Registration&) = delete;
    ~Registration() { RunCommand({u"regsvr32", u"/s", u"/u", dll_}); }

private:
    String dll_;
};

}  // namespace orvelline::test
