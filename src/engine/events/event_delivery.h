#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/events/event_outbox.h"

namespace engine {

// Delivers an outbox on a worker thread: the oldest committed events in
// batches, POSTed as JSON to the endpoint; a batch is deleted only after a
// 2xx reply. A failure keeps the events and waits before the next try, 1 s
// doubling up to 5 min; a success starts over from 1 s. The frame loop never
// waits on it.
class EventDelivery {
public:
    using Millis = std::chrono::milliseconds;
    // How the worker waits: until `ready` holds or the time has passed. The
    // default waits on the condition variable; a test passes its own clock.
    using Wait = std::function<void(std::unique_lock<std::mutex>&, std::condition_variable&, Millis,
                                    const std::function<bool()>& ready)>;
    struct Options {
        std::string endpoint;
        size_t batchSize = 100;
        long timeoutMs = 10000;
        Wait wait;  // empty: real time
    };
    static constexpr Millis kFirstRetry{1000};
    static constexpr Millis kLongestRetry{5 * 60 * 1000};
    // The wait after a failure that followed a wait of `previous` (0: none).
    static Millis nextRetry(Millis previous);

    EventDelivery(EventOutbox& outbox, Options options);
    ~EventDelivery();  // stops at once: a request in flight is abandoned
    EventDelivery(const EventDelivery&) = delete;
    EventDelivery& operator=(const EventDelivery&) = delete;

    // Exit: keeps delivering for at most `budget`, then stops; what is left
    // stays in the outbox for the next run.
    void drain(Millis budget);
    // Every delivery that exists gets the same budget, all at once.
    static void drainAll(Millis budget);

    long long batchesDelivered() const { return delivered_; }
    long long failures() const { return failures_; }

private:
    void run();
    void wake();
    bool shouldStop() const;

    EventOutbox& outbox_;
    Options options_;
    std::mutex lock_;
    std::condition_variable cv_;
    bool stop_ = false;
    bool kicked_ = false;
    bool draining_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> abort_{false};
    std::atomic<long long> delivered_{0}, failures_{0};
    bool idle_ = false;
    std::thread worker_;
};

}  // namespace engine
