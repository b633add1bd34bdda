/*
 * Passes messages on to the engine log only while IS_DEBUG is set, testing the flag at each call,
 * so a change applies from the next message on.
 */
#include "corvane/extensions/log_extensions.h"

#include "engine/log.h"
#include "engine/registry.h"

namespace Corvane::Extensions {

namespace {
// Registers a callback that turns logging off again.
engine::ResetRegistration reset([] { LogExtensions::IS_DEBUG = false; });
}

void LogExtensions::Log(const std::string& logMessage) {
    if (IS_DEBUG) engine::Log::info(logMessage);
}
void LogExtensions::LogError(const std::string& logMessage) {
    if (IS_DEBUG) engine::Log::error(logMessage);
}
void LogExtensions::LogWarning(const std::string& logMessage) {
    if (IS_DEBUG) engine::Log::warning(logMessage);
}

}  // namespace Corvane::Extensions
