#pragma once
#include <string>
#include <vector>

#include "engine/runtime.h"

// The dot studio's own input and state: pages the item container by swipe
// (or the arrow keys in the desktop editor), highlights the tapped style,
// and saves or resets the stored style, then returns to the screen it was
// entered from. The tiles are laid out by DotShapeGridCreator; the top bar's
// "Up" and the back key are the input manager's.
class DotStudioManager : public engine::Component {
public:
    static constexpr int kPageCount = 3;

    engine::ObjectRef pageCounter1, pageCounter2, pageCounter3;
    engine::ObjectRef dotStudioItemContainer;
    engine::ObjectRef dotStudioSaveBtn, dotStudioResetBtn;  // hidden until enableButton shows them
    engine::Vec3 startPos, lastTouchPos;  // screen pixels of the current touch
    bool touchEnded = false;
    bool checkForClick = false;
    float minSwipeDistX = 100;  // pixels
    int currentScreen = 0;      // page in view, 0 … 2
    engine::Vec2 screenSize;    // world units
    std::vector<engine::ObjectRef> dotShapeArr;
    float defaultShapeScale = 0.75f;
    int selectDotColorIndex = -1;  // nothing sets another value
    int selectDotShapeIndex = -1;  // -1 until a style is chosen
    bool fromGameplay = false;     // carried, not used
    engine::AudioClipRef swipeFwdAudio, swipeBckAudio;  // carried, not used
    engine::AudioClipRef clickSound;                    // played when a style is chosen

    void Start() override;
    void Update() override;

    void swipeTo(int index);
    void swipeLeft();
    void swipeRight();
    void onClick();
    // The tile's style index is its name's part after the first blank; a name
    // without a readable index chooses nothing.
    void selectDotShape(engine::GameObject& dotShape);
    void selectDotShape(int dotShapeIndex);
    void saveDotStudio();
    void resetDotStudio();
    engine::Routine enableButton();

    // The style index named by a tile name ("DotShape 17" -> 17), or -1.
    static int indexFromTileName(const std::string& name);

private:
    // The window changed width: the pages move to the new view width apart
    // and the page in view is put back in view.
    void followViewWidth();
    void findTiles();
    void showChosen(engine::GameObject& tile, bool chosen);
    engine::RoutineHandle swipe_, zoom_;
};
