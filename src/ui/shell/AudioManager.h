#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/ui/audio/Audio.h"
#include "framework/core/Singleton.h"
#include "game/config/SoundId.h"

// Plays the music and the sound effects by name, and keeps the player's two switches for them.
class AudioManager : public ComponentSingleton<AudioManager> {
public:
    // Writing these changes nothing but the value in memory.
    bool BgmSet = true;
    bool SoundSet = true;

    // Cuts off the effect that is playing; only the counting sound has a channel of its own.
    void PlaySound(const std::string& name, bool loop = false);
    // Stops the named sound's channel, whatever that is playing.
    void StopSound(const std::string& name);

    void PlayBgm(const std::string& name, const std::string& resourceName, bool loop);
    void StartBgm();
    void StopBgm();

    void SetBgmSet(bool on);
    void SetSoundSet(bool on);

private:
    void WhenStarted() override;
    void InitSounds();
    engine::Ptr<const engine::AudioClip> FindSound(const std::string& name) const;

    std::optional<std::string> _currentBgName;
    std::map<std::string, engine::AudioClip> _soundDic;
};

// Short for AudioManager::Instance().PlaySound(name).
void PlaySound(const std::string& name);
