#pragma once
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/events/event.h"
#include "engine/settings.h"

namespace engine {

// Events waiting for delivery on one channel, kept as rows of the table
// "outbox" in the settings store's file. Each event gets an id when it is
// recorded (unique per install, the same in every retry and every run that
// sends it again), so a collector can drop the copies an at-least-once
// delivery may send. A recorded event is written by the
// store's next commit (the frame's one transaction), so a crash loses no
// event of a finished frame; a delivered batch is deleted by a later commit,
// only after the server acknowledged it. The outbox holds at most `cap`
// events: the oldest are dropped, and the number dropped is itself reported
// with the next batch (as "EventsDropped" with "count").
//
// record() may be called from any thread; batches are taken by the delivery
// thread; the store calls the participant side on the frame thread.
class EventOutbox : public EventSink, private StoreParticipant {
public:
    struct Options {
        std::string channel;
        std::string installId;
        int session = 0;
        size_t cap = 10000;
    };
    struct Batch {
        std::vector<long long> ids;
        long long droppedReported = 0;
        std::string body;  // {"events": [...]}
    };
    static inline const std::string DROPPED_EVENT = "EventsDropped";

    EventOutbox(SettingsStore& store, Options options);
    ~EventOutbox() override;
    EventOutbox(const EventOutbox&) = delete;
    EventOutbox& operator=(const EventOutbox&) = delete;

    void record(const std::string& name, const EventParams& params) override;
    // Off: nothing is recorded and every kept event is deleted.
    void setEnabled(bool on);
    // The install id events recorded from now on carry (one made after start).
    void setInstallId(const std::string& id);
    bool enabled() const;

    // Delivery side: the oldest committed events (up to `max`), marked in
    // flight; then acknowledge (delete) or release (keep for a retry).
    // `besideInFlight`: the committed events after a batch in flight (what a
    // page that is going sends last); the dropped count waits for the line.
    std::optional<Batch> takeBatch(size_t max, bool besideInFlight = false);
    void acknowledge(const Batch& batch);
    void release(const Batch& batch);
    // Called (on the frame thread) when a commit made events deliverable.
    void onDeliverable(std::function<void()> fn);

    size_t size() const;               // events kept (committed or not)
    long long droppedUnreported() const;
    // Whether the table could be set up and read at start.
    std::string problem() const override { return problem_; }

    static std::string newInstallId();
    // An install id an event can carry: 1 to 64 letters, digits, '-' or '_'.
    static bool usableInstallId(const std::string& id);

private:
    struct Row {
        long long id;
        std::string name, params;
        long long time;
        std::string install;
        long long session;
        std::string eventId;
        bool written = false;
        bool inFlight = false;
    };
    bool hasPendingRows() const override;
    std::string writeRows(StoreRows* rows) override;
    void rowsCommitted(bool committed) override;
    void load(StoreRows& rows);
    std::string upgradeTables(StoreRows& rows);
    bool dropOldest();
    std::string newEventId();
    std::string eventJson(const std::string& eventId, const std::string& name, const std::string& params,
                          long long time, const std::string& install, long long session) const;

    SettingsStore& store_;
    Options options_;
    std::string problem_;
    mutable std::mutex lock_;
    bool enabled_ = true;
    std::deque<Row> rows_;
    long long nextId_ = 1;
    std::set<long long> deletes_;
    bool clearAll_ = false;
    long long dropped_ = 0;  // dropped and not yet reported
    std::string droppedEventId_;  // the id of that report; a new one whenever the count changes
    bool droppedDirty_ = false;
    std::string runNonce_;  // event ids: this outbox's random prefix and a serial number
    long long nextSerial_ = 1;
    // What the commit in progress writes.
    struct Staged {
        std::vector<long long> inserted;
        std::set<long long> deleted;
        bool cleared = false;
        bool dropped = false;
    } staged_;
    std::function<void()> onDeliverable_;
};

}  // namespace engine
