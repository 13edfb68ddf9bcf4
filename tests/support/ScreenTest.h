#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/Components.h"
#include "engine/desktop/Renderer.h"
#include "engine/ui/Input.h"
#include "engine/ui/templates/Template.h"
#include "support/FrameworkTest.h"
#include "ui/shell/GamePanel.h"
#include "ui/shell/UIController.h"

// Notes what would have been heard. A clip plays until it is stopped or replaced.
class RecordedAudio : public engine::AudioOutput {
public:
    std::vector<std::string> Played;
    std::array<std::string, ChannelCount> Channels;

    void Play(int channel, const engine::AudioClip& clip, bool) override {
        Played.push_back(Channels.at(channel) = clip.stem());
    }
    void Stop(int channel) override { Channels.at(channel).clear(); }
    bool IsPlaying(int channel) const override { return !Channels.at(channel).empty(); }
};

// The panel host and the sound over a running framework, with no screen open.
class ScreenTest : public FrameworkTest {
protected:
    ScreenTest() {
        auto audio = std::make_unique<RecordedAudio>();
        Heard = audio;
        engine::Audio::SetOutput(std::move(audio));
        RegisterAllComponents();
        AudioManager::Instance();
        UIController::Instance().defaultUISettings.FirstScreen.clear();
        engine::FrameLoop::RunFrames(1);
    }

    // Bottom first.
    static std::vector<std::string> Panels() { return UIController::Instance().Frame()->IdsOnDisplay(); }

    // The path begins with a screen's id.
    template <class T = engine::SceneObject>
    static T& Find(std::string_view path) {
        const auto slash = path.find('/');
        auto& screen = UIController::Instance().Frame()->Find(std::string(path.substr(0, slash)))->GetObject();
        return slash == path.npos ? *engine::PartOf<T>(screen) : engine::FindChild<T>(screen, path.substr(slash + 1));
    }

    // Taps the middle of the object as a player would, whatever lies over it, and runs a frame.
    static void Tap(std::string_view path) {
        const engine::Vec2 point = engine::ScreenFromWorld.Apply(Find<engine::Rect>(path).WorldBounds().Center());
        engine::Input::PressPointer(point);
        engine::Input::ReleasePointer(point);
        engine::FrameLoop::RunFrames(1);
    }

    engine::Renderer Picture;
    engine::Ptr<RecordedAudio> Heard;
};
