#pragma once
#include <cstdint>

#include "engine/audio.h"

// The background music of a run: a clip registered as "Music" when there is
// one (a replacement track), else the music composed for the run's seed.
engine::AudioClipRef musicTrack(uint32_t seed);
// Starts composing the run's music off the main thread (nothing to do for a
// replacement track); musicTrack then takes it, or waits for it.
void prepareMusicTrack(uint32_t seed);
