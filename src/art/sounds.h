#pragma once
#include <vector>

namespace art {
// Registers the interface clips with engine::AudioLibrary (the music is
// arranged per run: art/music.h).
void registerSounds();
}  // namespace art
