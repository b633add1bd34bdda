#pragma once
#include <string>

#include "engine/component.h"

// The streak counter of the endless board: counts the boards entered since
// the main menu was last shown and shows the count with three digits.
class DotInfinityCounter : public engine::Component {
public:
    static inline int counter = 0;

    void Awake() override;
    // 1 → "001", 42 → "042", 100 → "100", 1000 → "1000".
    static std::string format(int value);
    static void reset() { counter = 0; }
};
