#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/events/event_outbox.h"
#include "engine/net/pending_post.h"
#include "engine/settings.h"

namespace engine {

// Delivers an outbox without a worker thread (the browser build): the frame
// loop polls it, and it never waits. The rules are the worker's
// (EventDelivery): the oldest committed events in batches, one batch in
// flight, deleted only after a 2xx reply, a failure keeps them and waits 1 s
// doubling up to 5 min. An acknowledged batch is deleted by a commit made at
// once, so a page that goes right after a reply does not send it again.
// When the page is being hidden, what is left goes out in requests the
// browser finishes after the page is gone (beacons); the browser has taken
// them and no reply will come, so they are deleted at once too. A batch in
// flight then stays: its reply may still come, else the next run sends it
// again (its events keep their ids, so a collector drops a copy).
class PolledDelivery {
public:
    using Clock = std::function<std::chrono::milliseconds()>;
    struct Options {
        std::string endpoint;
        size_t batchSize = 100;
        long timeoutMs = 10000;
        net::StartPost start;        // the asynchronous POST
        net::SendAfterPage beacon;   // the page's last requests (may be empty)
        Clock now;                   // empty: the steady clock
    };

    PolledDelivery(EventOutbox& outbox, SettingsStore& store, Options options);
    ~PolledDelivery();
    PolledDelivery(const PolledDelivery&) = delete;
    PolledDelivery& operator=(const PolledDelivery&) = delete;

    // Takes a reply that has come and starts the next batch when it is due;
    // true when an acknowledged batch's deletion was committed.
    bool poll();
    // The page is going: every committed event not in flight, in beacons;
    // true when what they took was deleted by a commit.
    bool sendBeforeLeaving();
    // Every polled delivery that exists; true when any of them committed.
    static bool pollAll();
    static bool sendAllBeforeLeaving();
    // Events all of them keep (committed or not, in flight or not).
    static size_t keptAll();

    long long batchesDelivered() const { return delivered_; }
    long long failures() const { return failures_; }
    bool waiting() const { return request_ != nullptr; }

private:
    std::chrono::milliseconds now() const;

    EventOutbox& outbox_;
    SettingsStore& store_;
    Options options_;
    std::string where_;  // the endpoint as logged
    std::unique_ptr<net::PendingPost> request_;
    EventOutbox::Batch batch_;
    std::chrono::milliseconds retry_{0};
    std::chrono::milliseconds nextTry_{0};
    long long delivered_ = 0, failures_ = 0;
};

}  // namespace engine
