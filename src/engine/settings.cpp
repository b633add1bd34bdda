/*
 * Tracks live values, a copy of what was last made durable, and the keys touched since. Sets and
 * deletes change only the live side; changes() compares it with the durable copy, and commitNow
 * hands the difference to the subclass's persist. The durable copy moves forward only after
 * persist succeeds, so a failed attempt leaves the difference to be worked out again. Attached
 * participants take part in the same commit and are told how it ended.
 */
#include "engine/settings.h"

#include "engine/log.h"

namespace engine {

namespace {
constexpr int kLongestBackoff = 128;  // commit calls: about two seconds of frames
}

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
    touched_.insert(key);
}

void SettingsStore::deleteKey(const std::string& key) {
    values_.erase(key);
    touched_.insert(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    // With clearAll_ set, changes() lists every live value and does not look at the touched keys.
    touched_.clear();
    clearAll_ = true;
}

void SettingsStore::loadDurable(std::map<std::string, Value> values) {
    // Copied first, because the next line moves the argument away.
    values_ = values;
    durable_ = std::move(values);
    touched_.clear();
    clearAll_ = false;
}

SettingsStore::Changes SettingsStore::changes() const {
    Changes out;
    if (clearAll_) {
        // The durable rows are erased first in this case, so even a value equal to its durable
        // copy must be written again.
        for (auto& [key, value] : values_) out[key] = value;
        return out;
    }
    for (auto& key : touched_) {
        auto now = values_.find(key);
        auto before = durable_.find(key);
        // A key set and deleted before it was ever durable needs no write. A key changed from 1 to
        // 2 and back to 1 drops out too.
        if (now == values_.end()) {
            if (before != durable_.end()) out[key] = std::nullopt;
        } else if (before == durable_.end() || before->second != now->second) {
            out[key] = now->second;
        }
    }
    return out;
}

bool SettingsStore::hasPendingWrites() const {
    if (clearAll_ || !changes().empty()) return true;
    for (auto* p : participants_)
        if (p->hasPendingRows()) return true;
    return false;
}

void SettingsStore::detach(StoreParticipant& p) { std::erase(participants_, &p); }

std::string SettingsStore::writeParticipantRows(StoreRows* rows) {
    for (auto* p : participants_)
        if (std::string r = p->writeRows(rows); !r.empty()) return r;
    return {};
}

bool SettingsStore::commit() {
    if (wait_ > 0) {
        --wait_;
        return false;
    }
    return commitNow();
}

bool SettingsStore::commitNow() {
    Changes pending = changes();
    bool rows = false;
    for (auto* p : participants_) rows = rows || p->hasPendingRows();
    if (pending.empty() && !clearAll_ && !rows) {
        touched_.clear();
        return true;
    }
    std::string failure = persist(clearAll_, pending);
    // Called after a failure as well, and also for participants that had nothing pending.
    for (auto* p : participants_) p->rowsCommitted(failure.empty());
    if (!failure.empty()) {
        // One line when saving starts failing, not one per frame.
        if (!problem_) Log::error("Progress cannot be saved: " + failure + " (will keep retrying)");
        problem_ = failure;
        // The first failure sets both counters to 1, so the next commit call only counts down and
        // the one after it tries again.
        backoff_ = backoff_ == 0 ? 1 : std::min(backoff_ * 2, kLongestBackoff);
        wait_ = backoff_;
        return false;
    }
    if (clearAll_) durable_.clear();
    for (auto& [key, value] : pending) {
        if (value) durable_[key] = *value;
        else durable_.erase(key);
    }
    touched_.clear();
    clearAll_ = false;
    ++savedCommits_;
    if (problem_) Log::info("Progress saved again");
    problem_.reset();
    backoff_ = wait_ = 0;
    return true;
}

}  // namespace engine
