/*
 * Random directions, signs and flags, each made from one draw of the current run's source, so
 * every call advances that shared sequence.
 */
#include "corvane/extensions/random_extensions.h"

#include <cmath>

#include "engine/runtime.h"

namespace Corvane::Extensions {

namespace {
engine::Random& source() { return engine::Runtime::current().random(); }
}  // namespace

engine::Vec2 RandomExtensions::RandomOnUnitCircle() {
    // A full turn in radians, so the result has length 1.
    float a = source().range(0.f, 6.2831855f);
    return {std::cos(a), std::sin(a)};
}
int RandomExtensions::RandomSign() { return source().value() < 0.5f ? -1 : 1; }
bool RandomExtensions::RandomBool() { return source().value() < 0.5f; }

}  // namespace Corvane::Extensions
