// The host's workers. A request goes to the worker that became idle last, so that visitors who come one after
// another are served by the same few workers: the C library gives each worker's thread an arena of its own, which
// keeps what its largest request freed, and workers taken in turn would each come to hold a large answer's worth.
// Under load, every worker serves.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

namespace orvelline::host {

class WorkerPool : public httplib::TaskQueue {
public:
    explicit WorkerPool(size_t workers);
    WorkerPool(const WorkerPool&) = delete;
    ~WorkerPool() override;

    void enqueue(std::function<void()> task) override;
    // Runs what is waiting, then ends every worker.
    void shutdown() override;
    // How many workers wait for a task: a count, for the tests.
    size_t idleWorkers();

private:
    struct Worker {
        std::condition_variable woken;
        std::function<void()> task;
    };

    void serve(Worker& self);

    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::vector<Worker*> idle_;  // the last to become idle at the back
    std::deque<std::function<void()>> waiting_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace orvelline::host
