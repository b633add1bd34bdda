#pragma once
#include "engine/audio.h"

// The background music: the art's "Music" clip, or, when the art has none,
// a quiet synthesized loop registered under that name on first use.
engine::AudioClipRef musicTrack();
