/*
 * Plays sound effects on mixer channels and streamed clips through the mixer's music hook. An
 * effect is converted to the device's format on its first play and its chunk reused afterwards,
 * while a stream is resampled block by block on the audio thread. Both kinds share one id scheme,
 * in which the remainder by kSlots tells a channel from a stream, so stopping, volume and state
 * queries take either. The list of streams is touched only under streamMutex_, since the hook
 * walks it while other threads change it.
 */
#include "engine/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "engine/backend/sdl/pcm_convert.h"
#include "engine/backend/sdl/stream_resampler.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace engine::sdl {

namespace {
// Rounds to the mixer's whole steps, 0 to 128: 0.3 gives 38.9 and so 38, while 1.5 is held at 128
// and a negative volume at 0.
int mixerVolume(float volume) { return std::clamp(int(volume * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }
}  // namespace

// One playing stream. Its volume is already in mixer steps, and the hook reads it under
// streamMutex_.
struct SdlAudioDevice::StreamVoice {
    int id;
    AudioClipRef clip;
    StreamResampler frames;
    int volume;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* why) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (why) *why = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (why) *why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer may have opened with another rate, format or channel count than asked for, so
    // conversions go by what it reports.
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(freq, format, channels));
}

SdlAudioDevice::SdlAudioDevice(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), outChannels_(channels) {}

SdlAudioDevice::~SdlAudioDevice() { close(); }

void SdlAudioDevice::close() {
    // Makes a second call harmless, such as the destructor's after an explicit close; play and
    // channelOf also refuse once this is false.
    if (!open_) return;
    open_ = false;
    // Must be called without holding streamMutex_: the hook takes that lock, so waiting for it
    // with the lock held could deadlock.
    if (hooked_) Mix_HookMusic(nullptr, nullptr);  // waits for a hook call under way
    {
        std::lock_guard lock(streamMutex_);
        streams_.clear();
    }
    // Channels are halted before their chunks are freed, and the chunks before the mixer closes.
    // The sample memory belongs to the map entries, not to the chunks, and goes with clear().
    Mix_HaltChannel(-1);
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Finds or builds the chunk for a clip, keyed by the clip's address. A failure returns null and is
// not remembered, so the next play tries again.
Mix_Chunk* SdlAudioDevice::chunkFor(const AudioClipRef& clip) {
    if (auto it = chunks_.find(clip.get()); it != chunks_.end()) return it->second.chunk;
    Chunk c;
    c.clip = clip;
    if (format_ == AUDIO_S16SYS) {
        // The usual device format: converted directly (see pcm_convert.h).
        // A clip may be played looping, so its end is blended into its start.
        c.pcm = monoFloatToS16(clip->samples, clip->sampleRate, frequency_, outChannels_, true);
        const size_t bytes = c.pcm.size() * sizeof(int16_t);
        // The chunk points into c.pcm without copying it. Moving c into the map keeps the vector's
        // buffer where it is, so the pointer stays valid; resizing it later would break the chunk.
        c.chunk = bytes == 0 ? nullptr : Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()), Uint32(bytes));
        if (!c.chunk) return nullptr;
        Mix_Chunk* out = c.chunk;
        chunks_.emplace(clip.get(), std::move(c));
        return out;
    }
    const size_t inBytes = clip->samples.size() * sizeof(float);
    SDL_AudioCVT cvt;
    int need = SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate, format_, Uint8(outChannels_), frequency_);
    if (need < 0) {
        Log::warning(std::string("Audio: clip '") + clip->name + "' cannot be converted: " + SDL_GetError());
        return nullptr;
    }
    // Zero means the clip already has the device's format and rate, so its bytes are copied as
    // they are.
    if (need == 0) {
        c.data.resize(inBytes);
        std::memcpy(c.data.data(), clip->samples.data(), inBytes);
    } else {
        cvt.len = int(inBytes);
        // SDL converts in place, and stages in between can be larger than the input, so the buffer
        // is sized by len_mult and cut to len_cvt afterwards.
        c.data.resize(inBytes * size_t(cvt.len_mult));
        std::memcpy(c.data.data(), clip->samples.data(), inBytes);
        cvt.buf = c.data.data();
        if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
        c.data.resize(size_t(cvt.len_cvt));
    }
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), Uint32(c.data.size()));
    if (!c.chunk) return nullptr;
    Mix_Chunk* out = c.chunk;
    chunks_.emplace(clip.get(), std::move(c));
    return out;
}

int SdlAudioDevice::play(const AudioClipRef& clip, float volume, bool loop) {
    if (!open_ || !clip) return -1;
    if (clip->streamed()) return playStream(clip, volume, loop);
    if (clip->samples.empty()) return -1;
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;  // every channel busy
    Mix_Volume(ch, mixerVolume(volume));
    // With 33 slots, the first play on channel 5 gets 1 * 33 + 5 = 38; if the second lands there
    // too it gets 71, and 38 no longer matches the channel.
    int voice = ++serial_ * kSlots + ch;
    channelVoice_[size_t(ch)] = voice;
    return voice;
}

// Gives the channel a voice still owns, else -1. A stream id has remainder 32, which is not below
// kChannels, so it never reaches a channel.
int SdlAudioDevice::channelOf(int voice) const {
    if (!open_ || voice < 0) return -1;
    int ch = voice % kSlots;
    return ch < kChannels && channelVoice_[size_t(ch)] == voice ? ch : -1;
}

int SdlAudioDevice::playStream(const AudioClipRef& clip, float volume, bool loop) {
    // The hook treats whatever is not 16-bit as float, so other formats must be turned away here.
    if (format_ != AUDIO_S16SYS && format_ != AUDIO_F32SYS) {
        Log::warning(std::string("Audio: clip '") + clip->name + "' cannot be streamed in this device's format");
        return -1;
    }
    std::unique_ptr<SampleStream> reader = clip->openStream();
    if (!reader || clip->streamSamples == 0) return -1;
    const int id = ++serial_ * kSlots + kStreamSlot;
    // Built before the lock is taken, so the audio thread is not held up by it.
    auto voice = std::make_unique<StreamVoice>(StreamVoice{
        id, clip, StreamResampler(std::move(reader), clip->sampleRate, frequency_, clip->streamSamples, loop),
        mixerVolume(volume)});
    {
        std::lock_guard lock(streamMutex_);
        // One-shot streams that have ended go here, off the audio thread.
        std::erase_if(streams_, [](const auto& v) { return v->frames.ended(); });
        streams_.push_back(std::move(voice));
    }
    // Hooked at the first stream and left in place until close; with no streams the hook just
    // writes silence.
    if (!hooked_) {
        Mix_HookMusic(&SdlAudioDevice::mixStreams, this);
        hooked_ = true;
    }
    return id;
}

// Runs on the audio thread. The block is cleared first because each voice is added onto what is
// already there.
void SdlAudioDevice::mixStreams(void* device, uint8_t* out, int bytes) {
    auto& self = *static_cast<SdlAudioDevice*>(device);
    const uint8_t silence = 0;  // signed 16-bit and float silence alike
    std::memset(out, silence, size_t(bytes));
    std::lock_guard lock(self.streamMutex_);
    if (self.streams_.empty()) return;
    const bool s16 = self.format_ == AUDIO_S16SYS;
    const size_t frameBytes = size_t(self.outChannels_) * (s16 ? sizeof(int16_t) : sizeof(float));
    // For 16-bit stereo a frame is 4 bytes, so a 4096-byte block asks each stream for 1024 frames.
    const size_t frames = size_t(bytes) / frameBytes;
    self.streamScratch_.resize(frames * frameBytes);
    for (auto& v : self.streams_) {
        // A voice at volume 0 is not read, so it stands still and goes on from the same place when
        // turned up again. Ended voices stay listed until a later playStream removes them.
        if (v->frames.ended() || v->volume == 0) continue;
        uint8_t* scratch = self.streamScratch_.data();
        const size_t got = s16 ? v->frames.readS16(reinterpret_cast<int16_t*>(scratch), frames, self.outChannels_)
                               : v->frames.readF32(reinterpret_cast<float*>(scratch), frames, self.outChannels_);
        // Mixed as the mixer mixes its channels, at the same volume steps.
        SDL_MixAudioFormat(out, scratch, self.format_, Uint32(got * frameBytes), v->volume);
    }
}

void SdlAudioDevice::stop(int voice) {
    // Erasing under the lock keeps the hook from reading a voice while it is destroyed. The
    // channel lookup below then finds nothing for a stream id.
    if (voice >= 0 && voice % kSlots == kStreamSlot) {
        std::lock_guard lock(streamMutex_);
        std::erase_if(streams_, [&](const auto& v) { return v->id == voice; });
    }
    if (int ch = channelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        // Forgets the id, so a later call with it finds no channel.
        channelVoice_[size_t(ch)] = -1;
    }
}

void SdlAudioDevice::setVolume(int voice, float volume) {
    {
        std::lock_guard lock(streamMutex_);
        for (auto& v : streams_)
            if (v->id == voice) v->volume = mixerVolume(volume);
    }
    if (int ch = channelOf(voice); ch >= 0) Mix_Volume(ch, mixerVolume(volume));
}

bool SdlAudioDevice::isPlaying(int voice) const {
    if (open_ && voice >= 0 && voice % kSlots == kStreamSlot) {
        // The audio thread moves a stream to its end, so the flag is read under the lock. An id no
        // longer listed counts as not playing.
        std::lock_guard lock(streamMutex_);
        for (auto& v : streams_)
            if (v->id == voice) return !v->frames.ended();
        return false;
    }
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

bool installAudio(Runtime& rt) {
    std::string why;
    // Both failure paths in open fill in the reason, so the warning can name it.
    auto dev = SdlAudioDevice::open(&why);
    if (!dev) {
        Log::warning("Audio: no audio device (" + why + "); the game runs without sound");
        return false;
    }
    rt.setAudioDevice(std::move(dev));
    return true;
}

}  // namespace engine::sdl
