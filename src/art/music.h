#pragma once
#include <cstdint>

#include "art/music_score.h"
#include "engine/audio.h"

// The run's background music as a clip: the score of art/music_score.h for
// the run's seed, heard through art/music_stream.h as it plays, its level
// low and even for hours of play (art/music_track.cpp).
namespace art::music {

// Composes the run's score for `seed` and starts hearing its loop through
// once on a worker thread, for its level (art/music_stream.h), so that the
// first frame neither waits for it nor shares the machine with it. Without
// threads (the browser build) the level is taken a slice at a time while
// the track plays, and the music starts once it is known.
void prepareTrack(uint32_t seed);
// The "Music" clip for `seed`, made as it plays (engine::AudioClip's
// stream): it never waits. Its reader gives silence until the loop's level
// is known, then the loop from its start. The last one made is kept, so
// asking again for the same seed costs nothing.
engine::AudioClipRef track(uint32_t seed);
// Whether the level of `seed`'s track is known, so its music sounds.
bool trackReady(uint32_t seed);

}  // namespace art::music
