#include "engine/settings.h"

#include "engine/log.h"

namespace engine {

int SettingsStore::getInt(const std::string& key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return def;
}

float SettingsStore::getFloat(const std::string& key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return def;
}

void SettingsStore::put(const std::string& key, Value v) {
    values_[key] = std::move(v);
    dirty_.insert(key);
}

void SettingsStore::deleteKey(const std::string& key) {
    values_.erase(key);
    dirty_.insert(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool SettingsStore::commit() {
    if (!hasPendingWrites()) return true;
    std::map<std::string, std::optional<Value>> changes;
    for (auto& k : dirty_) {
        auto it = values_.find(k);
        changes[k] = it == values_.end() ? std::nullopt : std::optional<Value>(it->second);
    }
    if (!persist(clearAll_, changes)) {
        Log::error("Settings could not be saved; will retry at the next frame");
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    return true;
}

}  // namespace engine
