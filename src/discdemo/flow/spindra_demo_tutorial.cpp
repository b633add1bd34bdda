/*
 * Counts presses on discs and runs the tutorial from that count: the first two each turn the
 * pressed disc and play the controller's tick, and the second also swaps the texts and lets the
 * controller take touches again.
 */
#include "discdemo/flow/spindra_demo_tutorial.h"

#include "discdemo/board/disc_manager.h"
#include "discdemo/flow/gameplay_manager.h"
#include "scene/tags.h"

namespace {
void setText(const engine::ObjectRef& ref, const char* text) {
    if (engine::GameObject* go = ref.get())
        if (auto* t = go->getComponent<engine::TextRenderer>()) t->text = text;
}
}  // namespace

void SpindraDemoTutorial::Update() {
    engine::Runtime& rt = runtime();
    if (!rt.input().pointerPressedThisFrame()) return;
    if (const engine::PointHit hit = rt.pointQuery(rt.camera().screenToWorld(rt.input().pointerPosition())))
        tap(*hit.object);
}

void SpindraDemoTutorial::tap(engine::GameObject& target) {
    engine::Runtime& rt = runtime();
    // Checked before the count goes up, so a press on another object does not use up a step.
    if (target.tag != Tags::DISC) return;
    // The count keeps rising, so the closing step at 2 runs once.
    if (++counter > 2) return;
    if (auto* disc = target.getComponent<DiscManager>())
        disc->startCoroutine(disc->_rotateDisc(1, DiscManager::ROTATION_SPEED));
    if (engine::GameObject* creator = rt.findWithTag("Creator"))
        if (auto* flow = creator->getComponent<GameplayManager>()) flow->playTurnSound();
    if (counter == 2) {
        setText(textUp, DONE_TEXT_UP);
        setText(textDown, DONE_TEXT_DOWN);
        if (engine::GameObject* play = playBtn.get()) play->setActive(true);
        GameplayManager::discardInput = false;
    }
}
