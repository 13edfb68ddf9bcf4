/*
 * Plays the build's clips through the mixer on SDL's dummy audio driver, then checks that a driver
 * SDL does not know leaves a playable but silent game. SDL takes the driver's name from the
 * environment, so it is set before the Speakers are made.
 */
#include "engine/desktop/Speakers.h"

#include <cstdlib>

#include "engine/ui/audio/Audio.h"
#include "support/EngineTest.h"

using namespace engine;

using SpeakersTest = EngineTest;

TEST_F(SpeakersTest, TheMixerCanPlayEveryClipThatTheBuildMakes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Speakers speakers;
    auto clips = Audio::ClipsIn("Audio/Sound");
    EXPECT_EQ(clips.size(), 52u);
    // Joins the map after the count, so the 52 are the sound folder's alone.
    clips["music"] = Audio::FindClip("Audio/Music/MainBgm").value();
    for (const auto& [name, clip] : clips) {
        Audio::Output().Play(2, clip, true);
        EXPECT_TRUE(Audio::Output().IsPlaying(2)) << name;
    }
    Audio::Output().Stop(2);
    EXPECT_FALSE(Audio::Output().IsPlaying(2));
}

TEST_F(SpeakersTest, WithoutADeviceTheGamePlaysOnInSilence) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const Speakers speakers;
    Audio::Output().Play(0, Audio::FindClip("Audio/Music/MainBgm").value(), true);
    EXPECT_EQ(Logged("Playing without sound"), 1);
}
