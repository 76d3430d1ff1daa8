#include "controls/device/RepeatingTask.h"

#include <condition_variable>
#include <mutex>

#include "platform/ModuleLock.h"

namespace orvelline {

using std::chrono::milliseconds;

// All that the thread touches, and so shares in owning.
class RepeatingTask::Run {
public:
    Run(std::function<void()> task, milliseconds pause) : task_(std::move(task)), pause_(pause) {}

    void repeat() {
        do {
            try {
                task_();
            } catch (const std::exception&) {
                // Nobody waits for a result, and the next round may find the memory that this one lacked.
            }
        } while (!waitFor(isStopping_, pause_));
        signal(hasEnded_);
    }

    bool stop(milliseconds patience) {
        signal(isStopping_);
        return waitFor(hasEnded_, patience);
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
    const std::function<void()> task_;
    const milliseconds pause_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool isStopping_ = false;
    bool hasEnded_ = false;
};

RepeatingTask::RepeatingTask(std::function<void()> task, milliseconds pause, milliseconds patience)
    : patience_(patience),
      run_(std::make_shared<Run>(std::move(task), pause)),
      thread_([run = run_] { run->repeat(); }) {}

bool RepeatingTask::stop() {
    if (!thread_.joinable()) return true;
    const bool hasEnded = run_->stop(patience_);
    hasEnded ? thread_.join() : thread_.detach();
    return hasEnded;
}

}  // namespace orvelline
