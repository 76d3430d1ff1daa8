// Sets up a test, fuzz or benchmark program as the host would: both servers, and the sample reports.
#pragma once

#include <optional>

#include "platform/Text.h"

namespace orvelline::test {

void StartServers();

// A path inside the repository, such as "samples/reports".
String ProjectPath(StringView relative);

// Changes a setting of the viewer for as long as it lives.
class ScopedSetting {
public:
    ScopedSetting(StringView name, std::optional<StringView> value);
    ScopedSetting(const ScopedSetting&) = delete;
    ~ScopedSetting();

private:
    String name_;
    std::optional<String> before_;
};

// A new, empty folder that goes with everything in it.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const String& path() const { return path_; }
    // Makes or replaces a file, and gives its path.
    String write(StringView name, std::string_view bytes) const;
    std::string read(StringView name) const;

private:
    String path_;
};

}  // namespace orvelline::test
