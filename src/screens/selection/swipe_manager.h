#pragma once
#include "engine/runtime.h"

// The pager's input on "World": on a touch device it takes over from the
// input manager, telling a swipe (page move) from a tap (level tile, "Up",
// "OpenWorldSelect", "Rate"). On both platform kinds the left and right
// arrow keys page, and a tap on a page dot goes to its page.
class SwipeManager : public engine::Component {
public:
    engine::Vec2 startPos, lastTouchPos;
    engine::Vec2 direction;  // carried, not used
    float minSwipeDistX = 60;  // pixels
    float swipeDistHorizontal = 0;
    bool touchEnded = false;
    bool checkForClick = false;
    bool inputDisabled = true;
    engine::ObjectRef levelStateSaver;
    engine::AudioClipRef clickSound;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool touchDevice() const;
    void setInputManagerActive(bool active);
    void handleRelease();
    // Goes to the page of the dot `hit`; false when it is no page dot.
    bool goToTappedDot(const engine::GameObject& hit);
    void playClick();
    engine::ObjectRef inputManager_;
};
