/*
 * Counts runs of the registered reset callback, which Singleton compares to detect a new run.
 */
#include "corvane/singleton.h"

namespace Corvane::detail {

namespace {
long long generation = 0;
engine::ResetRegistration reset([] { ++generation; });
}  // namespace

long long singletonGeneration() { return generation; }

}  // namespace Corvane::detail
