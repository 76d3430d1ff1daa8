/*
 * Registers both servers and points the viewer's settings at the sample reports and a scratch
 * folder for images. Settings are registry values under kViewerKey, and each ScopedSetting puts
 * back what it found, so scopes on the same name must end in reverse order. Failures to make,
 * write or read a file go through CheckHR, while the removal of a folder ignores them.
 */
#include "harness/Servers.h"

#include <filesystem>
#include <random>

#include "engine/EngineClasses.h"
#include "module/ModuleClasses.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "support/Error.h"
#include "support/StringHelpers.h"

namespace orvelline::test {

void StartServers() {
    RegisterServer(ModuleClasses());
    RegisterServer(engine::EngineClasses());
    WriteRegistryString(kViewerKey, u"ReportDirectory", ProjectPath(u"samples/reports"));

    // Static, so that the folder outlasts this call and goes only when the program exits.
    static const ScratchFolder images;
    WriteRegistryString(kViewerKey, u"SorvaneImageDir", images.path());
}

String ProjectPath(StringView relative) { return JoinPath(FromUtf8(ORVELLINE_ROOT), relative); }

ScopedSetting::ScopedSetting(StringView name, std::optional<StringView> value)
    : name_(name), before_(ReadRegistryString(kViewerKey, name)) {
    // The initializer list has already read the old value into before_, which this write replaces.
    WriteRegistryString(kViewerKey, name, value);
}

ScopedSetting::~ScopedSetting() { WriteRegistryString(kViewerKey, name_, before_); }

ScratchFolder::ScratchFolder() {
    // Not a GUID: the fuzzers make those repeat, and two of them would then delete each other's folder.
    std::random_device random;
    path_ = JoinPath(TemporaryPath(), u"orvelline-" + ToHex(random(), 8) + ToHex(random(), 8));
    CheckHR(MakeDirectory(path_));
}

ScratchFolder::~ScratchFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

String ScratchFolder::write(StringView name, std::string_view bytes) const {
    String file = JoinPath(path_, name);
    RemoveFile(file);
    CheckHR(WriteNewFile(file, bytes));
    return file;
}

std::string ScratchFolder::read(StringView name) const {
    std::string bytes;
    CheckHR(ReadWholeFile(JoinPath(path_, name), bytes));
    return bytes;
}

}  // namespace orvelline::test
