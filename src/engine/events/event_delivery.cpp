/*
 * Runs one worker thread per outbox that takes a batch, posts it, then acknowledges or releases
 * it, and sleeps when nothing is deliverable. A commit in the outbox calls wake, which ends that
 * sleep; a failed post waits out a growing back-off instead. The worker and its callers share
 * their flags under lock_, which the worker lets go of around outbox and network calls. Exit goes
 * through drain, which sets a deadline, or through the destructor, which cuts the worker short and
 * joins it.
 */
#include "engine/events/event_delivery.h"

#include <algorithm>
#include <set>
#include <system_error>

#include "engine/log.h"
#include "engine/net/http_common.h"
#include "engine/net/http_post.h"

namespace engine {
namespace {
std::mutex registryLock;
std::set<EventDelivery*>& live() {
    static std::set<EventDelivery*> all;
    return all;
}
}  // namespace

// From 0 the waits run 1 s, 2 s, 4 s and so on to 256 s; doubling that gives 512 s, which the
// limit cuts to 300 s.
EventDelivery::Millis EventDelivery::nextRetry(Millis previous) {
    if (previous.count() <= 0) return kFirstRetry;
    return std::min(previous * 2, kLongestRetry);
}

EventDelivery::EventDelivery(EventOutbox& outbox, Options options) : outbox_(outbox), options_(std::move(options)) {
    if (!options_.wait)
        options_.wait = [](std::unique_lock<std::mutex>& lock, std::condition_variable& cv, Millis d,
                           const std::function<bool()>& ready) { cv.wait_for(lock, d, ready); };
    outbox_.onDeliverable([this] { wake(); });
    try {
        worker_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        // No thread to be had (the browser build runs without threads): the
        // events stay in the outbox, capped, for a run that can send them.
        Log::warning("Events for " + net::redactAuth(options_.endpoint) +
                     " are kept: no delivery worker can be started here");
        // Lets drain return at once instead of sitting out its budget for a worker that does not
        // exist.
        idle_ = true;
    }
    std::lock_guard<std::mutex> hold(registryLock);
    live().insert(this);
}

EventDelivery::~EventDelivery() {
    {
        std::lock_guard<std::mutex> hold(registryLock);
        live().erase(this);
    }
    // The callback holds a pointer to this object, so the outbox must drop it before the object
    // goes.
    outbox_.onDeliverable(nullptr);
    {
        std::lock_guard<std::mutex> hold(lock_);
        // Set under the lock so that a worker between its check and its wait cannot miss it.
        stop_ = true;
    }
    abort_ = true;
    cv_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void EventDelivery::wake() {
    {
        std::lock_guard<std::mutex> hold(lock_);
        kicked_ = true;
    }
    cv_.notify_all();
}

// Reads flags that lock_ guards, so the caller must hold it.
bool EventDelivery::shouldStop() const {
    return stop_ || (draining_ && (idle_ || std::chrono::steady_clock::now() >= deadline_));
}

void EventDelivery::run() {
    Millis retry{0};
    const std::string where = net::redactAuth(options_.endpoint);
    std::unique_lock<std::mutex> lock(lock_);
    while (!shouldStop()) {
        // Cleared before looking: a commit that lands during takeBatch sets it again, and the wait
        // below then ends at once.
        kicked_ = false;
        lock.unlock();
        std::optional<EventOutbox::Batch> batch = outbox_.takeBatch(options_.batchSize);
        lock.lock();
        if (!batch) {
            if (draining_) {
                idle_ = true;
                cv_.notify_all();
                break;
            }
            cv_.wait(lock, [&] { return kicked_ || stop_ || draining_; });
            continue;
        }
        long timeout = options_.timeoutMs;
        if (draining_) {
            auto left = std::chrono::duration_cast<Millis>(deadline_ - std::chrono::steady_clock::now()).count();
            // With 1500 ms left a 10000 ms timeout becomes 1500; a deadline already passed gives
            // 1, never zero or less.
            timeout = std::max(1L, std::min(timeout, long(left)));
        }
        lock.unlock();
        net::PostResult result = net::postJson(options_.endpoint, batch->body, timeout, &abort_);
        if (result.ok()) outbox_.acknowledge(*batch);
        else outbox_.release(*batch);
        lock.lock();
        if (result.ok()) {
            ++delivered_;
            if (retry.count() > 0) Log::info("Events delivered again to " + where);
            retry = Millis{0};
            continue;
        }
        ++failures_;
        retry = nextRetry(retry);
        std::string why = result.connected ? "status " + std::to_string(result.status) : net::redactAuth(result.error);
        Log::warning("Events not delivered to " + where + " (" + why + "); kept, next try in " +
                     std::to_string(retry.count() / 1000) + " s");
        if (draining_) {
            // The server is failing: the rest waits for the next run.
            idle_ = true;
            cv_.notify_all();
            break;
        }
        // New events do not cut the back-off short: the condition leaves out kicked_.
        options_.wait(lock, cv_, retry, [&] { return stop_ || draining_; });
    }
    idle_ = true;
    cv_.notify_all();
}

void EventDelivery::drain(Millis budget) {
    std::unique_lock<std::mutex> lock(lock_);
    // drainAll has already set the shared deadline, so its later call here keeps it.
    if (!draining_) {
        draining_ = true;
        deadline_ = std::chrono::steady_clock::now() + budget;
    }
    cv_.notify_all();
    cv_.wait_until(lock, deadline_, [&] { return idle_; });
    if (!idle_) abort_ = true;  // the request in flight ends; its events stay
}

void EventDelivery::drainAll(Millis budget) {
    std::vector<EventDelivery*> all;
    {
        std::lock_guard<std::mutex> hold(registryLock);
        all.assign(live().begin(), live().end());
    }
    auto deadline = std::chrono::steady_clock::now() + budget;
    // Start every drain first so they share one budget.
    for (auto* d : all) {
        std::lock_guard<std::mutex> hold(d->lock_);
        if (!d->draining_) {
            d->draining_ = true;
            d->deadline_ = deadline;
        }
        d->cv_.notify_all();
    }
    for (auto* d : all) d->drain(std::chrono::duration_cast<Millis>(deadline - std::chrono::steady_clock::now()));
}

}  // namespace engine
