/*
 * Copies the stored status, or 1 when none is stored, to the object's sound source once in Awake;
 * without a source nothing happens.
 */
#include "theme/audio/check_audio_setting.h"

#include "engine/runtime.h"
#include "progress/pref.h"

float CheckAudioSetting::storedVolumeStatus(engine::Runtime& rt) { return rt.settings().getFloat(Pref::VOLUME_STATUS, 1); }

void CheckAudioSetting::Awake() {
    if (auto* source = getComponent<engine::AudioSource>()) source->setVolume(storedVolumeStatus(runtime()));
}
