/*
 * Keeps the named clips and plays them through the runtime's audio device. Each source owns one
 * main voice, replaced by play, and a list of overlapping one-shot voices; stop ends them all.
 * Each start is also recorded with the runtime.
 */
#include "engine/audio.h"

#include <map>

#include "engine/runtime.h"

namespace engine {
namespace {
// A static inside the function exists from its first use, so clips can be registered during
// start-up in any order.
std::map<std::string, AudioClipRef>& clips() {
    static std::map<std::string, AudioClipRef> c;
    return c;
}
}  // namespace

// The clip must not be null, as its name is the key. A later clip of the same name replaces the
// earlier one.
void AudioLibrary::add(AudioClipRef clip) { clips()[clip->name] = std::move(clip); }
AudioClipRef AudioLibrary::find(const std::string& name) {
    auto it = clips().find(name);
    return it == clips().end() ? nullptr : it->second;
}

void AudioSource::Awake() {
    if (playOnAwake && clip) play();
}
void AudioSource::OnDestroy() { stop(); }
// Ends the one-shots too, so no sound outlasts a disabled source.
void AudioSource::OnDisable() { stop(); }

void AudioSource::play() {
    if (!clip) return;
    auto& dev = runtime().audio();
    // Without this the old voice would play on with its number lost, and stop could not reach it.
    if (voice_ >= 0) dev.stop(voice_);
    // A muted source still plays, at volume 0, so unmuting lets the clip be heard from where it
    // has got to.
    voice_ = dev.play(clip, mute ? 0.f : volume, loop);
    runtime().recordSound({clip->name, gameObject().name, mute ? 0.f : volume, false, runtime().time()});
}

void AudioSource::playOneShot(const AudioClipRef& c, float volumeScale) {
    if (!c) return;
    float v = mute ? 0.f : volume * volumeScale;
    auto& dev = runtime().audio();
    // Drops the numbers of finished one-shots, which would otherwise pile up until the next stop.
    std::erase_if(oneShots_, [&](int id) { return !dev.isPlaying(id); });
    oneShots_.push_back(dev.play(c, v, false));
    runtime().recordSound({c->name, gameObject().name, v, true, runtime().time()});
}

void AudioSource::stop() {
    auto& dev = runtime().audio();
    if (voice_ >= 0) dev.stop(voice_);
    voice_ = -1;
    for (int id : oneShots_) dev.stop(id);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const { return voice_ >= 0 && runtime().audio().isPlaying(voice_); }

// Reaches the main voice only; one-shots already sounding keep their level. While muted, the new
// volume is just stored for later.
void AudioSource::setVolume(float v) {
    volume = v;
    if (voice_ >= 0) runtime().audio().setVolume(voice_, mute ? 0.f : volume);
}

void AudioSource::setMute(bool m) {
    mute = m;
    if (voice_ >= 0) runtime().audio().setVolume(voice_, mute ? 0.f : volume);
    for (int id : oneShots_) runtime().audio().setVolume(id, mute ? 0.f : volume);
}

}  // namespace engine
