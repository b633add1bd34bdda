#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/store_rows.h"

namespace engine {

// The persistent key-value store. Each key holds one int, float or string;
// a read of a missing key, or of a key holding another type, gives the
// default named by the reader. Writes are visible at once; `commit` makes the
// pending writes durable in one step (the runtime calls it at the end of each
// frame and at exit), so a crash loses at most the current frame.
//
// A commit writes only the keys whose value differs from the last durable
// one. When the durable write fails the pending writes stay in memory, the
// failure is logged once, and further attempts back off (1, 2, 4 … up to 128
// commit calls apart) until one succeeds; `saveProblem` says why meanwhile.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Changes = std::map<std::string, std::optional<Value>>;
    virtual ~SettingsStore() = default;

    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }

    void setInt(const std::string& key, int v) { put(key, v); }
    void setFloat(const std::string& key, float v) { put(key, v); }
    void setString(const std::string& key, const std::string& v) { put(key, v); }
    void deleteKey(const std::string& key);
    void deleteAll();

    const std::map<std::string, Value>& all() const { return values_; }
    // True while some value in memory differs from the durable one.
    bool hasPendingWrites() const;
    // The per-frame commit: skipped while backing off after a failure.
    // Returns true when nothing is left unsaved.
    bool commit();
    // Tries now whatever the back-off says (exit); true when all is saved.
    bool commitNow();
    // Commits that wrote something, since the store was made (the browser
    // syncs its storage after each).
    uint64_t savedCommits() const { return savedCommits_; }
    // Why the last durable write failed, while writes are still unsaved.
    const std::optional<std::string>& saveProblem() const { return problem_; }

    // Participants write their own rows in the same commit transaction
    // (see store_rows.h); detach before being destroyed.
    void attach(StoreParticipant& p) { participants_.push_back(&p); }
    void detach(StoreParticipant& p);
    // The store's connection outside a commit (a participant's set-up and
    // loading); null for a store without a file.
    virtual StoreRows* durableRows() { return nullptr; }

protected:
    // Persist in one transaction: erase everything first when clearAll, then
    // upsert (value) or delete (nullopt) the keys. Returns an empty string on
    // success, else a short reason.
    virtual std::string persist(bool clearAll, const Changes& changes) = 0;
    // Fills the store at open: the values read become the durable state.
    void loadDurable(std::map<std::string, Value> values);
    // Each persist calls this inside its transaction, after its own writes.
    std::string writeParticipantRows(StoreRows* rows);
    std::map<std::string, Value> values_;

private:
    void put(const std::string& key, Value v);
    Changes changes() const;
    std::map<std::string, Value> durable_;
    std::set<std::string> touched_;
    bool clearAll_ = false;
    std::optional<std::string> problem_;
    uint64_t savedCommits_ = 0;
    int backoff_ = 0;  // commit calls to wait between attempts while failing
    int wait_ = 0;     // commit calls left before the next attempt
    std::vector<StoreParticipant*> participants_;
};

// In memory only (tests). `failWith` makes every commit fail with that
// reason until it is cleared, as a full disk would.
class MemorySettingsStore : public SettingsStore {
public:
    int commits = 0;
    int attempts = 0;
    std::string failWith;
    Changes lastChanges;

protected:
    std::string persist(bool, const Changes& changes) override {
        ++attempts;
        if (!failWith.empty()) return failWith;
        if (std::string r = writeParticipantRows(nullptr); !r.empty()) return r;
        ++commits;
        lastChanges = changes;
        return {};
    }
};

// Why a store could not be opened. A damaged store (not a readable settings
// store, or failing the integrity check) is left untouched and may be moved
// aside; an unusable one (cannot be read or written, locked, not a file)
// needs the player to fix the cause.
class SettingsStoreError : public std::runtime_error {
public:
    enum class Kind { Damaged, Unusable };
    SettingsStoreError(Kind k, const std::string& message) : std::runtime_error(message), kind(k) {}
    Kind kind;
};

// SQLite file in the data folder; opened (and created) at construction, after
// checking it is whole and writable. Throws SettingsStoreError otherwise,
// without having written to the file.
std::unique_ptr<SettingsStore> openSqliteSettings(const std::string& path);

// Renames a damaged store (and its journal files) to
// "<name>.damaged-YYYYMMDD-HHMMSS" beside it, so a new one can start; returns
// the new name of the store file. Never deletes anything.
std::string moveStoreAside(const std::string& path);

}  // namespace engine
