#pragma once
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

struct Mix_Chunk;

namespace engine {
class Runtime;
}

namespace engine::sdl {

// Sound through SDL_mixer: each clip is converted once from mono floats to
// the mixer's format and kept as a chunk; a voice is one mixer channel.
// Streamed clips (the music) are never held whole: the mixer's music hook,
// on the audio thread, reads them a block at a time at the device's format
// (stream_resampler.h). Voice ids carry a serial, so a stale id never stops
// the sound that later took over its channel.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the mixer; null (reason in *why) when no audio device opens.
    static std::unique_ptr<SdlAudioDevice> open(std::string* why);
    ~SdlAudioDevice() override;

    int play(const AudioClipRef& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;

    // Halts every sound and closes the mixer; later calls do nothing.
    void close();

private:
    SdlAudioDevice(int frequency, uint16_t format, int channels);
    struct Chunk {
        AudioClipRef clip;
        std::vector<uint8_t> data;   // converted by SDL
        std::vector<int16_t> pcm;    // or converted directly
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunkFor(const AudioClipRef& clip);
    int channelOf(int voice) const;
    int playStream(const AudioClipRef& clip, float volume, bool loop);
    static void mixStreams(void* device, uint8_t* out, int bytes);

    // Streamed voices, shared with the audio thread under streamMutex_.
    struct StreamVoice;
    mutable std::mutex streamMutex_;
    std::vector<std::unique_ptr<StreamVoice>> streams_;
    std::vector<uint8_t> streamScratch_;
    bool hooked_ = false;

    static constexpr int kChannels = 32;
    // A voice id is serial * kSlots + its channel, or + kStreamSlot for a stream.
    static constexpr int kStreamSlot = kChannels, kSlots = kChannels + 1;
    bool open_ = true;
    int frequency_;
    uint16_t format_;
    int outChannels_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<int> channelVoice_ = std::vector<int>(kChannels, -1);
    int serial_ = 0;
};

// Puts an SdlAudioDevice on the runtime. When none opens, logs one line and
// leaves the runtime's silent device in place, so the game runs on without
// sound. Returns whether real audio is on.
bool installAudio(Runtime& rt);

}  // namespace engine::sdl
