/*
 * Hands the dispatch's night-mode step to Flux, after toggleFlux has stored the new state.
 */
#include "screens/buttons/game_calls.h"

#include "engine/runtime.h"
#include "theme/flux.h"

namespace game_calls {

void reapplyFlux(engine::Runtime&) { Flux::applyAll(); }

}  // namespace game_calls
