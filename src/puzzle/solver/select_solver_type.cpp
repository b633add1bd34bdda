/*
 * Builds the popup from templates when it awakes: the backdrop at once, then a coroutine places
 * the title, the three choices and the cancel button from top to bottom. A template that is not
 * set is skipped, but its pause still passes.
 */
#include "puzzle/solver/select_solver_type.h"

#include "progress/save_level_information.h"

// Multiplies before dividing, so small boards keep their share: 33 tiles at 20 % give 660 / 100 =
// 6.
std::string SelectSolverType::choiceText(int tiles, int percent) {
    return "Connect " + std::to_string(tiles * percent / 100) + " dots";
}

void SelectSolverType::Awake() {
    if (blur) {
        engine::GameObject& b = runtime().instantiateAt(*blur, {0, 0, -2}, transform().rotationZ());
        b.setParent(&gameObject(), true);
    }
    // Has to come before layOut(), whose labels read totalTile. Without a store the value already
    // in the field stays.
    if (SaveLevelInformation* store = SaveLevelInformation::find()) totalTile = store->numOfSteps;
    startCoroutine(layOut());
}

engine::GameObject* SelectSolverType::place(const engine::Template* part, float y) {
    if (!part) return nullptr;
    engine::GameObject& go = runtime().instantiateAt(*part, {0, y, -5}, 0);
    go.setParent(&gameObject(), true);
    return &go;
}

void SelectSolverType::placeChoice(const engine::Template* part, float y, int percent) {
    if (engine::GameObject* go = place(part, y))
        if (engine::GameObject* label = go->findChild("SolverTxt"))
            if (auto* text = label->getComponent<engine::TextRenderer>()) text->text = choiceText(totalTile, percent);
}

engine::Routine SelectSolverType::layOut() {
    place(header, yPosHeader);
    co_await engine::WaitForSeconds{0.1f};
    placeChoice(solver20, yPosSolve20, 20);
    co_await engine::WaitForSeconds{0.1f};
    placeChoice(solver40, yPosSolve40, 40);
    co_await engine::WaitForSeconds{0.1f};
    placeChoice(solver60, yPosSolve60, 60);
    co_await engine::WaitForSeconds{0.1f};
    place(cancelBtn, cancelYPos);
}
