/*
 * Collects the screen's discs by tag, judges the board by asking each disc about its neighbours,
 * and passes a completed board on to the flow. FetechDisc has to run after the discs got their
 * starting rotations, because it sums the turns on which the star budgets rest. CheckWin is called
 * by the discs when their turns end, also while _SolveLevel is turning them.
 */
#include "discdemo/board/brain.h"

#include <cmath>

#include "discdemo/board/disc_manager.h"
#include "discdemo/flow/gameplay_manager.h"

namespace {
engine::ResetRegistration reset([] { Brain::leastRotaionReqToSolve = 0; });
}

void Brain::Awake() {
    std::string& name = gameObject().name;
    if (auto cut = name.find('('); cut != std::string::npos) name.erase(cut);
}

// References whose object is gone, or has no DiscManager, are left out, so callers can use the
// pointers without a null test.
std::vector<DiscManager*> Brain::discs() const {
    std::vector<DiscManager*> out;
    out.reserve(discFeteched.size());
    for (const engine::ObjectRef& ref : discFeteched)
        if (engine::GameObject* go = ref.get())
            if (auto* disc = go->getComponent<DiscManager>()) out.push_back(disc);
    return out;
}

void Brain::FetechDisc() {
    discFeteched.clear();
    leastRotaionReqToSolve = 0;
    for (engine::GameObject* go : runtime().findAllWithTag("Disc")) {
        discFeteched.emplace_back(go);
        if (auto* disc = go->getComponent<DiscManager>()) leastRotaionReqToSolve += disc->RotationToSolve();
    }
}

bool Brain::didCompleteGrid() const {
    for (const DiscManager* disc : discs())
        if (!disc->DiscSolved()) return false;
    return true;
}

void Brain::CheckWin() {
    if (winOptionGenerated || !didCompleteGrid()) return;
    // Set before the call, so a further CheckWin during or after LevelCompleted cannot report the
    // board twice.
    winOptionGenerated = true;
    if (engine::GameObject* creator = runtime().findWithTag("Creator"))
        if (auto* flow = creator->getComponent<GameplayManager>()) flow->LevelCompleted();
}

void Brain::SolveLevel() { startCoroutine(_SolveLevel()); }

engine::Routine Brain::_SolveLevel() {
    co_await engine::WaitForSeconds{0};
    // Walks a copy, because FetechDisc may refill the list while this routine is suspended between
    // discs.
    for (const engine::ObjectRef& ref : std::vector<engine::ObjectRef>(discFeteched)) {
        engine::GameObject* go = ref.get();
        auto* disc = go ? go->getComponent<DiscManager>() : nullptr;
        if (!disc) continue;
        // Waits for this disc to finish, so the discs turn one after another with a pause between
        // them.
        co_await disc->startCoroutine(disc->RotateDiscToSolve());
        co_await engine::WaitForSeconds{SOLVE_PAUSE};
    }
}

int Brain::MovesToGetStar(int starCount) {
    switch (starCount) {
        case 3: return leastRotaionReqToSolve;
        case 2: {
            // Formed in single precision, rounded as a double, halves to even.
            const float product = float(leastRotaionReqToSolve) * 1.5f;
            // A sum of 3 gives 4.5 and so 4 moves; a sum of 5 gives 7.5 and so 8.
            return int(std::nearbyint(double(product)));
        }
        case 1: return leastRotaionReqToSolve * 2;
        default: return 0;
    }
}
