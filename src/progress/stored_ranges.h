#pragma once
#include <climits>

namespace engine {
class SettingsStore;
}

// The range each stored key may hold, and the repair of values outside it:
// a store edited by hand, written by a faulty build or damaged in a way the
// integrity check cannot see must not lock the level grid for good or
// overflow a counter. Which keys exist, and what they mean, is Pref's and
// their writers' business.

// Brings every known key of the store into its range (world keys -1 … 159,
// flags 0 or 1, sound levels 0 … 1, counters 0 and up; the dot style index is
// left to its readers, for which one outside 0 … 59 is no style), writing the repaired value back and logging one line per key
// repaired. Keys of another type than their reader expects are left alone;
// the reader's default applies to them.
void clampStoredValues(engine::SettingsStore& store);

// Counters stop at the largest int instead of wrapping round.
constexpr int saturatingIncrement(int value) { return value >= INT_MAX ? INT_MAX : value + 1; }
