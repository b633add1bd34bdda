#pragma once
#include "engine/math.h"
#include "theme/design.h"

// Colours of the board's parts in day and night mode. Open cells are small
// grey dots, path pieces full-size dots in the world colour with a rim of
// the same hue darkened, squares dark with a light rim; so each part differs
// from the background and from the others in lightness as well as in shape,
// and stays apart on a greyscale screen whatever the world colour.
namespace board_palette {

// Open cell by day: mid grey, darker than the white background so the
// lighter world colours' rims still stand out from it.
constexpr engine::Color kOpenCellDay{186 / 255.f, 190 / 255.f, 198 / 255.f, 1};
// Open cell at night: light grey on the 68/255 background.
constexpr engine::Color kOpenCellNight = design::kOpenCell;

// The path piece sprite is white with a rim of this grey, so tinting it with
// the world colour gives a rim of the world colour times this factor.
constexpr float kRimShade = 0.6f;

inline engine::Color openCell(bool nightMode) { return nightMode ? kOpenCellNight : kOpenCellDay; }
inline engine::Color pathRim(engine::Color world) {
    return {world.r * kRimShade, world.g * kRimShade, world.b * kRimShade, world.a};
}

// The ring round the start cell: the piece colour's rim by day and the piece
// colour lifted towards white at night, taken further for colours too close
// to the background, so it stands out in greyscale too.
constexpr float kStartRingNightLift = 0.45f;
constexpr float kStartRingContrast = 3.2f;
engine::Color startRing(engine::Color piece, bool nightMode);

}  // namespace board_palette
