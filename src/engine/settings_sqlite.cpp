#include <sqlite3.h>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace engine {
namespace {

// One table of typed values. Every commit is a single transaction, so the file
// always holds the state at the end of some whole frame.
class SqliteSettingsStore : public SettingsStore {
public:
    explicit SqliteSettingsStore(const std::string& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
            std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            db_ = nullptr;
            throw std::runtime_error("Cannot open settings store " + path + ": " + msg);
        }
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
             "ival INTEGER, fval REAL, sval TEXT)");
        load();
        prepare();
    }
    ~SqliteSettingsStore() override {
        commit();
        sqlite3_finalize(upsert_);
        sqlite3_finalize(erase_);
        sqlite3_close(db_);
    }

protected:
    bool persist(bool clearAll, const std::map<std::string, std::optional<Value>>& changes) override {
        if (!exec("BEGIN IMMEDIATE")) return false;
        bool ok = !clearAll || exec("DELETE FROM prefs");
        for (auto& [key, value] : changes) {
            if (!ok) break;
            ok = value ? write(key, *value) : remove(key);
        }
        if (ok && exec("COMMIT")) return true;
        exec("ROLLBACK");
        return false;
    }

private:
    bool exec(const char* sql) {
        char* err = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) == SQLITE_OK) return true;
        Log::error(std::string("Settings store: ") + (err ? err : "error"));
        sqlite3_free(err);
        return false;
    }
    void prepare() {
        sqlite3_prepare_v2(db_, "INSERT INTO prefs(key,type,ival,fval,sval) VALUES(?1,?2,?3,?4,?5) "
                                "ON CONFLICT(key) DO UPDATE SET type=?2, ival=?3, fval=?4, sval=?5",
                           -1, &upsert_, nullptr);
        sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1", -1, &erase_, nullptr);
    }
    void load() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key,type,ival,fval,sval FROM prefs", -1, &st, nullptr);
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            int type = sqlite3_column_int(st, 1);
            if (type == 0) values_[key] = int(sqlite3_column_int64(st, 2));
            else if (type == 1) values_[key] = float(sqlite3_column_double(st, 3));
            else {
                auto* t = sqlite3_column_text(st, 4);
                values_[key] = std::string(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
        sqlite3_finalize(st);
    }
    bool write(const std::string& key, const Value& v) {
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        // Keys and values are bound, never spliced into the SQL text.
        sqlite3_bind_text(upsert_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(upsert_, 2, int(v.index()));
        if (auto* i = std::get_if<int>(&v)) sqlite3_bind_int64(upsert_, 3, *i);
        else if (auto* f = std::get_if<float>(&v)) sqlite3_bind_double(upsert_, 4, *f);
        else {
            auto& s = std::get<std::string>(v);
            sqlite3_bind_text(upsert_, 5, s.c_str(), int(s.size()), SQLITE_TRANSIENT);
        }
        return sqlite3_step(upsert_) == SQLITE_DONE;
    }
    bool remove(const std::string& key) {
        sqlite3_reset(erase_);
        sqlite3_bind_text(erase_, 1, key.c_str(), int(key.size()), SQLITE_TRANSIENT);
        return sqlite3_step(erase_) == SQLITE_DONE;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
};

}  // namespace

std::unique_ptr<SettingsStore> openSqliteSettings(const std::string& path) {
    return std::make_unique<SqliteSettingsStore>(path);
}

}  // namespace engine
