/*
 * Two components that each replace the text of the TextRenderer on their own object at creation;
 * without a renderer they do nothing.
 */
#include "screens/popups/win_text_manager.h"

#include "engine/runtime.h"

void WinTextManager::Awake() {
    auto* text = getComponent<engine::TextRenderer>();
    if (!text || winTextStr.empty()) return;
    text->text = winTextStr[size_t(runtime().random().range(0, int(winTextStr.size())))];
}

void StateTextSetter::Awake() {
    auto* text = getComponent<engine::TextRenderer>();
    if (text && stateTexts.size() > 1) text->text = stateTexts[1];
}
