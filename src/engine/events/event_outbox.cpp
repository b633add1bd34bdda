/*
 * Keeps events in memory and mirrors them into the store's file through its commits. A recorded
 * event is pending until writeRows stages it and rowsCommitted marks it written; only then can
 * takeBatch hand it out. Acknowledged and dropped rows leave memory at once, while their ids wait
 * in deletes_ for the next commit. Recording threads, the delivery thread and the frame thread
 * share this state under lock_. A batch with events must be ended by acknowledge or release before
 * the next is given out.
 */
#include "engine/events/event_outbox.h"

#include <nlohmann/json.hpp>
#include <random>

#include "engine/log.h"
#include "engine/wall_clock.h"

namespace engine {
namespace {

const char* const kCreate =
    "CREATE TABLE IF NOT EXISTS outbox (channel TEXT NOT NULL, id INTEGER NOT NULL, name TEXT NOT NULL, "
    "params TEXT NOT NULL, time INTEGER NOT NULL, install TEXT NOT NULL, session INTEGER NOT NULL, "
    "PRIMARY KEY (channel, id))";
const char* const kCreateDropped =
    "CREATE TABLE IF NOT EXISTS outbox_dropped (channel TEXT PRIMARY KEY, count INTEGER NOT NULL)";

std::string paramsJson(const EventParams& params) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    // An int stays a JSON number and a string is quoted; the ordered object keeps the parameters
    // in the order given.
    for (auto& [key, value] : params) std::visit([&, &k = key](auto& v) { out[k] = v; }, value);
    return out.dump();
}

long long asInt(const StoreRows::Value& v) {
    if (auto* n = std::get_if<long long>(&v)) return *n;
    return 0;
}
std::string asText(const StoreRows::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

}  // namespace

EventOutbox::EventOutbox(SettingsStore& store, Options options) : store_(store), options_(std::move(options)) {
    if (StoreRows* rows = store_.durableRows()) load(*rows);
    store_.attach(*this);
}

EventOutbox::~EventOutbox() { store_.detach(*this); }

void EventOutbox::load(StoreRows& rows) {
    problem_ = rows.run(kCreate, {});
    if (problem_.empty()) problem_ = rows.run(kCreateDropped, {});
    if (problem_.empty())
        problem_ = rows.query(
            "SELECT id, name, params, time, install, session FROM outbox WHERE channel=?1 ORDER BY id",
            {options_.channel}, [&](const StoreRows::Row& r) {
                // The closing true sets written, since these rows come from the table and can be
                // sent without another commit.
                rows_.push_back({asInt(r[0]), asText(r[1]), asText(r[2]), asInt(r[3]), asText(r[4]), asInt(r[5]), true});
            });
    if (problem_.empty())
        problem_ = rows.query("SELECT count FROM outbox_dropped WHERE channel=?1", {options_.channel},
                              [&](const StoreRows::Row& r) { dropped_ = asInt(r[0]); });
    if (!problem_.empty())
        Log::error("Event outbox (" + options_.channel + ") cannot be used: " + problem_);
    // Ids continue past the newest loaded row, so a new event cannot replace a kept one: rows 4 to
    // 9 give 10 next.
    if (!rows_.empty()) nextId_ = rows_.back().id + 1;
}

void EventOutbox::record(const std::string& name, const EventParams& params) {
    std::string json = paramsJson(params);
    long long time = WallClock::unixMillis();
    std::lock_guard<std::mutex> hold(lock_);
    if (!enabled_) return;
    rows_.push_back({nextId_++, name, std::move(json), time, options_.installId, options_.session});
    // Stops early when only rows in flight are left, so the outbox may then hold more than its
    // cap.
    while (rows_.size() > options_.cap && dropOldest()) {
    }
}

bool EventOutbox::dropOldest() {
    // The batch in flight stays: it may be delivered already. (With a cap
    // no larger than a batch, the newest event is the one that goes.)
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if (it->inFlight) continue;
        deletes_.insert(it->id);
        rows_.erase(it);
        ++dropped_;
        droppedDirty_ = true;
        return true;
    }
    return false;
}

void EventOutbox::setEnabled(bool on) {
    std::lock_guard<std::mutex> hold(lock_);
    enabled_ = on;
    if (on) return;
    rows_.clear();
    deletes_.clear();
    // One flag stands for deleting the whole channel, so single ids are no longer needed.
    clearAll_ = true;
    dropped_ = 0;
    droppedDirty_ = true;
}

bool EventOutbox::enabled() const {
    std::lock_guard<std::mutex> hold(lock_);
    return enabled_;
}

std::string EventOutbox::eventJson(const std::string& name, const std::string& params, long long time,
                                  const std::string& install, long long session) const {
    nlohmann::ordered_json e;
    e["name"] = name;
    // These arguments make a failed parse return a discarded value instead of throwing; such
    // params are sent as an empty object.
    e["params"] = nlohmann::ordered_json::parse(params, nullptr, false);
    if (e["params"].is_discarded()) e["params"] = nlohmann::ordered_json::object();
    e["time"] = time;
    e["install"] = install;
    e["session"] = session;
    return e.dump();
}

std::optional<EventOutbox::Batch> EventOutbox::takeBatch(size_t max) {
    std::lock_guard<std::mutex> hold(lock_);
    Batch b;
    std::string events;
    for (auto& row : rows_) {
        // Rows are committed oldest first, so the first unwritten row ends the batch.
        if (b.ids.size() >= max || !row.written) break;
        if (row.inFlight) return std::nullopt;  // one batch at a time
        row.inFlight = true;
        b.ids.push_back(row.id);
        if (!events.empty()) events += ',';
        events += eventJson(row.name, row.params, row.time, row.install, row.session);
    }
    if (dropped_ > 0 && !droppedDirty_) {
        // Reported once its count is durable, so a crash cannot report it twice over.
        b.droppedReported = dropped_;
        std::string count = nlohmann::json{{"count", dropped_}}.dump();
        if (!events.empty()) events += ',';
        events += eventJson(DROPPED_EVENT, count, WallClock::unixMillis(), options_.installId, options_.session);
    }
    if (events.empty()) return std::nullopt;
    b.body = "{\"events\":[" + events + "]}";
    return b;
}

// The rows leave memory now but the table only at the next commit, so a crash in between sends the
// batch again in the next run.
void EventOutbox::acknowledge(const Batch& batch) {
    std::lock_guard<std::mutex> hold(lock_);
    std::set<long long> done(batch.ids.begin(), batch.ids.end());
    std::erase_if(rows_, [&](const Row& r) { return done.count(r.id) > 0; });
    deletes_.insert(done.begin(), done.end());
    if (batch.droppedReported > 0) {
        // Subtracts because more may have been dropped while the batch was travelling: 5 reported
        // out of 7 leaves 2. The floor covers a count that setEnabled reset to 0 meanwhile.
        dropped_ = std::max(0LL, dropped_ - batch.droppedReported);
        droppedDirty_ = true;
    }
}

void EventOutbox::release(const Batch& batch) {
    std::lock_guard<std::mutex> hold(lock_);
    std::set<long long> back(batch.ids.begin(), batch.ids.end());
    for (auto& r : rows_)
        if (back.count(r.id)) r.inFlight = false;
}

void EventOutbox::onDeliverable(std::function<void()> fn) {
    std::lock_guard<std::mutex> hold(lock_);
    onDeliverable_ = std::move(fn);
}

size_t EventOutbox::size() const {
    std::lock_guard<std::mutex> hold(lock_);
    return rows_.size();
}

long long EventOutbox::droppedUnreported() const {
    std::lock_guard<std::mutex> hold(lock_);
    return dropped_;
}

bool EventOutbox::hasPendingRows() const {
    std::lock_guard<std::mutex> hold(lock_);
    if (clearAll_ || droppedDirty_ || !deletes_.empty()) return true;
    // Rows are written in order, so the newest tells.
    return !rows_.empty() && !rows_.back().written;
}

// Copies the pending work under the lock and runs the SQL after letting it go, so recording
// threads do not wait for the disk. staged_ remembers what was copied, for rowsCommitted to
// settle.
std::string EventOutbox::writeRows(StoreRows* db) {
    std::vector<Row> inserts;
    long long dropped = 0;
    {
        std::lock_guard<std::mutex> hold(lock_);
        staged_ = {};
        staged_.cleared = clearAll_;
        staged_.deleted = deletes_;
        staged_.dropped = droppedDirty_;
        dropped = dropped_;
        for (auto& r : rows_)
            if (!r.written) {
                inserts.push_back(r);
                staged_.inserted.push_back(r.id);
            }
    }
    // Without a database the work stays staged, and a successful commit still makes the events
    // deliverable from memory.
    if (!db) return {};
    const std::string& ch = options_.channel;
    std::string problem;
    auto step = [&](const std::string& sql, const StoreRows::Row& values) {
        if (problem.empty()) problem = db->run(sql, values);
    };
    // The clearing comes first, or it would take the events recorded since with it.
    if (staged_.cleared) step("DELETE FROM outbox WHERE channel=?1", {ch});
    for (long long id : staged_.deleted) step("DELETE FROM outbox WHERE channel=?1 AND id=?2", {ch, id});
    for (auto& r : inserts)
        step("INSERT OR REPLACE INTO outbox(channel,id,name,params,time,install,session) VALUES(?1,?2,?3,?4,?5,?6,?7)",
             {ch, r.id, r.name, r.params, r.time, r.install, r.session});
    if (staged_.dropped || staged_.cleared)
        step("INSERT OR REPLACE INTO outbox_dropped(channel,count) VALUES(?1,?2)", {ch, dropped});
    return problem.empty() ? problem : "event outbox: " + problem;
}

void EventOutbox::rowsCommitted(bool committed) {
    std::function<void()> notify;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // On failure the pending marks stay as they are, so the next writeRows stages the same
        // work again.
        if (!committed) return;
        std::set<long long> inserted(staged_.inserted.begin(), staged_.inserted.end());
        bool any = false;
        for (auto& r : rows_)
            if (inserted.count(r.id)) r.written = any = true;
        // Ids added since writeRows stay for the next commit.
        for (long long id : staged_.deleted) deletes_.erase(id);
        if (staged_.cleared) clearAll_ = false;
        if (staged_.dropped) {
            droppedDirty_ = false;
            any = any || dropped_ > 0;
        }
        staged_ = {};
        if (any) notify = onDeliverable_;
    }
    // Called after the lock is released, so the callback can use the outbox without deadlocking.
    if (notify) notify();
}

std::string EventOutbox::newInstallId() {
    std::random_device source;
    static const char* hex = "0123456789abcdef";
    std::string id;
    // The mask keeps 4 random bits per digit, an index from 0 to 15; 32 digits make 128 bits.
    for (int i = 0; i < 32; ++i) id += hex[source() & 15];
    return id;
}

}  // namespace engine
