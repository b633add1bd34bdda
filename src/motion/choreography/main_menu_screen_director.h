#pragma once
#include "corvane/corvane_behaviour.h"
#include "motion/choreography/i_director.h"

// The root of the main menu's entrance: when the screen is entered the top
// bar, then the game modes, then the bottom bar come in, each waiting for the
// one before it to end.
class MainMenuScreenDirector : public Corvane::CorvaneBehaviour, public IDirector {
public:
    engine::GameObject* topBarGo = nullptr;
    engine::GameObject* gameModeContainerGo = nullptr;
    engine::GameObject* bottomBarGo = nullptr;
    IDirector* topBarDirector = nullptr;
    IDirector* gameModeContainerDirector = nullptr;
    IDirector* bottomBarDirector = nullptr;

    MainMenuScreenDirector() = default;
    MainMenuScreenDirector(engine::GameObject* topBar, engine::GameObject* gameModes, engine::GameObject* bottomBar)
        : topBarGo(topBar), gameModeContainerGo(gameModes), bottomBarGo(bottomBar) {}

    void Awake() override;
    void Start() override;
    engine::Routine _startDirection(bool instantUpdate) override;
    engine::Routine _endDirection(bool instantUpdate) override;
    void endDirectionInstantly() override;
};
