#pragma once
#include "engine/math.h"

// The shared visual language of the screens, in world units of the 9:16 play
// area (5.625 x 10): one spacing scale, one type scale and the interface and
// board colours. Night mode itself only swaps the camera background and the
// colour of plain texts (see Flux); everything here reads on both.
namespace design {

// Spacing scale: gaps and margins are always one of these.
constexpr float kSpaceXS = 0.08f;
constexpr float kSpaceS = 0.16f;
constexpr float kSpaceM = 0.24f;
constexpr float kSpaceL = 0.40f;
constexpr float kSpaceXL = 0.64f;
constexpr float kSpaceXXL = 1.00f;

// Type scale: line heights of texts.
constexpr float kTextCaption = 0.22f;
constexpr float kTextBody = 0.30f;
constexpr float kTextButton = 0.34f;
constexpr float kTextHeading = 0.46f;
constexpr float kTextTitle = 0.80f;

// Control sizes.
constexpr engine::Vec2 kWideButton{3.9f, 0.92f};
constexpr engine::Vec2 kButton{2.4f, 0.8f};
constexpr float kRoundButton = 0.78f;

// Interface colours. Dark ink reads on the light fills, white on the dark ones;
// inkOn picks the one with the higher contrast for a given fill.
constexpr engine::Color kInk{0.035f, 0.04f, 0.05f, 1};
constexpr engine::Color kInkOnDark{1, 1, 1, 1};
constexpr engine::Color kSurface{0.94f, 0.945f, 0.955f, 1};   // neutral button fill
constexpr engine::Color kSurfaceNight{0.36f, 0.36f, 0.38f, 1};
engine::Color inkOn(engine::Color fill);

// Board colours, chosen to stay apart on the white day and the 68/255 grey
// night background and in greyscale: open cells light, squares dark.
constexpr engine::Color kOpenCell{230 / 255.f, 231 / 255.f, 235 / 255.f, 1};
constexpr engine::Color kBlockedCell{46 / 255.f, 50 / 255.f, 58 / 255.f, 1};
// Outline drawn round squares so they keep an edge on the night background.
constexpr engine::Color kBlockedEdge{0.62f, 0.64f, 0.68f, 1};

// The world colour used for the game modes of the main menu.
constexpr int kJourneyWorld = 2;
constexpr int kEndlessWorld = 0;
constexpr int kStudioWorld = 3;
constexpr int kTutorialWorld = 1;

}  // namespace design
