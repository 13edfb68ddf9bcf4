/*
 * Opens the sound device through SDL and gives the audio layer an output that plays clips on
 * numbered mixer channels. Clips are read on first use and kept until that output is destroyed,
 * which also closes the device. If opening fails, no output is set.
 */
#include "engine/desktop/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/desktop/QuietTerminal.h"
#include "engine/ui/audio/Audio.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
// 1024 frames at 44100 a second last about 23 ms.
constexpr int BufferFrames = 1024;

// Plays through a device that is already open, and closes it in the end.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(ChannelCount); }

    ~MixerOutput() override {
        // Freed while the mixer is still open; left to the member's own destruction, the chunks
        // would outlive it.
        _chunks.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(int channel, const AudioClip& clip, bool loop) override {
        // Comes before loading, so a clip that cannot be read still silences the channel.
        Stop(channel);
        if (Mix_Chunk* chunk = Load(clip)) Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
    }
    void Stop(int channel) override { Mix_HaltChannel(channel); }
    bool IsPlaying(int channel) const override { return Mix_Playing(channel) != 0; }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    Mix_Chunk* Load(const AudioClip& clip) {
        // A failed load stays as a null entry, so it is logged once and not retried.
        const auto [entry, isNew] = _chunks.try_emplace(clip, nullptr, &Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(clip.c_str()));
            if (!entry->second) Log::Failure("Cannot read " + clip.string() + ": " + Mix_GetError());
        }
        return entry->second.get();
    }

    std::map<AudioClip, Chunk> _chunks;
};

bool OpenDevice() {
    const QuietTerminal quiet;
    // No change of format is allowed, so clips load as they are and any conversion happens on the audio thread.
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0;
}

}  // namespace

Speakers::Speakers() {
    if (OpenDevice()) {
        Audio::SetOutput(std::make_unique<MixerOutput>());
        return;
    }
    Log::Warning("Playing without sound: {}", SDL_GetError());
    // SDL's audio may have started even though the device did not open.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Speakers::~Speakers() {
    Audio::SetOutput(nullptr);
}

}  // namespace engine
