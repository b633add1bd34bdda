#pragma once
#include <array>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/sprite.h"

// The start-up screen's logic: counts the run in "session_count", then plays
// the logo (five coloured quads sliding out from the centre, the group
// shrinking and rising, the studio name fading in) and enters the main menu.
class SplashScreenManager : public engine::Component {
public:
    engine::AudioClipRef quadGenerateAudio;
    engine::SpriteRef quadGFX;
    // Red, green and blue on a 0..255 scale until the screen is entered.
    std::array<engine::Color, 5> quadColor{{
        {254, 76, 101, 1},
        {1, 201, 248, 1},
        {101, 239, 51, 1},
        {253, 225, 30, 1},
        {253, 126, 0, 1},
    }};
    bool quickLoad = false;

    static constexpr float quadMoveSpeed = 20;
    static constexpr float translateSpeed = 8.5f;
    static constexpr float fadeInSpeed = 2;
    static constexpr float bgZoomSpeed = 5;
    static constexpr float delayBetweenQuadGeneration = 0.15f;

    bool isHorizontal = false;
    // Earlier starts of the game, read once per run.
    static inline int sessionCount = 0;

    void Start() override;

    engine::Routine SplashScreenAnim();
    engine::GameObject& CreateQuad(int index, float targetHorizontal, float quadSizeFactor);
    // Each frame close the fraction clamp(dt x speed) of the remaining way;
    // land exactly on the target once within sqrt(0.0005).
    static engine::Routine Translate(engine::GameObject* go, float speed, engine::Vec3 targetPosition);
    static engine::Routine ZoomInOut(engine::GameObject* go, float speed, engine::Vec3 initalScale,
                                     engine::Vec3 targetScale);
    // Fades the texts "Text0" and "Text1" under go.
    static engine::Routine FadeInOut(engine::GameObject* go, float speed, float initialAlpha, float targetAlpha);
    static engine::Color NormalizeColor(engine::Color colorToNormalize);
};
