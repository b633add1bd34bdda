#pragma once
#include "engine/runtime.h"

// Keeps the pages of "World" one view width apart when the window changes
// width: the level tiles (made and still to be made), the rate card and the
// camera move with their page, so only the page in view is seen. The paging
// itself is CameraMovement's.
class WorldPagesFollowWidth : public engine::Component {
public:
    void Update() override;
};
