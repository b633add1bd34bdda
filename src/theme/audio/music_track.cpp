/*
 * Both functions look for a registered "Music" clip before turning to the seed, so a caller should
 * pass both the same seed.
 */
#include "theme/audio/music_track.h"

#include "art/music.h"

engine::AudioClipRef musicTrack(uint32_t seed) {
    if (auto clip = engine::AudioLibrary::find("Music")) return clip;
    return art::music::track(seed);
}

void prepareMusicTrack(uint32_t seed) {
    if (!engine::AudioLibrary::find("Music")) art::music::prepareTrack(seed);
}
