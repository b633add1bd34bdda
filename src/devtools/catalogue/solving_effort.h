#pragma once
#include <cstdint>

#include "devtools/catalogue/catalogue_level.h"

// How much trial and error a careful person spends on a level, modelled by a
// depth-first search that moves like one and counts its dead ends. Ordering
// levels by it is left to the generator, the figures per world to the
// verifier (effort_curve.h).

namespace devtools {

// The person's search: from the head, the free neighbour with the fewest
// onward free neighbours first (Warnsdorff's rule), ties broken by a random
// stream fixed by `tieSeed`. A state is given up at once when an open cell
// other than the last has no free neighbour, when two cells with one free
// neighbour are not beside the head (both would have to be the path's end),
// or when the open cells fall into two regions (and, plainly, when the head
// has no free neighbour left). A dead end is a move into such a state, the
// moment a person sees the contradiction and takes the move back. Returns
// the dead ends met before the first covering path, at most `cap` (also
// when the level has no covering path at all).
std::uint64_t warnsdorffDeadEnds(const CatalogueLevel& level, std::uint64_t tieSeed, std::uint64_t cap);

// Tie-break streams a level's effort is averaged over.
constexpr int kEffortSeeds = 20;
// Dead ends one search may count before it stops; a level that reaches it is
// far past anything a person would finish.
constexpr std::uint64_t kEffortDeadEndCap = 5'000'000;

// The mean over the tie-break seeds 1 … kEffortSeeds of log(1 + dead ends):
// 0 for a level solved without a wrong move whatever the ties, about
// log(1 + d) for one that always takes d dead ends. Fixed seeds make it
// the same on every run.
//
// A seed whose search reaches `cap` counts as `cappedAs` dead ends (by
// default the cap itself): a quick look with a low cap can then rate a
// level that reaches it as at least as hard as the full measure may find it.
double solvingEffort(const CatalogueLevel& level, std::uint64_t cap = kEffortDeadEndCap,
                     std::uint64_t cappedAs = 0);

}  // namespace devtools
