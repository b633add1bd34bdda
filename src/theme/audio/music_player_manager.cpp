#include "theme/audio/music_player_manager.h"

#include "progress/save_level_information.h"
#include "theme/audio/music_track.h"

void MusicPlayerManager::Awake() {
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

void MusicPlayerManager::Update() {
    // The run's own music, from the run's seed (no numbers are drawn from the
    // game's random source for it). Its worker starts once the first frame
    // is out, so the first frame neither waits for it nor shares the machine
    // with it; the track is taken on first play, long after.
    if (trackRequested_ || runtime().frameCount() < 2) return;
    trackRequested_ = true;
    if (!ambientSound) prepareMusicTrack(runtime().random().seedValue());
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
