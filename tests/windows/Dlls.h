// The DLLs of build/dist, as a user installs them.
#pragma once

#include <cstdlib>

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

// What the command prints. It must succeed.
inline std::string RunCommand(const String& command) {
    // Not through a pipe, which would stay open for as long as a process that the command starts on the side.
    const ScratchFolder folder;
    const String file = JoinPath(folder.path(), u"output.txt");
    const int status = _wsystem(windows::Wide(command + u" >\"" + file + u"\" 2>&1").c_str());
    std::string output = folder.read(u"output.txt");
    std::erase(output, '\r');
    EXPECT_EQ(status, 0) << ToUtf8(command) << '\n' << output;
    return output;
}

// Keeps a DLL registered for as long as it lives.
class Registration {
public:
    explicit Registration(const String& dll) : quoted_(u'"' + dll + u'"') { RunCommand(u"regsvr32 /s " + quoted_); }
    Registration(const Registration&) = delete;
    ~Registration() { RunCommand(u"regsvr32 /s /u " + quoted_); }

private:
    String quoted_;
};

}  // namespace orvelline::test
