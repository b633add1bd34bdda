#pragma once
#include <vector>

namespace art {
// Registers the interface clips and the music loop with engine::AudioLibrary.
void registerSounds();
// The calm looping music track (mono, 44.1 kHz; the end flows into the start).
std::vector<float> music();
}  // namespace art
