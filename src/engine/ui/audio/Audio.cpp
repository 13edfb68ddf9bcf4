/*
 * Holds the one output that all sound goes to, and finds clips among the resources by their file
 * ending.
 */
#include "engine/ui/audio/Audio.h"

#include "engine/Resources.h"

namespace engine::Audio {
namespace {

constexpr const char* Ending = ".wav";

class Silence final : public AudioOutput {
public:
    void Play(int, const AudioClip&, bool) override {}
    void Stop(int) override {}
    bool IsPlaying(int) const override { return false; }
};

std::unique_ptr<AudioOutput> chosenOutput;

}  // namespace

// There is an output to call at any time, so callers need no null check. They should not keep the
// reference, as SetOutput destroys the output it replaces.
AudioOutput& Output() {
    static Silence silence;
    return chosenOutput ? *chosenOutput : silence;
}

void SetOutput(std::unique_ptr<AudioOutput> output) {
    chosenOutput = std::move(output);
}

std::optional<AudioClip> FindClip(const std::string& name) {
    return Resources::Find(name + Ending);
}

std::map<std::string, AudioClip> ClipsIn(const std::string& folder) {
    std::map<std::string, AudioClip> clips;
    for (const auto& file : Resources::List(folder)) {
        // Keyed by the file name without its ending.
        if (file.extension() == Ending) clips.emplace(file.stem(), file);
    }
    return clips;
}

}  // namespace engine::Audio
