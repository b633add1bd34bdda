/*
 * Sets the button's look once on waking; a missing child or sprite renderer is skipped without
 * stopping the rest.
 */
#include "puzzle/solver/solver_manager.h"

void SolverManager::Awake() {
    for (const char* child : {"Text", "Ring"})
        if (engine::GameObject* c = gameObject().findChild(child)) c->setActive(false);
    transform().localScale = {0.4f, 0.4f, 0.4f};
    if (auto* sr = getComponent<engine::SpriteRenderer>()) {
        sr->sprite = solverWhite;
        sr->color = kGold;
    }
}
