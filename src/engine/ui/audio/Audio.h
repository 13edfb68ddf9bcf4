#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A sound file. It is read when it is first played.
using AudioClip = std::filesystem::path;

// Where sound goes: a few channels, each playing one clip at a time.
class AudioOutput {
public:
    static constexpr int ChannelCount = 3;

    virtual ~AudioOutput() = default;

    // From the start, cutting off what the channel was playing.
    virtual void Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual bool IsPlaying(int channel) const = 0;
};

namespace Audio {

// Silence, unless an output was set.
AudioOutput& Output();
// Null brings the silence back.
void SetOutput(std::unique_ptr<AudioOutput> output);

// A clip by its resource name without the ending, such as "Audio/Music/MainBgm".
std::optional<AudioClip> FindClip(const std::string& name);
// The clips of a resource folder, by name.
std::map<std::string, AudioClip> ClipsIn(const std::string& folder);

}  // namespace Audio
}  // namespace engine
