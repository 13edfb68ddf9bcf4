/*
 * Plays clips by name on three channels: music, the counting sound and the other effects.
 * WhenStarted must run before an effect can be found, as it fills the clip map; music is looked up
 * at each request instead. Both switches are tested before playing, and their setters also store
 * them in the preferences.
 */
#include "ui/shell/AudioManager.h"

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/config/ResPath.h"

using namespace engine;

namespace {

enum Channel { Music, Effects, Counting };

constexpr const char* BgmKey = "BgmSet";
constexpr const char* SoundKey = "SoundSet";
constexpr int On = 1;
constexpr int Off = -1;

Channel ChannelOf(const std::string& sound) {
    return sound == SoundId::EXPERIENCE_NUMBER ? Counting : Effects;
}

}  // namespace

void AudioManager::WhenStarted() {
    // Any stored value but -1 counts as on, 0 included.
    BgmSet = Preferences::GetInt(BgmKey) != Off;
    SoundSet = Preferences::GetInt(SoundKey) != Off;
    InitSounds();
}

void AudioManager::InitSounds() {
    _soundDic = Audio::ClipsIn("Audio/Sound");
    if (_soundDic.empty()) Log::Failure("There are no sounds in Audio/Sound");
}

Ptr<const AudioClip> AudioManager::FindSound(const std::string& name) const {
    if (const auto found = _soundDic.find(name); found != _soundDic.end()) return &found->second;
    const std::string message = "不存在的音效名:" + name;
    // Before the manager has started, no sound is known and none is truly missing.
    _soundDic.empty() ? Log::Error(message) : Log::Failure(message);
    return nullptr;
}

void AudioManager::PlaySound(const std::string& name, bool loop) {
    if (!SoundSet) return;
    if (const auto clip = FindSound(name)) Audio::Output().Play(ChannelOf(name), *clip, loop);
}

void AudioManager::StopSound(const std::string& name) {
    if (FindSound(name)) Audio::Output().Stop(ChannelOf(name));
}

void AudioManager::PlayBgm(const std::string& name, const std::string& resourceName, bool loop) {
    // Asking again for the music that is playing lets it run on instead of starting over. Only
    // name is compared, not resourceName.
    if (!BgmSet || (Audio::Output().IsPlaying(Music) && _currentBgName == name)) return;
    _currentBgName = name;
    if (const auto clip = Audio::FindClip(ResPath::AUDIO_MUSIC + resourceName)) {
        Audio::Output().Play(Music, *clip, loop);
    } else {
        Log::Failure("There is no music " + resourceName);
        // Ends the earlier track, which would otherwise play on under the new name. With nothing
        // playing, the next request for this name tries the lookup again.
        StopBgm();
    }
}

void AudioManager::StartBgm() {
    PlayBgm(MusicId::MAIN_BGM, "MainBgm", true);
}

void AudioManager::StopBgm() {
    Audio::Output().Stop(Music);
}

void AudioManager::SetBgmSet(bool on) {
    // Set before StartBgm, because PlayBgm returns at once while the switch is off.
    BgmSet = on;
    on ? StartBgm() : StopBgm();
    Preferences::SetInt(BgmKey, on ? On : Off);
}

void AudioManager::SetSoundSet(bool on) {
    SoundSet = on;
    Preferences::SetInt(SoundKey, on ? On : Off);
}

void PlaySound(const std::string& name) {
    AudioManager::Instance().PlaySound(name);
}
