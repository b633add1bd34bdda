// The delivery the frame loop polls (the browser build's): the worker's
// batches and back-off on an asynchronous POST, the acknowledged batch
// deleted by a commit at once, and what is left sent in beacons when the
// page goes. A scripted POST and clock stand in for the browser.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/events/event_client.h"
#include "engine/events/polled_delivery.h"
#include "engine/settings.h"

namespace {

using Millis = std::chrono::milliseconds;

// Requests the test answers by hand, and a clock it moves.
struct Browser {
    // Shared between the requests list and the Pending handed to the delivery, so a test can set
    // the reply and still read abandoned after the delivery has dropped its handle.
    struct Request {
        std::string url, body;
        std::optional<engine::net::PostResult> reply;
        bool abandoned = false;
    };
    std::vector<std::shared_ptr<Request>> requests;
    std::vector<std::string> beacons;
    bool beaconQueueFull = false;
    Millis clock{0};

    struct Pending : engine::net::PendingPost {
        std::shared_ptr<Request> r;
        // A handle dropped before its reply came counts as abandoned; one dropped after its reply
        // is an ordinary finish.
        ~Pending() override {
            if (!r->reply) r->abandoned = true;
        }
        std::optional<engine::net::PostResult> poll() override { return r->reply; }
    };
    engine::PolledDelivery::Options options() {
        engine::PolledDelivery::Options o;
        o.endpoint = "http://127.0.0.1:9/events";
        // The callbacks capture this, so a Browser must outlive the delivery using them. The tests
        // declare it first, which makes it the last of the two to be destroyed.
        o.start = [this](const std::string& url, const std::string& body, long) {
            auto p = std::make_unique<Pending>();
            p->r = std::make_shared<Request>(Request{url, body, std::nullopt});
            requests.push_back(p->r);
            return p;
        };
        // Returning false means the beacon was not queued, so the delivery must keep those events.
        o.beacon = [this](const std::string&, const std::string& body) {
            if (beaconQueueFull) return false;
            beacons.push_back(body);
            return true;
        };
        o.now = [this] { return clock; };
        return o;
    }
    // Answers the newest request only. Status 0 stands for no connection at all, and any positive
    // status counts as connected, even a refusal such as 503.
    void answer(long status) {
        engine::net::PostResult r;
        r.connected = status > 0;
        r.status = status;
        requests.back()->reply = r;
    }
};

size_t eventsIn(const std::string& body) { return nlohmann::json::parse(body)["events"].size(); }

// Commits once after all n events. That commit also covers events recorded earlier on the same
// outbox and not committed yet.
void record(engine::EventOutbox& outbox, engine::SettingsStore& store, int n) {
    for (int i = 0; i < n; ++i) outbox.record("E", {{"n", i}});
    store.commitNow();
}

TEST(PolledDelivery, BatchesGoOneAtATimeAndAnAcceptedOneIsDeletedByACommitAtOnce) {
    engine::MemorySettingsStore store;
    engine::EventOutbox outbox(store, {"analytics", "i", 1});
    Browser browser;
    engine::PolledDelivery delivery(outbox, store, browser.options());
    outbox.record("E", {});
    delivery.poll();
    EXPECT_TRUE(browser.requests.empty()) << "not before the frame's commit";
    // With the event recorded above this makes 150 committed events, which go out as one batch of
    // 100 and one of 50.
    record(outbox, store, 149);
    delivery.poll();
    ASSERT_EQ(browser.requests.size(), 1u);
    EXPECT_EQ(browser.requests[0]->url, "http://127.0.0.1:9/events");
    EXPECT_EQ(eventsIn(browser.requests[0]->body), 100u);
    delivery.poll();
    EXPECT_EQ(browser.requests.size(), 1u) << "one batch in flight";

    const int commits = store.commits;
    browser.answer(204);
    // One poll does three things here: it takes the reply, deletes and commits the 100 accepted
    // events, and starts the request for the remaining 50.
    EXPECT_TRUE(delivery.poll());
    EXPECT_EQ(store.commits, commits + 1) << "the deletion is committed with the reply";
    EXPECT_EQ(outbox.size(), 50u);
    ASSERT_EQ(browser.requests.size(), 2u) << "the next batch goes at once";
    EXPECT_EQ(eventsIn(browser.requests[1]->body), 50u);
    browser.answer(200);
    delivery.poll();
    EXPECT_EQ(outbox.size(), 0u);
    EXPECT_EQ(delivery.batchesDelivered(), 2);
}

TEST(PolledDelivery, AFailureKeepsTheEventsAndWaitsOneSecondDoubling) {
    engine::MemorySettingsStore store;
    engine::EventOutbox outbox(store, {"analytics", "i", 1});
    Browser browser;
    engine::PolledDelivery delivery(outbox, store, browser.options());
    record(outbox, store, 3);
    delivery.poll();
    // A refusal, no reply at all (CORS, offline), then a refusal again.
    for (auto [status, wait] : {std::pair{503L, 1000L}, {0L, 2000L}, {500L, 4000L}}) {
        // Names the status in a failure message, since the same checks run for all three rounds.
        SCOPED_TRACE(status);
        browser.answer(status);
        EXPECT_FALSE(delivery.poll());
        EXPECT_EQ(outbox.size(), 3u);
        const size_t sent = browser.requests.size();
        // Stops one millisecond short of the wait, then steps onto it, so the retry is pinned to
        // exactly 1000, 2000 and 4000 ms after the poll that saw each failure.
        browser.clock += Millis(wait - 1);
        delivery.poll();
        EXPECT_EQ(browser.requests.size(), sent) << "still waiting";
        browser.clock += Millis(1);
        delivery.poll();
        ASSERT_EQ(browser.requests.size(), sent + 1);
        EXPECT_EQ(browser.requests.back()->body, browser.requests.front()->body) << "the same events again";
    }
    browser.answer(200);
    delivery.poll();
    EXPECT_EQ(outbox.size(), 0u);
    EXPECT_EQ(delivery.failures(), 3);
    // The clock has not moved since the success, so this event goes out on the next poll only if
    // the back-off was cleared. Otherwise the last request would still be the one with three
    // events.
    record(outbox, store, 1);
    delivery.poll();
    EXPECT_EQ(eventsIn(browser.requests.back()->body), 1u) << "a success starts over without a wait";
}

TEST(PolledDelivery, LeavingSendsWhatIsLeftBesideTheBatchInFlightAndDeletesIt) {
    engine::MemorySettingsStore store;
    engine::EventOutbox outbox(store, {"analytics", "i", 1});
    Browser browser;
    engine::PolledDelivery delivery(outbox, store, browser.options());
    record(outbox, store, 2);
    delivery.poll();  // those two are in flight, no reply yet
    record(outbox, store, 3);
    // The outbox now holds six events in three states: two in flight, three committed and waiting,
    // and one not committed. Only the middle three may go in the beacon.
    outbox.record("E", {});  // this frame's event, not committed yet

    browser.beaconQueueFull = true;
    EXPECT_FALSE(delivery.sendBeforeLeaving());
    EXPECT_EQ(outbox.size(), 6u) << "a beacon the browser refused keeps its events";

    browser.beaconQueueFull = false;
    const int commits = store.commits;
    EXPECT_TRUE(delivery.sendBeforeLeaving());
    ASSERT_EQ(browser.beacons.size(), 1u);
    EXPECT_EQ(eventsIn(browser.beacons[0]), 3u) << "the committed events after the batch in flight";
    EXPECT_EQ(store.commits, commits + 1);
    EXPECT_EQ(outbox.size(), 3u) << "the batch in flight and the uncommitted event stay";
    // Sending the beacon must not cancel the request in flight, whose reply is still needed to
    // delete its two events.
    EXPECT_FALSE(browser.requests[0]->abandoned);

    // The beacon is not in requests, so this answers the first batch. Its two events go and the
    // one that was uncommitted at leaving remains, 3 - 2 = 1.
    browser.answer(200);
    delivery.poll();
    EXPECT_EQ(outbox.size(), 1u);
}

TEST(PolledDelivery, AClientWithAnAsynchronousPostUsesItInsteadOfAWorker) {
    engine::MemorySettingsStore store;
    Browser browser;
    engine::EventClient::Options options{"analytics", "http://127.0.0.1:9/events", "i", 1};
    options.polled = browser.options();
    engine::EventClient client(store, options);
    ASSERT_NE(client.polledDelivery(), nullptr);
    EXPECT_EQ(client.delivery(), nullptr);
    client.record("Login", {});
    store.commitNow();
    // Static, so it reaches the client's delivery without being handed it, as a frame loop would.
    engine::PolledDelivery::pollAll();
    ASSERT_EQ(browser.requests.size(), 1u);
    // Destroys the pending handle while it has no reply, which is what marks the request
    // abandoned, and empties the outbox as well.
    client.setSharing(false);
    EXPECT_TRUE(browser.requests[0]->abandoned) << "sharing off drops the request in flight";
    EXPECT_EQ(client.outbox()->size(), 0u);
}

}  // namespace
