#include "theme/audio/music_player_manager.h"

#include "progress/save_level_information.h"
#include "theme/audio/music_track.h"

void MusicPlayerManager::Awake() {
    // The run's own music, from the run's seed (no numbers are drawn from the
    // game's random source for it). It is rendered on a worker from here and
    // taken on first play, so the first frame does not wait for it.
    if (!ambientSound) prepareMusicTrack(runtime().random().seedValue());
    auto* source = getComponent<engine::AudioSource>();
    if (source) {
        source->clip = ambientSound;
        source->loop = true;
        // The music switch applies from the start (the progress store set its
        // switches before this object existed).
        if (auto* store = SaveLevelInformation::find()) source->setVolume(store->musicVolumeStatus);
    }
    gameObject().markSurvivesScreenChange();
}

void MusicPlayerManager::playMusic() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return;
    if (!ambientSound) ambientSound = musicTrack(runtime().random().seedValue());
    if (!source->clip) source->clip = ambientSound;
    if (!source->isPlaying()) source->play();
}

void MusicPlayerManager::stopMusic() {
    auto* source = getComponent<engine::AudioSource>();
    if (source && source->isPlaying()) source->stop();
}

void MusicPlayerManager::playOnRunWideObject(engine::Runtime& rt) {
    if (engine::GameObject* go = rt.findWithTag("MusicPlayer"))
        if (auto* music = go->getComponent<MusicPlayerManager>()) music->playMusic();
}
