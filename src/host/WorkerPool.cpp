/*
 * Keeps a stack of sleeping workers and a queue of tasks that found none asleep. A single mutex
 * guards both, together with the stop flag and the workers' task slots, and it is released while a
 * task runs. A woken worker first empties its own slot, then takes from the queue, and sleeps only
 * when both are empty.
 */
#include "host/WorkerPool.h"

namespace orvelline::host {

WorkerPool::WorkerPool(size_t workers) {
    for (size_t i = 0; i < workers; ++i) workers_.push_back(std::make_unique<Worker>());
    for (const auto& worker : workers_) threads_.emplace_back([this, &worker = *worker] { serve(worker); });
}

WorkerPool::~WorkerPool() {
    // Joined threads stay in the vector, so an unjoinable first thread means that shutdown has
    // run. Joining again would throw.
    if (!threads_.empty() && threads_.front().joinable()) shutdown();
}

void WorkerPool::enqueue(std::function<void()> task) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (idle_.empty()) {
        waiting_.push_back(std::move(task));
        return;
    }
    Worker& worker = *idle_.back();
    idle_.pop_back();
    worker.task = std::move(task);
    worker.woken.notify_one();
}

void WorkerPool::shutdown() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        // Once stopping, no task may be put in the slot of a worker that is about to end.
        idle_.clear();
        for (const auto& worker : workers_) worker->woken.notify_one();
    }
    for (auto& thread : threads_) thread.join();
}

size_t WorkerPool::idleWorkers() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return idle_.size();
}

void WorkerPool::serve(Worker& self) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        std::function<void()> task = std::move(self.task);
        self.task = nullptr;
        if (!task && !waiting_.empty()) {
            task = std::move(waiting_.front());
            waiting_.pop_front();
        }
        if (!task) {
            // Reached only with the slot and the queue both empty, so queued tasks still run
            // during a shutdown.
            if (stopping_) return;
            idle_.push_back(&self);
            self.woken.wait(lock, [&] { return self.task || stopping_; });
            continue;
        }
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace orvelline::host
