// The settings store kept in one SQLite file. Opening checks the file before
// anything is written to it (a regular file, readable, whole, of our layout,
// writable, not locked by another program); every SQLite call's result is
// checked, and a failed commit leaves the pending writes to the base class.
#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/log.h"
#include "engine/settings.h"
#include "engine/store_layout.h"
#include "engine/text/log_text.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Kind = SettingsStoreError::Kind;

// How long SQLite keeps retrying against another connection's lock before it reports busy; a
// commit can stall the frame for about this long.
constexpr int kBusyTimeoutMs = 500;
// A key no part of the game writes, used to prove at open that a write lands.
constexpr const char* kProbeKey = "\x01open-check";

struct DbCloser {
    // sqlite3_close_v2 puts off the close while statements are still open, where sqlite3_close
    // would refuse.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What a failed SQLite call means for the player, in words. A full disk
// often reaches SQLite as an I/O error; the system's error number tells.
std::string describe(int code, int systemError = 0) {
    if (systemError == ENOSPC || systemError == EDQUOT) return "cannot be written: the disk is full";
    switch (code & 0xff) {
        case SQLITE_NOTADB: return "is not a settings store";
        case SQLITE_CORRUPT: return "is damaged";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "is locked by another program";
        case SQLITE_READONLY: return "cannot be written";
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_CANTOPEN: return "cannot be opened";
        case SQLITE_FULL: return "cannot be written: the disk is full";
        case SQLITE_IOERR: return "cannot be read or written";
        default: return "cannot be used";
    }
}

// The first line of an integrity report that names a problem.
std::string firstProblem(const std::string& report) {
    size_t from = 0;
    while (from < report.size()) {
        size_t end = report.find('\n', from);
        std::string line = report.substr(from, end == std::string::npos ? std::string::npos : end - from);
        // Skips headings such as "*** in database main ***" so the player's message shows an
        // actual finding. A report with nothing else is returned whole.
        if (!line.empty() && line.rfind("***", 0) != 0) return line;
        if (end == std::string::npos) break;
        from = end + 1;
    }
    return report;
}

// Damaged is the kind that may be moved aside, so a lock, a full disk or a permission problem must
// stay Unusable; otherwise a whole store could be set aside.
Kind kindOf(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Kind::Damaged : Kind::Unusable;
}

// Participants' statements on the store's connection: prepared per call
// (they are few per frame), values always bound.
class ConnectionRows : public StoreRows {
public:
    // Refers to the store's Db pointer and not to the handle, because rows_ is built while that
    // pointer is still null; the connection is opened later, in the store's constructor body.
    explicit ConnectionRows(const Db& db) : db_(db) {}
    std::string run(const std::string& sql, const Row& values) override {
        return query(sql, values, nullptr);
    }
    std::string query(const std::string& sql, const Row& values, const std::function<void(const Row&)>& onRow) override {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(db_.get(), sql.c_str(), int(sql.size()), &raw, nullptr);
        Statement st(raw);
        // A failed prepare or bind leaves its code in rc, which skips the remaining binds and the
        // stepping and leads to the error return. SQLite numbers parameters from 1, so values[0]
        // goes to parameter 1.
        for (size_t i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
            int at = int(i + 1);
            const Value& v = values[i];
            if (auto* n = std::get_if<long long>(&v)) rc = sqlite3_bind_int64(raw, at, *n);
            else if (auto* d = std::get_if<double>(&v)) rc = sqlite3_bind_double(raw, at, *d);
            else if (auto* s = std::get_if<std::string>(&v))
                rc = sqlite3_bind_text(raw, at, s->c_str(), int(s->size()), SQLITE_TRANSIENT);
            else rc = sqlite3_bind_null(raw, at);
        }
        while (rc == SQLITE_OK && (rc = sqlite3_step(raw)) == SQLITE_ROW) {
            // Lets the loop go on after a row; SQLITE_DONE or an error ends it. Without a callback
            // the rows are stepped through but not built.
            rc = SQLITE_OK;
            if (!onRow) continue;
            Row row;
            for (int c = 0, n = sqlite3_column_count(raw); c < n; ++c) {
                switch (sqlite3_column_type(raw, c)) {
                    case SQLITE_INTEGER: row.emplace_back((long long)sqlite3_column_int64(raw, c)); break;
                    case SQLITE_FLOAT: row.emplace_back(sqlite3_column_double(raw, c)); break;
                    case SQLITE_NULL: row.emplace_back(std::monostate{}); break;
                    default: {
                        auto* t = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                        row.emplace_back(std::string(t ? t : ""));
                    }
                }
            }
            onRow(row);
        }
        if (rc == SQLITE_DONE || rc == SQLITE_OK) return {};
        return std::string(sqlite3_errstr(rc)) + " (" + sqlite3_errmsg(db_.get()) + ")";
    }


private:
    const Db& db_;
};

class SqliteSettingsStore : public SettingsStore {
public:
    explicit SqliteSettingsStore(const std::string& path) : path_(path) {
        bool existed = checkFile();
        sqlite3* raw = nullptr;
        int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);
        if (rc != SQLITE_OK) fail(rc);
        if ((rc = sqlite3_extended_result_codes(db_.get(), 1)) != SQLITE_OK) fail(rc);
        if ((rc = sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs)) != SQLITE_OK) fail(rc);
        if (sqlite3_db_readonly(db_.get(), "main") == 1)
            throw SettingsStoreError(Kind::Unusable, "the settings store " + path_ + " cannot be written (read-only)");
        if (existed) {
            integrityCheck();
            checkLayout();
        }
        load();
        // Only now, with the file known whole and ours, is anything written;
        // the probe first, so a store that turns out unwritable keeps even
        // its journal mode.
        probeWrite();
        setUpJournal();
        upsert_ = prepare("INSERT INTO prefs(key,type,ival,fval,sval) VALUES(?1,?2,?3,?4,?5) "
                          "ON CONFLICT(key) DO UPDATE SET type=?2, ival=?3, fval=?4, sval=?5");
        erase_ = prepare("DELETE FROM prefs WHERE key=?1");
    }
    ~SqliteSettingsStore() override { commitNow(); }
    StoreRows* durableRows() override { return &rows_; }

protected:
    std::string persist(bool clearAll, const Changes& changes) override {
        // Takes the write lock at the start, so another program's lock shows before any row is
        // written. From here rc gates each step: the first failure skips the rest and leads to the
        // rollback.
        int rc = exec("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK && clearAll) rc = exec("DELETE FROM prefs");
        for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it)
            rc = it->second ? write(it->first, *it->second) : remove(it->first);
        std::string reason;
        if (rc == SQLITE_OK) {
            reason = writeParticipantRows(&rows_);
            // The code only blocks the COMMIT; reason keeps the participant's own text for the
            // caller.
            if (!reason.empty()) rc = SQLITE_ERROR;
        }
        if (rc == SQLITE_OK) rc = exec("COMMIT");
        if (rc == SQLITE_OK) return {};
        if (reason.empty()) reason = sqlite3_errstr(rc);
        // Autocommit is off only inside a transaction. A failed BEGIN opened none, and SQLite may
        // end one by itself, for example on a full disk, so ROLLBACK runs only while one is still
        // open.
        if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
        return reason;
    }

private:
    [[noreturn]] void fail(int rc) const {
        std::string detail = db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc);
        throw SettingsStoreError(kindOf(rc),
                                 "the settings store " + path_ + " " + describe(rc, systemError()) + " (" + detail + ")");
    }
    int systemError() const { return db_ ? sqlite3_system_errno(db_.get()) : 0; }
    [[noreturn]] void damaged(const std::string& why) const {
        throw SettingsStoreError(Kind::Damaged, "the settings store " + path_ + " is damaged (" + why + ")");
    }

    // True when the file exists with content; refuses anything but a regular file.
    bool checkFile() const {
        std::error_code ec;
        fs::file_status target = fs::status(path_, ec);
        if (ec && ec != std::errc::no_such_file_or_directory)
            throw SettingsStoreError(Kind::Unusable, "the settings store " + path_ + " cannot be read (" + ec.message() + ")");
        if (!fs::exists(target)) return false;
        if (!fs::is_regular_file(target)) {
            std::string what = fs::is_symlink(fs::symlink_status(path_, ec))
                                   ? "is a link to " + fs::read_symlink(path_, ec).string() + ", not a regular file"
                                   : "is not a regular file";
            throw SettingsStoreError(Kind::Unusable, "the settings store " + path_ + " " + what);
        }
        if (fs::file_size(path_, ec) == 0) return false;
        // SQLite takes a file too short for its header as an empty database
        // and would write a new store over it: a file that does not begin
        // as an SQLite file is refused here. (One that cannot be read is
        // left for SQLite to report.)
        std::ifstream in(path_, std::ios::binary);
        char magic[16] = {};
        if (in && (!in.read(magic, sizeof magic) || std::memcmp(magic, "SQLite format 3", sizeof magic) != 0))
            throw SettingsStoreError(Kind::Damaged,
                                     "the settings store " + path_ + " is not a settings store (file is not a database)");
        return true;
    }

    int exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); }
    void execOrFail(const char* sql) {
        int rc = exec(sql);
        if (rc != SQLITE_OK) fail(rc);
    }
    Statement prepare(const char* sql) const {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &st, nullptr);
        Statement owned(st);
        if (rc != SQLITE_OK) fail(rc);
        return owned;
    }

    // The full check, not quick_check: an index that misses rows passes the
    // quick one, and an upsert through it would add a second row for a key,
    // which the next start may read instead of the newer one.
    void integrityCheck() {
        Statement st = prepare("PRAGMA integrity_check");
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            std::string report = text ? text : "";
            if (report != "ok") damaged("integrity check: " + firstProblem(report));
        }
        if (rc != SQLITE_DONE) fail(rc);
    }

    // Every table we use that the file holds must be a table of our columns
    // (or of the older shape its owner brings up to date); a file of tables
    // but no prefs table belongs to something else and is not written into.
    void checkLayout() {
        bool hasPrefs = false;
        for (const store_layout::Table* table : store_layout::all()) {
            std::string kind = objectType(table->name);
            if (kind.empty()) continue;
            if (kind != "table")
                damaged("its " + table->name + (kind == "index" ? " is an " : " is a ") + kind + ", not a table");
            hasPrefs = hasPrefs || table == &store_layout::prefs();
            std::vector<store_layout::Column> found = columnsOf(table->name);
            switch (store_layout::compare(*table, found)) {
                case store_layout::Fit::Same:
                case store_layout::Fit::Older: break;
                case store_layout::Fit::Newer:
                    throw SettingsStoreError(Kind::Damaged, "the settings store " + path_ +
                                                                " was made by a newer version of Tessaline (its " +
                                                                table->name + " table has more columns: " +
                                                                describeColumns(found, table->columns) + ")");
                case store_layout::Fit::Other:
                    damaged("its " + table->name + " table has other columns: " + describeColumns(found, table->columns));
            }
        }
        // A trigger on them could make every write fail or change other rows.
        for (const store_layout::Table* table : store_layout::all())
            if (std::string trigger = triggerOn(table->name); !trigger.empty())
                damaged("its " + table->name + " table has a trigger (" + trigger + ")");
        if (hasPrefs) return;
        Statement tables = prepare("SELECT count(*) FROM sqlite_master");
        int rc = sqlite3_step(tables.get());
        if (rc != SQLITE_ROW) fail(rc);
        if (sqlite3_column_int(tables.get(), 0) > 0) damaged("it holds other tables and no prefs table");
    }

    // "table", "view", "index", … for a name in the schema; empty when none.
    std::string objectType(const std::string& name) const {
        Statement st = prepare("SELECT type FROM sqlite_master WHERE name=?1 COLLATE NOCASE ORDER BY type='table' DESC");
        sqlite3_bind_text(st.get(), 1, name.c_str(), int(name.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE) return {};
        if (rc != SQLITE_ROW) fail(rc);
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        return text ? text : "";
    }

    std::string triggerOn(const std::string& table) const {
        Statement st = prepare("SELECT name FROM sqlite_master WHERE type='trigger' AND tbl_name=?1 COLLATE NOCASE");
        sqlite3_bind_text(st.get(), 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE) return {};
        if (rc != SQLITE_ROW) fail(rc);
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        return text ? text : "";
    }

    std::vector<store_layout::Column> columnsOf(const std::string& table) const {
        Statement st = prepare("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?1)");
        sqlite3_bind_text(st.get(), 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
        std::vector<store_layout::Column> out;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            auto text = [&](int c) {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c));
                return std::string(t ? t : "");
            };
            out.push_back({text(0), text(1), sqlite3_column_int(st.get(), 2) != 0, sqlite3_column_int(st.get(), 3), ""});
        }
        if (rc != SQLITE_DONE) fail(rc);
        return out;
    }

    // The names found; with the same names as ours, their types and keys too.
    static std::string describeColumns(const std::vector<store_layout::Column>& found,
                                       const std::vector<store_layout::Column>& ours) {
        bool sameNames = found.size() >= ours.size();
        for (size_t i = 0; sameNames && i < ours.size(); ++i) sameNames = found[i].name == ours[i].name;
        std::string out;
        for (auto& c : found) {
            out += (out.empty() ? "" : ",") + c.name;
            if (!sameNames) continue;
            out += " " + (c.type.empty() ? std::string("(no type)") : c.type);
            if (c.notNull) out += " NOT NULL";
            if (c.primaryKey) out += " (key)";
        }
        return out;
    }

    void load() {
        Statement exists = prepare("SELECT count(*) FROM sqlite_master WHERE type='table' AND name='prefs'");
        int rc = sqlite3_step(exists.get());
        if (rc != SQLITE_ROW) fail(rc);
        if (sqlite3_column_int(exists.get(), 0) == 0) return;  // a new store
        std::map<std::string, Value> values;
        Statement st = prepare("SELECT key,type,ival,fval,sval FROM prefs");
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
            // SQLite allows null in a TEXT primary key; such a row is passed over.
            if (!keyText) continue;
            std::string key = keyText;
            // Type numbers are positions in the Value variant, as write stores them: 0 int, 1
            // float, 2 string. Reordering the variant would misread existing stores. Any number
            // but 0 and 1 is read as a string.
            int type = sqlite3_column_int(st.get(), 1);
            if (type == 0) values[key] = readInt(st.get(), key);
            else if (type == 1) values[key] = float(sqlite3_column_double(st.get(), 3));
            else {
                auto* t = sqlite3_column_text(st.get(), 4);
                values[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
        // A read that stops early (a damaged page) must not pass for the whole store.
        if (rc != SQLITE_DONE) fail(rc);
        values.erase(kProbeKey);
        loadDurable(std::move(values));
    }

    // Values wider than 32 bits saturate instead of wrapping.
    static int readInt(sqlite3_stmt* st, const std::string& key) {
        sqlite3_int64 v = sqlite3_column_int64(st, 2);
        if (v >= INT_MIN && v <= INT_MAX) return int(v);
        int clamped = v < 0 ? INT_MIN : INT_MAX;
        Log::warning("Settings: " + log_text::quoted(key) + " holds " + std::to_string(v) + ", too big for an int; read as " +
                     std::to_string(clamped));
        return clamped;
    }

    void setUpJournal() {
        // Write-ahead log: a commit appends to the log, so a kill mid-commit
        // leaves the previous frame whole.
        Statement mode = prepare("PRAGMA journal_mode=WAL");
        int rc = sqlite3_step(mode.get());
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
        mode.reset();
        // In WAL mode, NORMAL syncs at checkpoints and not at each commit. Commits stay cheap, and
        // a power cut can drop the latest ones without corrupting the file.
        execOrFail("PRAGMA synchronous=NORMAL");
    }

    void probeWrite() {
        std::string sql = "BEGIN IMMEDIATE;" + store_layout::prefs().createSql() +
                          ";INSERT OR REPLACE INTO prefs(key,type,ival) VALUES('" + kProbeKey +
                          "',0,0);DELETE FROM prefs WHERE key='" + kProbeKey + "';COMMIT;";
        int rc = exec(sql.c_str());
        if (rc == SQLITE_OK) return;
        std::string detail = sqlite3_errmsg(db_.get());
        int systemError = this->systemError();
        if (!sqlite3_get_autocommit(db_.get())) exec("ROLLBACK");
        throw SettingsStoreError(kindOf(rc),
                                 "the settings store " + path_ + " " + describe(rc, systemError) + " (" + detail + ")");
    }

    int write(const std::string& key, const Value& v) {
        sqlite3_stmt* st = upsert_.get();
        sqlite3_reset(st);
        // A reset keeps the old bindings. Without clearing them, an int written after a string
        // would carry that string into sval.
        sqlite3_clear_bindings(st);
        // Keys and values are bound, never spliced into the SQL text.
        int rc = sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, int(v.index()));
        if (rc == SQLITE_OK) {
            if (auto* i = std::get_if<int>(&v)) rc = sqlite3_bind_int64(st, 3, *i);
            else if (auto* f = std::get_if<float>(&v)) rc = sqlite3_bind_double(st, 4, *f);
            else {
                auto& s = std::get<std::string>(v);
                rc = sqlite3_bind_text(st, 5, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
            }
        }
        return rc == SQLITE_OK ? stepToDone(st) : rc;
    }
    int remove(const std::string& key) {
        sqlite3_stmt* st = erase_.get();
        sqlite3_reset(st);
        int rc = sqlite3_bind_text(st, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        return rc == SQLITE_OK ? stepToDone(st) : rc;
    }
    static int stepToDone(sqlite3_stmt* st) {
        int rc = sqlite3_step(st);
        // Resetting at once means the statement is no longer active when COMMIT runs. The result
        // comes from the step, taken before the reset.
        sqlite3_reset(st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    std::string path_;
    // Declared before the statements, so they are destroyed first and the connection closes last.
    Db db_;
    Statement upsert_, erase_;
    ConnectionRows rows_{db_};
};

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

}  // namespace

std::unique_ptr<SettingsStore> openSqliteSettings(const std::string& path) {
    return std::make_unique<SqliteSettingsStore>(path);
}

std::string moveStoreAside(const std::string& path) {
    std::string target = path + ".damaged-" + timestamp();
    // A second move within the same second would collide, so a counter is added: the next name
    // ends in -2, then -3. A leftover -wal file also rules a name out, since SQLite would pair it
    // with the store.
    for (int n = 2; fs::exists(target) || fs::exists(target + "-wal"); ++n)
        target = path + ".damaged-" + timestamp() + "-" + std::to_string(n);
    fs::rename(path, target);  // throws with the reason when it cannot
    std::error_code ec;
    // The main file moves first, so if that throws, the journals are still beside it. They take
    // the new name because SQLite finds them by it; one that cannot be moved stays behind without
    // an error.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        if (fs::exists(path + journal, ec)) fs::rename(path + journal, target + journal, ec);
    return target;
}

}  // namespace engine
