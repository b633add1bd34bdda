/*
 * Typed reads and writes of the current run's settings, each passed straight to the store.
 * Booleans share the int entries, so SetBool and GetInt on one key see the same value.
 */
#include "corvane/extensions/prefrence_extensions.h"

#include "engine/runtime.h"

namespace Corvane::Extensions {

namespace {
// Looked up on each call and not cached, so access follows whichever runtime is current.
engine::SettingsStore& store() { return engine::Runtime::current().settings(); }
}  // namespace

bool PrefrenceExtensions::GetBool(const std::string& key, bool defaultValue) {
    // The default is converted to an int too, so a stored value and a default take the same test.
    return store().getInt(key, defaultValue ? 1 : 0) != 0;
}
void PrefrenceExtensions::SetBool(const std::string& key, bool value) { store().setInt(key, value ? 1 : 0); }
int PrefrenceExtensions::GetInt(const std::string& key, int defaultValue) { return store().getInt(key, defaultValue); }
void PrefrenceExtensions::SetInt(const std::string& key, int value) { store().setInt(key, value); }
float PrefrenceExtensions::GetFloat(const std::string& key, float defaultValue) {
    return store().getFloat(key, defaultValue);
}
void PrefrenceExtensions::SetFloat(const std::string& key, float value) { store().setFloat(key, value); }

}  // namespace Corvane::Extensions
