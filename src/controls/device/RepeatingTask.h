// Runs a task on a thread of its own: at once, and again after every pause.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace orvelline {

class RepeatingTask {
public:
    // `patience` is how long a stop waits for the task. The task must own all that it touches, because it can outlive
    // this object. Throws std::system_error when no thread can be started.
    RepeatingTask(std::function<void()> task, std::chrono::milliseconds pause, std::chrono::milliseconds patience);
    RepeatingTask(const RepeatingTask&) = delete;
    ~RepeatingTask() { stop(); }

    // Whether the thread ended in time. If not, it is left to end alone, and keeps the module loaded until it does.
    bool stop();

private:
    class Run;

    const std::chrono::milliseconds patience_;
    const std::shared_ptr<Run> run_;
    std::thread thread_;
};

}  // namespace orvelline
