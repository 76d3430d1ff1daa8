#include "controls/device/SorvaneImageCleaner.h"

#include <chrono>

#include "controls/device/ImageDirectory.h"
#include "platform/Dispatch.h"
#include "platform/Files.h"
#include "support/Boundary.h"

namespace orvelline {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::minutes kStopTimeout{5};

// Ages count in whole seconds, so an image of the current second is safe at any age from 0 up.
void CleanImageDirectory(StringView directory, milliseconds age) {
    using std::chrono::floor;
    using std::chrono::seconds;
    if (directory.empty()) return;
    const auto now = floor<seconds>(std::chrono::system_clock::now());
    for (const DirectoryEntry& file : ListFiles(directory)) {
        if (IsTemporaryImageName(file.name) && now - floor<seconds>(file.status.modified) > age) {
            RemoveFile(JoinPath(directory, file.name));
        }
    }
}

}  // namespace

SorvaneImageCleaner::SorvaneImageCleaner() : directory_(FindImageDirectory().path) {}

HRESULT COMCALL SorvaneImageCleaner::Start(int32_t sleep, int32_t age) noexcept {
    return Boundary([&] {
        const std::lock_guard lock(workerMutex_);
        if (worker_) return;
        // As in the system's own waits, a negative pause is a very long one.
        const milliseconds pause(static_cast<uint32_t>(sleep));
        const auto scan = [directory = directory_, age] { CleanImageDirectory(directory, milliseconds(age)); };
        worker_ = std::make_unique<RepeatingTask>(scan, pause, kStopTimeout);
    });
}

HRESULT COMCALL SorvaneImageCleaner::Stop() noexcept {
    return Boundary([&] {
        const std::lock_guard lock(workerMutex_);
        const auto worker = std::move(worker_);
        return !worker || worker->stop() ? S_OK : E_FAIL;
    });
}

IUnknown* SorvaneImageCleaner::findInterface(const GUID& id) noexcept {
    if (id != IMarshal::iid) return Implements::findInterface(id);
    // Not in the constructor, where an aggregated cleaner does not know its outer object yet.
    std::call_once(marshalerCreation_, [&] { CoCreateFreeThreadedMarshaler(unknown(), marshaler_.put()); });
    return TryQuery<IMarshal>(marshaler_).get();
}

const DispatchTable& SorvaneImageCleaner::dispatchTable() const {
    static const DispatchTable table{
        ISorvaneImageCleaner::iid,
        {Method<&ISorvaneImageCleaner::Start>(u"Start", 1), Method<&ISorvaneImageCleaner::Stop>(u"Stop", 2)}};
    return table;
}

}  // namespace orvelline
