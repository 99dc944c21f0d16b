// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A reading on a thread of its own, so that the window that asked for it keeps answering: it
// starts at once, is asked for its result as often as the window likes, and can be told that the
// result is no longer wanted, which the work sees through the flag it is handed.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace tintory::page_reading {

template <typename Result> class BackgroundReading {
public:
    using Work = std::function<Result(const std::atomic<bool>& cancelled)>;

    explicit BackgroundReading(Work work)
        : thread_([this, work = std::move(work)] {
              Result result = work(cancelled_);
              const std::lock_guard lock(mutex_);
              result_ = std::move(result);
              done_.notify_all();
          }) {}

    // Cancels, and waits for the work to end.
    ~BackgroundReading() {
        Cancel();
        thread_.join();
    }

    BackgroundReading(const BackgroundReading&) = delete;
    BackgroundReading& operator=(const BackgroundReading&) = delete;

    // The result, once the work is done, waiting at most `time` for it.
    std::optional<Result> Wait(std::chrono::milliseconds time) {
        std::unique_lock lock(mutex_);
        done_.wait_for(lock, time, [this] { return result_.has_value(); });
        return result_;
    }

    void Cancel() { cancelled_ = true; }

private:
    std::atomic<bool> cancelled_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    std::optional<Result> result_;
    std::thread thread_; // last: it starts once the rest is made
};

} // namespace tintory::page_reading
