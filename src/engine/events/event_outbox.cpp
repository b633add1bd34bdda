/*
 * Queues events in memory, mirrors them into SQL tables through the settings store's commits, and
 * hands them to a sender as JSON batches. A recorded row starts unwritten; writeRows copies it
 * into a commit and rowsCommitted marks it written, which is what lets takeBatch hand it out.
 * acknowledge then removes the row and queues its delete for a later commit, while release puts it
 * back in line. One mutex guards the queue between the recording, sending and frame threads.
 */
#include "engine/events/event_outbox.h"

#include <nlohmann/json.hpp>
#include <cctype>
#include <random>

#include "engine/log.h"
#include "engine/store_layout.h"
#include "engine/text/log_text.h"
#include "engine/text/utf8.h"
#include "engine/wall_clock.h"

namespace engine {
namespace {

// JSON holds only valid UTF-8: a text that is not is repaired (bad bytes
// become U+FFFD), and `repairs` counts it.
std::string sendable(const std::string& text, int& repairs) {
    if (utf8::isValid(text)) return text;
    ++repairs;
    return utf8::repaired(text);
}

std::string paramsJson(const EventParams& params, int& repairs) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, value] : params) {
        std::string name = sendable(key, repairs);
        // Assigning by key means that a repeated parameter name keeps its first position but takes
        // the last value. Two broken names that repair to the same text merge in the same way.
        if (auto* text = std::get_if<std::string>(&value)) out[name] = sendable(*text, repairs);
        else out[name] = std::get<int>(value);
    }
    return out.dump();
}

// Never throws: every text is valid by now, and any byte that is not is replaced.
std::string dumped(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string randomHex(int digits) {
    std::random_device source;
    static const char* hex = "0123456789abcdef";
    std::string out;
    // The low four bits of each draw pick one digit, so 16 digits carry 64 bits and 32 digits
    // carry 128.
    for (int i = 0; i < digits; ++i) out += hex[source() & 15];
    return out;
}

// A table that does not exist has no column rows, so the count is 0 with no problem set;
// upgradeTables relies on that to tell a missing table from an older one.
long long columnCount(StoreRows& rows, const std::string& table, std::string& problem) {
    long long n = 0;
    problem = rows.query("SELECT count(*) FROM pragma_table_info(?1)", {table},
                         [&](const StoreRows::Row& r) { n = std::get<long long>(r[0]); });
    return n;
}

// A value of another type, such as the NULL an added column may hold in old rows, reads as 0 here
// and as an empty text in asText.
long long asInt(const StoreRows::Value& v) {
    if (auto* n = std::get_if<long long>(&v)) return *n;
    return 0;
}
std::string asText(const StoreRows::Value& v) {
    if (auto* s = std::get_if<std::string>(&v)) return *s;
    return {};
}

}  // namespace

EventOutbox::EventOutbox(SettingsStore& store, Options options)
    : store_(store), options_(std::move(options)), runNonce_(randomHex(16)) {
    if (!usableInstallId(options_.installId) && !options_.installId.empty()) {
        Log::warning("Event outbox (" + options_.channel + "): install id " + log_text::quoted(options_.installId) +
                     " cannot be sent; events carry none");
        options_.installId.clear();
    }
    // Loading comes before attach, so the store cannot ask for pending rows while the queue is
    // half read. It runs in the constructor body because it may need runNonce_ for new event ids.
    if (StoreRows* rows = store_.durableRows()) load(*rows);
    store_.attach(*this);
}

EventOutbox::~EventOutbox() {
    // Detached first, so no commit can reach the outbox while it is torn down. Rows still
    // unwritten at this point have no later commit to store them.
    store_.detach(*this);
    size_t unsaved = 0;
    for (auto& row : rows_) unsaved += !row.written;
    if (unsaved > 0)
        Log::warning("Event outbox (" + options_.channel + "): " + std::to_string(unsaved) +
                     " events could not be stored and are lost");
}

// Tables of the older shape (events without ids) get their new columns.
std::string EventOutbox::upgradeTables(StoreRows& rows) {
    for (const store_layout::Table* table : {&store_layout::outbox(), &store_layout::outboxDropped()}) {
        std::string problem;
        long long found = columnCount(rows, table->name, problem);
        if (!problem.empty()) return problem;
        // Only a table that exists with too few columns is altered. The number found tells
        // upgradeSql where the old shape ends.
        if (found > 0 && size_t(found) < table->columns.size())
            for (const std::string& sql : table->upgradeSql(size_t(found)))
                if (problem = rows.run(sql, {}); !problem.empty()) return problem;
        if (problem = rows.run(table->createSql(), {}); !problem.empty()) return problem;
    }
    return {};
}

void EventOutbox::load(StoreRows& rows) {
    problem_ = upgradeTables(rows);
    int repairs = 0;
    bool rewrite = false;
    if (problem_.empty())
        problem_ = rows.query(
            "SELECT id, name, params, time, install, session, event_id FROM outbox WHERE channel=?1 ORDER BY id",
            {options_.channel}, [&](const StoreRows::Row& r) {
                // The final true marks the row as written, since it was just read from the table;
                // the rewrite step below may take that back.
                Row row{asInt(r[0]), asText(r[1]), asText(r[2]), asInt(r[3]), asText(r[4]), asInt(r[5]), asText(r[6]), true};
                const int before = repairs;
                row.name = sendable(row.name, repairs);
                row.params = sendable(row.params, repairs);
                if (!usableInstallId(row.install) && !row.install.empty()) {
                    row.install = options_.installId;
                    ++repairs;
                }
                if (row.eventId.empty()) row.eventId = newEventId();  // kept from an older version's store
                // A row that had no event id counts as changed too: its new id must be stored
                // before it is sent, or a crash after sending would give the same event a
                // different id in the next run.
                rewrite = rewrite || repairs > before || asText(r[6]).empty();
                rows_.push_back(std::move(row));
            });
    if (problem_.empty())
        problem_ = rows.query("SELECT count, event_id FROM outbox_dropped WHERE channel=?1", {options_.channel},
                              [&](const StoreRows::Row& r) {
                                  dropped_ = asInt(r[0]);
                                  droppedEventId_ = asText(r[1]);
                              });
    if (!problem_.empty()) {
        Log::error("Event outbox (" + options_.channel + ") cannot be used: " + problem_);
        return;
    }
    // A stored count without an id gets one now, and the dirty flag holds the report back until
    // that id is stored.
    if (dropped_ > 0 && droppedEventId_.empty()) {
        droppedEventId_ = newEventId();
        droppedDirty_ = true;
    }
    if (repairs > 0)
        Log::warning("Event outbox (" + options_.channel + "): " + std::to_string(repairs) +
                     " stored texts could not be sent as they were (not valid UTF-8, or not an install id); repaired");
    // Rewritten rows are sent only once the next commit has stored them as
    // they will be sent; rows are written in order, so all of them go again.
    if (rewrite)
        for (auto& row : rows_) row.written = false;
    // Rows were read in id order, so the last one holds the highest id and new events continue
    // after it.
    if (!rows_.empty()) nextId_ = rows_.back().id + 1;
}

void EventOutbox::record(const std::string& name, const EventParams& params) {
    int repairs = 0;
    std::string json = paramsJson(params, repairs);
    std::string sentName = sendable(name, repairs);
    if (repairs > 0)
        Log::warning("Event " + log_text::quoted(name) + ": " + std::to_string(repairs) +
                     " texts were not valid UTF-8 and were repaired");
    // The JSON and the time are made before the lock is taken, which keeps the locked part short.
    // Events from two threads may therefore get ids in another order than their times.
    long long time = WallClock::unixMillis();
    std::lock_guard<std::mutex> hold(lock_);
    if (!enabled_) return;
    rows_.push_back({nextId_++, std::move(sentName), std::move(json), time, options_.installId, options_.session,
                     newEventId()});
    // A loop, not a single drop, because load does not apply the cap: with 12 stored rows and a
    // cap of 10, the next event makes 13 and three are dropped.
    while (rows_.size() > options_.cap && dropOldest()) {
    }
}

// The serial starts at 1 in each run, so only the random prefix keeps ids of different runs apart.
// The serial has no guard of its own: callers hold lock_, or run in the constructor.
std::string EventOutbox::newEventId() { return runNonce_ + "-" + std::to_string(nextSerial_++); }

bool EventOutbox::dropOldest() {
    // The batch in flight stays: it may be delivered already. (With a cap
    // no larger than a batch, the newest event is the one that goes.)
    for (auto it = rows_.begin(); it != rows_.end(); ++it) {
        if (it->inFlight) continue;
        // Queued even if the row was never written; deleting an id that is not in the table
        // changes nothing.
        deletes_.insert(it->id);
        rows_.erase(it);
        ++dropped_;
        droppedEventId_ = newEventId();  // another count: another report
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
    // Memory is emptied at once, the table only by the next commit. Switching on again does not
    // cancel this, so the old rows still go.
    clearAll_ = true;
    dropped_ = 0;
    droppedEventId_.clear();
    droppedDirty_ = true;
}

void EventOutbox::setInstallId(const std::string& id) {
    if (!usableInstallId(id)) return;
    std::lock_guard<std::mutex> hold(lock_);
    // Queued rows carry their own copy of the id and keep the old one.
    options_.installId = id;
}

bool EventOutbox::enabled() const {
    std::lock_guard<std::mutex> hold(lock_);
    return enabled_;
}

std::string EventOutbox::eventJson(const std::string& eventId, const std::string& name, const std::string& params,
                                  long long time, const std::string& install, long long session) const {
    nlohmann::ordered_json e;
    e["id"] = eventId;
    e["name"] = name;
    // Parsing is told not to throw: stored params that are not valid JSON are sent as an empty
    // object, so one bad row cannot block the batch.
    e["params"] = nlohmann::ordered_json::parse(params, nullptr, false);
    if (e["params"].is_discarded()) e["params"] = nlohmann::ordered_json::object();
    e["time"] = time;
    e["install"] = install;
    e["session"] = session;
    return dumped(e);
}

std::optional<EventOutbox::Batch> EventOutbox::takeBatch(size_t max, bool besideInFlight) {
    std::lock_guard<std::mutex> hold(lock_);
    Batch b;
    std::string events;
    for (auto& row : rows_) {
        // Rows are written in order, so the first unwritten one ends the search. An event must be
        // stored before it is sent, or its delete could not be tracked across a crash.
        if (b.ids.size() >= max || !row.written) break;
        if (row.inFlight && besideInFlight) continue;
        if (row.inFlight) return std::nullopt;  // one batch at a time
        row.inFlight = true;
        b.ids.push_back(row.id);
        if (!events.empty()) events += ',';
        events += eventJson(row.eventId, row.name, row.params, row.time, row.install, row.session);
    }
    if (dropped_ > 0 && !droppedDirty_ && !besideInFlight) {
        // Reported once its count is durable, so a crash cannot report it twice over
        // (and by the batch in line only, so two batches cannot both report it).
        b.droppedReported = dropped_;
        std::string count = nlohmann::json{{"count", dropped_}}.dump();
        if (!events.empty()) events += ',';
        events += eventJson(droppedEventId_, DROPPED_EVENT, count, WallClock::unixMillis(), options_.installId,
                            options_.session);
    }
    // Tests the text and not the ids, because a batch may consist of the dropped report alone.
    if (events.empty()) return std::nullopt;
    b.body = "{\"events\":[" + events + "]}";
    return b;
}

void EventOutbox::acknowledge(const Batch& batch) {
    std::lock_guard<std::mutex> hold(lock_);
    std::set<long long> done(batch.ids.begin(), batch.ids.end());
    std::erase_if(rows_, [&](const Row& r) { return done.count(r.id) > 0; });
    deletes_.insert(done.begin(), done.end());
    if (batch.droppedReported > 0) {
        // More events may be dropped while the report is on its way: if 5 were reported and the
        // count is now 7, 2 remain and get a new id. The lower bound of 0 covers a count reset by
        // setEnabled(false) in the meantime.
        dropped_ = std::max(0LL, dropped_ - batch.droppedReported);
        droppedEventId_ = dropped_ > 0 ? newEventId() : std::string();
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

std::string EventOutbox::writeRows(StoreRows* db) {
    std::vector<Row> inserts;
    long long dropped = 0;
    std::string droppedId;
    {
        // Everything to write is copied under the lock and the SQL runs after it is released, so
        // record does not wait for the database.
        std::lock_guard<std::mutex> hold(lock_);
        staged_ = {};
        staged_.cleared = clearAll_;
        staged_.deleted = deletes_;
        staged_.dropped = droppedDirty_;
        dropped = dropped_;
        droppedId = droppedEventId_;
        for (auto& r : rows_)
            if (!r.written) {
                inserts.push_back(r);
                staged_.inserted.push_back(r.id);
            }
    }
    // Without a database the staging above still counts, so a successful rowsCommitted makes the
    // rows deliverable from memory.
    if (!db) return {};
    const std::string& ch = options_.channel;
    std::string problem;
    auto step = [&](const std::string& sql, const StoreRows::Row& values) {
        // After the first failure the remaining steps are skipped and that first message is the
        // one returned.
        if (problem.empty()) problem = db->run(sql, values);
    };
    // The clear must come before the inserts, or it would delete events recorded after sharing was
    // switched on again.
    if (staged_.cleared) step("DELETE FROM outbox WHERE channel=?1", {ch});
    for (long long id : staged_.deleted) step("DELETE FROM outbox WHERE channel=?1 AND id=?2", {ch, id});
    for (auto& r : inserts)
        step("INSERT OR REPLACE INTO outbox(channel,id,name,params,time,install,session,event_id) "
             "VALUES(?1,?2,?3,?4,?5,?6,?7,?8)",
             {ch, r.id, r.name, r.params, r.time, r.install, r.session, r.eventId});
    if (staged_.dropped || staged_.cleared)
        step("INSERT OR REPLACE INTO outbox_dropped(channel,count,event_id) VALUES(?1,?2,?3)",
             {ch, dropped, droppedId});
    return problem.empty() ? problem : "event outbox: " + problem;
}

void EventOutbox::rowsCommitted(bool committed) {
    std::function<void()> notify;
    {
        std::lock_guard<std::mutex> hold(lock_);
        // On failure rows stay unwritten and deletes stay queued, so the next writeRows stages
        // them all again.
        if (!committed) return;
        std::set<long long> inserted(staged_.inserted.begin(), staged_.inserted.end());
        bool any = false;
        for (auto& r : rows_)
            if (inserted.count(r.id)) r.written = any = true;
        // Only the staged ids are removed; a delete queued since writeRows waits for the next
        // commit.
        for (long long id : staged_.deleted) deletes_.erase(id);
        if (staged_.cleared) clearAll_ = false;
        if (staged_.dropped) {
            droppedDirty_ = false;
            any = any || dropped_ > 0;
        }
        staged_ = {};
        if (any) notify = onDeliverable_;
    }
    // Called after the lock is released, because a callback that uses the outbox would otherwise
    // block on the same mutex.
    if (notify) notify();
}

std::string EventOutbox::newInstallId() { return randomHex(32); }

bool EventOutbox::usableInstallId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    // The unsigned type matters: isalnum is undefined for negative values, which bytes above 127
    // can give as plain char.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '-' && c != '_') return false;
    return true;
}

}  // namespace engine
