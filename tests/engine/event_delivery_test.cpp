// The event outbox and its delivery: rows in the settings store's file,
// written by the frame's commit, posted in batches to a loopback server,
// deleted only after a 2xx reply, and never lost to a kill.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/events/event_client.h"
#include "engine/settings.h"
#include "engine/wall_clock.h"
#include "support/loopback_server.h"

// Tests drive an outbox by hand (record, commit, take a batch, then acknowledge or release it), or
// through a client that sends in the background to a local server. A batch taken from a store can
// be released and offered again, or acknowledged and deleted, and a commit makes either the rows
// or their deletion durable. Restarts are played by closing and reopening the same SQLite file, or
// by starting this executable again as a child process and killing it. The helpers below create
// the temporary file, poll for background work and unpack request bodies into events.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Millis = std::chrono::milliseconds;
using Reply = LoopbackServer::Reply;

// Process id plus counter keep directories apart, both between tests of one run and between runs
// going on at once. Declare it before the store that lives in it: locals are destroyed in reverse
// order, so the database is closed before its directory is deleted.
struct TempDir {
    fs::path path;
    TempDir() {
        static int n = 0;
        path = fs::temp_directory_path() / ("tessaline-outbox-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        // Process ids are reused, so an earlier run that ended without its destructor may have
        // left a directory of this name, with events that would spoil the counts.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string store() const { return (path / "prefs.sqlite").string(); }
};

// Tests the condition before the clock, so something already true returns without a sleep and
// something that came true during the last sleep still counts. The steady clock keeps the limit
// independent of any change to the time of day.
bool eventually(const std::function<bool()>& done, double seconds = 20) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(Millis(2));
    }
    return true;
}

// Flattens the bodies in request order, then in order within each body. Repeated deliveries are
// kept, which is what lets the kill tests count duplicates. A body that is not JSON throws and so
// fails the test.
std::vector<nlohmann::json> eventsIn(const std::vector<LoopbackServer::Request>& requests) {
    std::vector<nlohmann::json> out;
    for (auto& r : requests) {
        nlohmann::json doc = nlohmann::json::parse(r.body);
        for (auto& e : doc["events"]) out.push_back(e);
    }
    return out;
}

// A clock that lets no real time pass: each wait is recorded and over at once.
struct RecordingWait {
    // Shared rather than held by value, so the callback handed to the client and the test's own
    // object see the same list, and the list lives as long as either of them.
    std::shared_ptr<std::vector<Millis>> waits = std::make_shared<std::vector<Millis>>();
    engine::EventDelivery::Wait fn() const {
        auto w = waits;
        return [w](std::unique_lock<std::mutex>&, std::condition_variable&, Millis d, const std::function<bool()>&) {
            w->push_back(d);
        };
    }
};

// The argument is the wait before, the result the wait to come: 0 starts at 1000 ms, 128000
// doubles to 256000, and 256000 would double to 512000 but is cut to 300000, where it stays.
TEST(EventDelivery, RetriesWaitOneSecondDoublingToFiveMinutes) {
    const std::pair<long, long> cases[] = {{0, 1000},        {1000, 2000},     {2000, 4000},    {64000, 128000},
                                           {128000, 256000}, {256000, 300000}, {300000, 300000}};
    for (auto [before, after] : cases)
        EXPECT_EQ(engine::EventDelivery::nextRetry(Millis(before)).count(), after) << before;
}

TEST(EventDelivery, EventsBecomeDeliverableWithTheFramesCommitAndKeepTheirShape) {
    engine::MemorySettingsStore store;
    // The second argument is the value expected as "time" in the body below. The clock is fixed
    // for the whole process, so it is set back to the system's at the end of the test.
    engine::WallClock::fix({10, 0, 0}, 1700000000123);
    engine::EventOutbox outbox(store, {"analytics", "install-1", 4});
    outbox.record("LevelEnd", {{"LevelNumber", 159}, {"TimeSpent", 59}, {"LevelEndMethod", "Restart"}});
    EXPECT_FALSE(outbox.takeBatch(100)) << "not before the frame's commit";
    store.failWith = "disk full";
    store.commitNow();
    EXPECT_FALSE(outbox.takeBatch(100)) << "a failed commit keeps it pending";
    store.failWith.clear();
    store.commitNow();
    auto batch = outbox.takeBatch(100);
    ASSERT_TRUE(batch);
    // The id is made afresh on each run, so it is read out of the body and spliced into the
    // expected text; everything else is compared literally.
    const std::string id = nlohmann::json::parse(batch->body)["events"][0]["id"];
    EXPECT_FALSE(id.empty());
    // Comparing text rather than parsed JSON also pins the key order. The params must stay in the
    // order recorded: LevelNumber, TimeSpent, LevelEndMethod is not alphabetical, so a body with
    // sorted keys would fail.
    EXPECT_EQ(batch->body,
              R"({"events":[{"id":")" + id +
                  R"(","name":"LevelEnd","params":{"LevelNumber":159,"TimeSpent":59,"LevelEndMethod":"Restart"},)"
                  R"("time":1700000000123,"install":"install-1","session":4}]})");
    EXPECT_FALSE(outbox.takeBatch(100)) << "one batch in flight at a time";
    // Releasing gives the batch back without deleting it, so it can be taken again with no further
    // commit.
    outbox.release(*batch);
    ASSERT_TRUE(outbox.takeBatch(100));
    engine::WallClock::useSystem();
}

TEST(EventDelivery, TheOutboxLivesInTheStoreFileUntilAcknowledged) {
    TempDir dir;
    {
        // Store and outbox both end with this block, so what follows can only come from the file.
        auto store = engine::openSqliteSettings(dir.store());
        engine::EventOutbox outbox(*store, {"analytics", "i", 1});
        for (int i = 0; i < 3; ++i) outbox.record("E", {{"n", i}});
        store->setInt("session", 7);
        // One commit carries both the setting and the three events; the next run checks that it
        // finds both.
        store->commitNow();
    }
    auto store = engine::openSqliteSettings(dir.store());
    EXPECT_EQ(store->getInt("session", 0), 7);
    {
        engine::EventOutbox outbox(*store, {"analytics", "i", 2});
        // Two outboxes share one store and are told apart by their first field: the three events
        // belong to "analytics", so "attribution" sees none of them.
        engine::EventOutbox other(*store, {"attribution", "i", 2});
        EXPECT_EQ(outbox.size(), 3u);
        EXPECT_EQ(other.size(), 0u);
        // The limit of 2 takes n = 0 and 1. Acknowledging deletes just those, so n = 2 from the
        // first run and n = 3 from this one are what the last run must find.
        auto batch = outbox.takeBatch(2);
        ASSERT_TRUE(batch);
        EXPECT_EQ(batch->ids.size(), 2u);
        outbox.acknowledge(*batch);
        outbox.record("E", {{"n", 3}});
        store->commitNow();
    }
    // Closed explicitly first: a plain assignment would open the file a second time while the old
    // store was still open, because the right-hand side is evaluated before the old object is
    // released.
    store.reset();
    store = engine::openSqliteSettings(dir.store());
    engine::EventOutbox outbox(*store, {"analytics", "i", 3});
    auto batch = outbox.takeBatch(100);
    ASSERT_TRUE(batch);
    auto events = nlohmann::json::parse(batch->body)["events"];
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["params"]["n"], 2);
    EXPECT_EQ(events[1]["params"]["n"], 3);
    EXPECT_EQ(events[1]["session"], 2) << "the session of the run that recorded it";
}

TEST(EventDelivery, TheCapDropsTheOldestAndReportsHowMany) {
    TempDir dir;
    auto store = engine::openSqliteSettings(dir.store());
    {
        // The fourth field is the cap. Eight events against a cap of 5 drop n = 0, 1 and 2 and
        // leave 3 to 7.
        engine::EventOutbox outbox(*store, {"analytics", "i", 1, 5});
        for (int i = 0; i < 8; ++i) outbox.record("E", {{"n", i}});
        EXPECT_EQ(outbox.size(), 5u);
        EXPECT_EQ(outbox.droppedUnreported(), 3);
        store->commitNow();
    }
    engine::EventOutbox outbox(*store, {"analytics", "i", 1, 5});
    EXPECT_EQ(outbox.droppedUnreported(), 3) << "the count survives a restart";
    auto batch = outbox.takeBatch(100);
    ASSERT_TRUE(batch);
    auto events = nlohmann::json::parse(batch->body)["events"];
    // Five kept events plus the report, which is added at the end of the batch and does not count
    // against the cap.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0]["params"]["n"], 3);
    EXPECT_EQ(events[5]["name"], "EventsDropped");
    EXPECT_EQ(events[5]["params"]["count"], 3);
    // Acknowledging the batch that carried the report also clears the count, so nothing at all is
    // left to send after the commit.
    outbox.acknowledge(*batch);
    EXPECT_EQ(outbox.droppedUnreported(), 0);
    store->commitNow();
    EXPECT_FALSE(outbox.takeBatch(100));
}

// Keeps the order of the body, so comparing two of these lists checks that the same events come in
// the same order, not merely that the same ids occur.
std::vector<std::string> idsIn(const engine::EventOutbox::Batch& batch) {
    std::vector<std::string> ids;
    const nlohmann::json doc = nlohmann::json::parse(batch.body);
    for (auto& e : doc["events"]) ids.push_back(e["id"].get<std::string>());
    return ids;
}

// Ids are made when an event is recorded: a retry and a later run send the
// same one, a later event (even after the outbox emptied) another; the
// dropped-count report keeps its id while its count stands.
TEST(EventDelivery, EveryEventKeepsItsIdThroughRetriesAndRunsAndNoTwoShareOne) {
    TempDir dir;
    std::vector<std::string> first;
    {
        auto store = engine::openSqliteSettings(dir.store());
        // With a cap of 3, five events lose n = 0 and 1; the batch then holds n = 2, 3 and 4 and
        // the report, hence four ids.
        engine::EventOutbox outbox(*store, {"analytics", "i", 1, 3});
        for (int i = 0; i < 5; ++i) outbox.record("E", {{"n", i}});
        store->commitNow();
        auto batch = outbox.takeBatch(100);
        ASSERT_TRUE(batch);
        first = idsIn(*batch);
        ASSERT_EQ(first.size(), 4u) << "three events and the dropped-count report";
        outbox.release(*batch);
        auto retry = outbox.takeBatch(100);
        ASSERT_TRUE(retry);
        EXPECT_EQ(idsIn(*retry), first) << "a retry";
    }
    std::set<std::string> seen(first.begin(), first.end());
    // A set drops repeats, so equal sizes prove the four ids distinct, the report's included.
    EXPECT_EQ(seen.size(), first.size());
    auto store = engine::openSqliteSettings(dir.store());
    {
        engine::EventOutbox outbox(*store, {"analytics", "i", 2, 3});
        auto batch = outbox.takeBatch(100);
        ASSERT_TRUE(batch);
        EXPECT_EQ(idsIn(*batch), first) << "the next run";
        outbox.acknowledge(*batch);
        store->commitNow();
        outbox.record("E", {{"n", 5}});
        store->commitNow();
        auto later = outbox.takeBatch(100);
        ASSERT_TRUE(later);
        ASSERT_EQ(idsIn(*later).size(), 1u);
        // The outbox was emptied just before this event was recorded, so an id derived from a row
        // number that starts over in an empty table would show up here as a repeat.
        EXPECT_EQ(seen.count(idsIn(*later)[0]), 0u) << "an event after the outbox emptied";
        seen.insert(idsIn(*later)[0]);
        outbox.acknowledge(*later);
        store->commitNow();
    }
    engine::EventOutbox again(*store, {"analytics", "i", 3, 3});
    again.record("E", {{"n", 6}});
    store->commitNow();
    auto batch = again.takeBatch(100);
    ASSERT_TRUE(batch);
    EXPECT_EQ(seen.count(idsIn(*batch)[0]), 0u) << "an event of a later run";
}

// An outbox from before events had ids: its table gets the column and its
// events get ids, stored before they are sent, so a kill cannot change them.
TEST(EventDelivery, AnOutboxOfTheOlderShapeGivesItsEventsIdsBeforeSendingThem) {
    TempDir dir;
    {
        auto store = engine::openSqliteSettings(dir.store());
        store->commitNow();
        auto* rows = store->durableRows();
        // Here id is only a row number within its channel, and there is no column for the id that
        // is sent with an event.
        ASSERT_EQ(rows->run("CREATE TABLE outbox (channel TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, "
                            "params TEXT NOT NULL, time INTEGER NOT NULL, install TEXT NOT NULL, session INTEGER "
                            "NOT NULL, PRIMARY KEY (channel, id))",
                            {}),
                  "");
        ASSERT_EQ(rows->run("CREATE TABLE outbox_dropped (channel TEXT PRIMARY KEY, count INTEGER NOT NULL)", {}), "");
        ASSERT_EQ(rows->run("INSERT INTO outbox VALUES('analytics', 1, 'Old', '{}', 5, 'i', 1)", {}), "");
        // A count left over from the older table must be reported too, and needs an id of its own:
        // one event and one report make the two ids expected below.
        ASSERT_EQ(rows->run("INSERT INTO outbox_dropped VALUES('analytics', 2)", {}), "");
    }
    std::vector<std::string> ids;
    {
        auto store = engine::openSqliteSettings(dir.store());
        engine::EventOutbox outbox(*store, {"analytics", "i", 2});
        ASSERT_EQ(outbox.problem(), "");
        EXPECT_FALSE(outbox.takeBatch(100)) << "not before the ids are stored";
        store->commitNow();
        auto batch = outbox.takeBatch(100);
        ASSERT_TRUE(batch);
        // This run ends with its batch neither acknowledged nor released, as a killed one would.
        // The rows stay in the file, and the next run must offer them with these ids.
        ids = idsIn(*batch);
        ASSERT_EQ(ids.size(), 2u);
        EXPECT_FALSE(ids[0].empty());
        EXPECT_NE(ids[0], ids[1]);
    }
    auto store = engine::openSqliteSettings(dir.store());
    engine::EventOutbox outbox(*store, {"analytics", "i", 3});
    auto batch = outbox.takeBatch(100);
    ASSERT_TRUE(batch);
    EXPECT_EQ(idsIn(*batch), ids);
}

// The quotes are part of the search, so only a complete JSON string of that name matches. The
// events recorded by the test that uses this are called A to D and cannot match by chance.
bool reportsDropped(const engine::EventOutbox::Batch& batch) {
    return batch.body.find("\"EventsDropped\"") != std::string::npos;
}

// The dropped count is reported only once the count is stored (so a kill
// cannot report it twice over), and sharing off and on again starts from
// nothing: no count from before is reported, in this run or the next.
TEST(EventDelivery, TheDroppedCountIsReportedOnceStoredAndNotAcrossAnOffAndOn) {
    TempDir dir;
    auto store = engine::openSqliteSettings(dir.store());
    {
        // A cap of 2 makes the third event push out the first, which gives a dropped count of 1
        // that exists in memory before any commit has stored it.
        engine::EventOutbox outbox(*store, {"analytics", "i", 1, 2});
        outbox.record("A", {});
        outbox.record("B", {});
        store->commitNow();
        outbox.record("C", {});  // A goes
        ASSERT_EQ(outbox.droppedUnreported(), 1);
        auto early = outbox.takeBatch(100);
        ASSERT_TRUE(early);
        EXPECT_FALSE(reportsDropped(*early)) << "the count is not stored yet: " << early->body;
        // Only one batch may be out at a time, so each one is released before the next is asked
        // for; otherwise the next take would return nothing whatever the count's state.
        outbox.release(*early);
        store->commitNow();
        auto stored = outbox.takeBatch(100);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(reportsDropped(*stored)) << stored->body;
        outbox.release(*stored);

        // Switching off and on are separated by a commit, so the cleared state reaches the file. D
        // then gives the next batch something to carry, so that the report's absence can be
        // checked on a real body.
        outbox.setEnabled(false);
        store->commitNow();
        outbox.setEnabled(true);
        outbox.record("D", {});
        store->commitNow();
        auto after = outbox.takeBatch(100);
        ASSERT_TRUE(after);
        EXPECT_FALSE(reportsDropped(*after)) << after->body;
        EXPECT_EQ(outbox.droppedUnreported(), 0);
        outbox.release(*after);
    }
    engine::EventOutbox next(*store, {"analytics", "i", 2, 2});
    EXPECT_EQ(next.droppedUnreported(), 0) << "nor in the next run";
    auto batch = next.takeBatch(100);
    ASSERT_TRUE(batch);
    EXPECT_FALSE(reportsDropped(*batch)) << batch->body;
}

TEST(EventDelivery, TheCapNeverDropsTheBatchInFlight) {
    engine::MemorySettingsStore store;
    engine::EventOutbox outbox(store, {"analytics", "i", 1, 2});
    outbox.record("A", {});
    outbox.record("B", {});
    store.commitNow();
    // Both places under the cap of 2 are now held by events in flight. C and D are each refused in
    // turn, which gives two drops while the size stays at 2.
    auto batch = outbox.takeBatch(100);
    ASSERT_TRUE(batch);
    // Everything older is in flight, so the newest goes (and no endless loop).
    outbox.record("C", {});
    outbox.record("D", {});
    EXPECT_EQ(outbox.size(), 2u);
    EXPECT_EQ(outbox.droppedUnreported(), 2);
    // Acknowledging empties the outbox and frees both places, so E is accepted again.
    outbox.acknowledge(*batch);
    EXPECT_EQ(outbox.size(), 0u);
    outbox.record("E", {});
    EXPECT_EQ(outbox.size(), 1u);
}

TEST(EventDelivery, AServerThatFailsTwiceThenAcceptsGetsEveryEventOnce) {
    int calls = 0;
    LoopbackServer server([&](const LoopbackServer::Request&) {
        ++calls;
        // Covers two kinds of failure, an error status and a connection closed without a reply,
        // and then success with an empty 204 rather than a 200.
        return calls == 1 ? Reply::with(500, "{}") : calls == 2 ? Reply::closed() : Reply::with(204, "");
    });
    TempDir dir;
    auto store = engine::openSqliteSettings(dir.store());
    RecordingWait clock;
    engine::EventClient client(*store, {"analytics", server.url("/events"), "install-9", 3, 10000, clock.fn()});
    // Both events are recorded before the commit, so they become deliverable together and travel
    // in one batch.
    client.record("LevelStart", {{"LevelNumber", 0}});
    client.record("login", {});
    store->commit();
    ASSERT_TRUE(server.waitForRequests(3));
    // The server has seen the third request before the client has handled its reply, so the
    // deletion has to be waited for separately.
    ASSERT_TRUE(eventually([&] { return client.outbox()->size() == 0; }));
    store->commitNow();
    // One wait for each failure, 1000 ms and then 2000 ms, and none after the success. The
    // recording clock lets the test check these without spending three seconds.
    EXPECT_EQ(*clock.waits, (std::vector<Millis>{Millis(1000), Millis(2000)}));
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (auto& r : requests) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.target, "/events");
        EXPECT_EQ(r.contentType, "application/json");
        EXPECT_EQ(r.body, requests[0].body) << "the same events are offered again";
    }
    auto events = eventsIn({requests[2]});
    ASSERT_EQ(events.size(), 2u) << requests[2].body;
    EXPECT_EQ(events[0]["name"], "LevelStart");
    EXPECT_EQ(events[0]["params"], nlohmann::json({{"LevelNumber", 0}}));
    EXPECT_EQ(events[0]["install"], "install-9");
    EXPECT_EQ(events[1]["name"], "login");
    // Nothing is left in the file.
    client.setSharing(false);
    engine::EventOutbox reread(*store, {"analytics", "install-9", 4});
    EXPECT_EQ(reread.size(), 0u);
}

TEST(EventDelivery, SharingOffStopsSendingAndEmptiesTheOutbox) {
    // The reply is withheld, so the first batch stays in flight while sharing is switched off.
    LoopbackServer server([](const LoopbackServer::Request&) { return Reply::held(); });
    TempDir dir;
    auto store = engine::openSqliteSettings(dir.store());
    {
        engine::EventClient client(*store, {"analytics", server.url("/e"), "i", 1, 10000, {}});
        client.record("A", {});
        client.record("B", {});
        store->commitNow();
        ASSERT_TRUE(server.waitForRequests(1));
        client.setSharing(false);
        // Recorded after the switch, so it must be neither stored nor sent: the outbox stays empty
        // and the server's count stays at 1.
        client.record("C", {});
        store->commitNow();
        EXPECT_EQ(client.outbox()->size(), 0u);
    }
    engine::EventOutbox reread(*store, {"analytics", "i", 2});
    EXPECT_EQ(reread.size(), 0u);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST(EventDelivery, AtExitAServerThatHangsCostsTheBudgetAndKeepsTheEvents) {
    LoopbackServer server([](const LoopbackServer::Request&) { return Reply::held(); });
    TempDir dir;
    auto store = engine::openSqliteSettings(dir.store());
    engine::EventClient client(*store, {"analytics", server.url("/e"), "i", 1, 10000, {}});
    client.record("A", {});
    store->commitNow();
    ASSERT_TRUE(server.waitForRequests(1));
    // The server never answers, so the drain can only end by running out its 200 ms. The
    // unacknowledged event must still be in the outbox afterwards.
    engine::EventDelivery::drainAll(Millis(200));
    store->commitNow();
    EXPECT_EQ(client.outbox()->size(), 1u) << "left for the next run";
}

// The game's process killed with a batch in flight (the server holds the
// request): the next run delivers every recorded event. Delivery is
// at-least-once; here no batch was acknowledged before the kill, so the
// accepted deliveries hold each event exactly once.
TEST(EventDelivery, NothingIsLostWhenTheProcessIsKilledMidBatch) {
    const int kEvents = 300;
    LoopbackServer first([](const LoopbackServer::Request&) { return Reply::held(); });
    TempDir dir;
    // The child's orders in one string: store file, server address and number of events, separated
    // by bars and passed through its environment.
    std::string spec = dir.store() + "|" + first.url("/e") + "|" + std::to_string(kEvents);
    std::string env = "TESSALINE_OUTBOX_CHILD=" + spec;
    // The child gets this process's environment plus one more entry. The array holds plain
    // pointers, the last into env itself, so env must stay alive and unchanged until the spawn,
    // and the null entry marks the end.
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(env.data());
    envp.push_back(nullptr);
    // On Linux this link names the running executable, so the child is this same test program and
    // differs only by the extra variable.
    std::string self = fs::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    // Kept in a variable rather than asserted here, because an assertion returns from the test at
    // once and would leave the child running and unreaped.
    bool ready = first.waitForRequests(1) && eventually([&] { return fs::exists(dir.store() + ".recorded"); });
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(ready);
    // Proves that the signal ended the child and that it had not already exited by itself, in
    // which case nothing would have been interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    size_t inFlight = eventsIn(first.requests()).size();
    EXPECT_GT(inFlight, 0u);

    LoopbackServer second([](const LoopbackServer::Request&) { return Reply::with(200, "{}"); });
    auto store = engine::openSqliteSettings(dir.store());
    engine::EventClient client(*store, {"analytics", second.url("/e"), "install-child", 2, 10000, {}});
    std::map<int, int> seen;
    // Each round commits, so that progress is stored while the client works, then counts again
    // from nothing: the server's list holds every request so far, and adding to old counts would
    // invent duplicates.
    ASSERT_TRUE(eventually([&] {
        store->commit();
        seen.clear();
        for (auto& e : eventsIn(second.requests())) ++seen[e["params"]["seq"].get<int>()];
        return int(seen.size()) == kEvents;
    }));
    int duplicates = 0;
    for (auto& [seq, times] : seen) duplicates += times - 1;
    EXPECT_EQ(duplicates, 0);
    // The map is sorted by key. With exactly 300 distinct numbers, none negative gaps allowed, a
    // first of 0 and a last of 299 leave no room for a missing event.
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, kEvents - 1);
    std::cout << "[ killed with " << inFlight << " events in flight; " << kEvents << " delivered by the next run, "
              << duplicates << " duplicates ]\n";
}

// Killed right after the server accepted a batch: whether the delete was
// committed first is up to the race, so the next run may offer that batch
// again (at-least-once). No event is ever missing; duplicates are counted.
TEST(EventDelivery, AKillAfterAnAcceptedBatchMayRepeatItButLosesNothing) {
    const int kEvents = 200;
    LoopbackServer first([](const LoopbackServer::Request&) { return Reply::with(200, "{}"); });
    TempDir dir;
    std::string env = "TESSALINE_OUTBOX_CHILD=" + dir.store() + "|" + first.url("/e") + "|" + std::to_string(kEvents);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(env.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    char* argv[] = {self.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
    // Waits only for the first request, not for the child to finish recording, so the kill can
    // fall between any two commits.
    bool ready = first.waitForRequests(1);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(ready);

    LoopbackServer second([](const LoopbackServer::Request&) { return Reply::with(200, "{}"); });
    auto store = engine::openSqliteSettings(dir.store());
    // Every event the killed run committed; it may have stopped before the last.
    int committed = 0;
    {
        // An outbox on its own sends nothing, so the rows can be counted before the client below
        // starts to deliver them.
        engine::EventOutbox probe(*store, {"analytics", "x", 0});
        auto b = probe.takeBatch(100000);
        if (b) {
            nlohmann::json doc = nlohmann::json::parse(b->body);
            // Numbers start at 0, so the highest one plus 1 is the count: a last event of 149
            // means 150 were committed.
            for (auto& e : doc["events"]) committed = std::max(committed, e["params"]["seq"].get<int>() + 1);
            probe.release(*b);
        }
    }
    std::map<int, int> seen;
    // Events accepted and already deleted are no longer in the file, so the first server's
    // requests count as well. If 0 to 99 were deleted and 100 to 149 remain, both sources together
    // cover all 150.
    for (auto& e : eventsIn(first.requests())) {
        ++seen[e["params"]["seq"].get<int>()];
        committed = std::max(committed, e["params"]["seq"].get<int>() + 1);
    }
    engine::EventClient client(*store, {"analytics", second.url("/e"), "install-child", 2, 10000, {}});
    std::map<int, int> all;
    ASSERT_TRUE(eventually([&] {
        store->commit();
        // Starts each round from what the first server received and adds the second server's whole
        // list, so that an event seen by both counts twice but polling again does not inflate it.
        all = seen;
        for (auto& e : eventsIn(second.requests())) ++all[e["params"]["seq"].get<int>()];
        return int(all.size()) >= committed;
    }));
    int duplicates = 0;
    for (int seq = 0; seq < committed; ++seq) {
        // Indexing a missing number creates an entry of 0, so a lost event fails here under its
        // own number; the max below keeps it from lowering the duplicate count.
        EXPECT_GE(all[seq], 1) << seq;
        duplicates += std::max(0, all[seq] - 1);
    }
    // A collector tells the copies by their id: every copy of an event has
    // the same one, and no two events share one.
    std::map<int, std::set<std::string>> idsOfSeq;
    // The relation is kept in both directions: the first map shows an event sent under two ids,
    // this one shows an id used by two events.
    std::map<std::string, std::set<int>> seqsOfId;
    for (auto* server : {&first, &second})
        for (auto& e : eventsIn(server->requests())) {
            const int seq = e["params"]["seq"].get<int>();
            // A missing or non-text id becomes an empty string instead of throwing, and is then
            // reported by the check for the empty key below.
            const std::string id = e["id"].is_string() ? e["id"].get<std::string>() : "";
            idsOfSeq[seq].insert(id);
            seqsOfId[id].insert(seq);
        }
    for (auto& [seq, ids] : idsOfSeq) EXPECT_EQ(ids.size(), 1u) << "event " << seq << " was sent with other ids";
    // Once each event has a single id, equal sizes mean that no id is shared: 150 events with only
    // 149 ids would mean two of them had the same one.
    EXPECT_EQ(seqsOfId.size(), idsOfSeq.size()) << "two events share an id";
    EXPECT_EQ(seqsOfId.count(""), 0u) << "an event without an id";
    EXPECT_LE(duplicates, 100) << "at most the one batch that was in flight";
    std::cout << "[ " << committed << " events committed before the kill; " << duplicates
              << " delivered twice ]\n";
}

}  // namespace
