#include "controls/device/SorvaneImageCleaner.h"

#include <chrono>
#include <condition_variable>
#include <thread>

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

// All that a worker's thread touches. The thread shares in owning it, because it may outlive a stop that timed out.
class CleaningRun {
public:
    CleaningRun(String directory, milliseconds sleep, milliseconds age)
        : directory_(std::move(directory)), sleep_(sleep), age_(age) {}

    void run() {
        do {
            try {
                CleanImageDirectory(directory_, age_);
            } catch (const std::exception&) {
                // Out of memory: the next scan finds the same files.
            }
        } while (!waitFor(isStopping_, sleep_));
        signal(hasEnded_);
    }

    // Whether the run ended in time.
    bool stop() {
        signal(isStopping_);
        return waitFor(hasEnded_, kStopTimeout);
    }

private:
    void signal(bool& flag) {
        const std::lock_guard lock(mutex_);
        flag = true;
        changed_.notify_all();
    }

    bool waitFor(const bool& flag, milliseconds timeout) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return flag; });
    }

    ModuleLock moduleLock_;
    const String directory_;
    const milliseconds sleep_;
    const milliseconds age_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isStopping_ = false;
    bool hasEnded_ = false;
};

}  // namespace

class SorvaneImageCleaner::Worker {
public:
    explicit Worker(std::shared_ptr<CleaningRun> run) : run_(run), thread_([run] { run->run(); }) {}

    // Must come before the destruction. A thread that does not end in time is left to end alone.
    bool stop() {
        const bool hasEnded = run_->stop();
        hasEnded ? thread_.join() : thread_.detach();
        return hasEnded;
    }

private:
    std::shared_ptr<CleaningRun> run_;
    std::thread thread_;
};

SorvaneImageCleaner::SorvaneImageCleaner() : directory_(FindImageDirectory().path) {}

SorvaneImageCleaner::~SorvaneImageCleaner() {
    if (worker_) worker_->stop();
}

HRESULT COMCALL SorvaneImageCleaner::Start(int32_t sleep, int32_t age) noexcept {
    return Boundary([&] {
        const std::lock_guard lock(workerMutex_);
        if (worker_) return;
        // As in the system's own waits, a negative pause is a very long one.
        const milliseconds pause(static_cast<uint32_t>(sleep));
        worker_ = std::make_unique<Worker>(std::make_shared<CleaningRun>(directory_, pause, milliseconds(age)));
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
