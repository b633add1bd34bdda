#pragma once
#include <string>

#include "engine/runtime.h"

// Developer export of level texts: on every entry of "GamePlay" it adds the
// current level as a quoted array element, moves on to the next level, and
// writes all lines to "TessalineLevel_0.txt" at the 160th level of the run.
class LevelSaver : public engine::Component {
public:
    static inline int counter = 0;
    static inline std::string masterData;

    void Start() override;
    void Work();
};

// The same for the solver's covering paths, into "TessalineSolution_0.txt";
// every cell is followed by a comma.
class SolutionSaver : public engine::Component {
public:
    static inline int counter = 0;
    static inline std::string masterData;

    void Start() override;
    void Work();
};
