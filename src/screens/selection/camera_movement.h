#pragma once
#include "engine/runtime.h"

// The pager's motion, on the camera object of "World": moves the view one
// screen width per page, easing in, and keeps the page dots in step. The
// object's position is the camera's position.
class CameraMovement : public engine::Component {
public:
    float speed = 4;
    int numOfCards = 4;
    int sceneIndex = 0;
    int sceneLimit = 4;
    engine::Vec3 destination;
    bool startMoving = false;
    double timer = 0;
    bool isSwipePossible = true;
    float horizontalScreenSize = 0;
    engine::AudioClipRef fwd, bck;
    engine::ObjectRef pageCounter;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void MoveCamera(bool forwardDirection);
    // Moves straight to page `page` (0-based), as a swipe moves one page;
    // nothing while a move runs, for the page in view or outside the pages.
    void MoveToPage(int page);
    void autoScroll();

private:
    void markPage(int index, bool current);
    void syncCamera();
};
