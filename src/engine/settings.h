#pragma once
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

// The persistent key-value store. Each key holds one int, float or string;
// a read of a missing key, or of a key holding another type, gives the
// default named by the reader. Writes are visible at once; `commit` makes the
// pending writes durable in one step (the runtime calls it at the end of each
// frame and at exit), so a crash loses at most the current frame.
class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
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
    bool hasPendingWrites() const { return !dirty_.empty() || clearAll_; }
    // Returns false (and logs) when the durable write failed; the values stay.
    bool commit();

protected:
    // Persist: erase everything first when clearAll, then upsert/delete the keys.
    virtual bool persist(bool clearAll, const std::map<std::string, std::optional<Value>>& changes) = 0;
    std::map<std::string, Value> values_;

private:
    void put(const std::string& key, Value v);
    std::set<std::string> dirty_;
    bool clearAll_ = false;
};

// In memory only (tests).
class MemorySettingsStore : public SettingsStore {
public:
    int commits = 0;

protected:
    bool persist(bool, const std::map<std::string, std::optional<Value>>&) override {
        ++commits;
        return true;
    }
};

// SQLite file in the data folder; opened (and created) at construction.
std::unique_ptr<SettingsStore> openSqliteSettings(const std::string& path);

}  // namespace engine
