#pragma once
#include "engine/component.h"
#include "engine/math.h"

// One page dot under "PageCounter" (dots named "1", "2", …): grey, or the
// world's colour while its page is in view.
class PageCounterManager : public engine::Component {
public:
    engine::Color selectColor;
    engine::Color blockedColor;
    int worldIndex = 0;

    void Awake() override;
    void IsCurrentPage(bool status);
    void setSelectColor(engine::Color color);
};
