/*
 * Checks which sound holds which channel of the audio manager, and that its switches are stored.
 * Heard records the channels as they stand and the sounds as they were started. Music comes first,
 * ordinary effects share the second channel, and the counting sound has the third.
 */
#include "ui/shell/AudioManager.h"

#include <gmock/gmock.h>

#include "engine/Preferences.h"
#include "support/ScreenTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using AudioManagerTest = ScreenTest;

TEST_F(AudioManagerTest, EffectsShareAChannelButCountingAndMusicPlayOn) {
    AudioManager& audio = AudioManager::Instance();
    audio.StartBgm();
    audio.StartBgm();
    audio.PlaySound(SoundId::EXPERIENCE_NUMBER);
    audio.PlaySound(SoundId::MVP);
    audio.PlaySound(SoundId::TAKE_AWARD);
    EXPECT_THAT(Heard->Channels, ElementsAre("MainBgm", "TakeAward", "experience_number"));
    // Four starts for five calls: the second StartBgm does not begin the music again.
    EXPECT_EQ(Heard->Played.size(), 4u);
    // Stopping names a different effect from the one playing, yet silences it, because both use
    // the shared channel.
    audio.StopSound(SoundId::SPEAK);
    EXPECT_THAT(Heard->Channels, ElementsAre("MainBgm", "", "experience_number"));

    audio.PlaySound("kazoo");
    EXPECT_EQ(Logged("不存在的音效名:kazoo"), 1);
    EXPECT_EQ(TakeFailures(), 1);
}

TEST_F(AudioManagerTest, TheSwitchesActAtOnceAndOutliveTheManager) {
    AudioManager::Instance().SetBgmSet(true);
    EXPECT_EQ(Heard->Channels[0], "MainBgm");
    AudioManager::Instance().SetBgmSet(false);
    AudioManager::Instance().SetSoundSet(false);
    // Off is stored as -1, not as 0.
    EXPECT_EQ(Preferences::GetInt("BgmSet"), -1);

    // The manager is destroyed and a frame is run so that Instance has to make a new one, which
    // can know the switches only from the preferences.
    AudioManager::Instance().GetObject().Destroy();
    FrameLoop::RunFrames(1);
    AudioManager& restarted = AudioManager::Instance();
    FrameLoop::RunFrames(1);
    restarted.StartBgm();
    restarted.PlaySound(SoundId::MVP);
    restarted.PlaySound("kazoo");
    EXPECT_THAT(Heard->Channels, ElementsAre("", "", ""));
}

}  // namespace
