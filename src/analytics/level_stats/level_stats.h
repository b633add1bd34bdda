#pragma once
#include <string>

#include "engine/component.h"

// Counts the distinct levels ever completed (one stored flag per level, keyed
// by level number and world) and hands each new count to the attribution
// level milestones.
class LevelStats : public engine::Component {
public:
    static inline LevelStats* instance = nullptr;
    int levelsPlayed = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // level: global level number + 1; difficulty: world number from 1, as text.
    void UpdateLevelPlayed(int level, const std::string& difficulty);
};
