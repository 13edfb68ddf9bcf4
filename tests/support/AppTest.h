#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/Strings.h"
#include "engine/ui/drawing/DisplayList.h"
#include "framework/client/PanelEvents.h"
#include "play/Playthrough.h"
#include "play/Preparation.h"
#include "play/Script.h"
#include "support/EngineTest.h"
#include "ui/shell/UIController.h"

// The whole application without a window. A test begins with Start or EnterCareer, and fails when it ends with a
// clipped text or with failures that it has not taken.
class AppTest : public EngineTest {
protected:
    // Up to the start screen.
    void Start() { Game.emplace().ChecksFailures = false; }

    // Into a career with a club and the tutorial done, with no panel open. With goals, such as "advances 5, hp 10", the
    // sensible player has played it that far (tests/play/README.md).
    void EnterCareer(const std::string& goals = {}) {
        PrepareCareer(goals);
        Start();
        Game->EnterCareer();
    }

    // Opens the panel, with its properties if it takes any, and lets it settle.
    template <class... Properties>
    void Open(const std::string& id, Properties... properties) {
        OpenPanel(id, std::move(properties)...);
        Game->Wait(1);
        EXPECT_TRUE(Shows(id)) << id << " did not open";
    }

    template <class T>
    static T& Panel(const std::string& id) {
        return dynamic_cast<T&>(*UIController::Instance().Frame()->Find(id));
    }

    // The component at that path inside an open panel.
    template <class T>
    static T& Part(const std::string& panel, const std::string& path) {
        return engine::FindChild<T>(Panel<engine::Screen>(panel).GetObject(), path);
    }

    // Runs steps of a play script.
    void Play(const std::string& steps) { Script::Parse(steps).Run(*Game); }

    // Taps a button by the end of its path as soon as it can be reached, and lets half a second pass.
    void Tap(const std::string& path) {
        Game->TapPath(path);
        Game->Wait(0.5);
    }

    static bool Shows(const std::string& id) { return Playthrough::ShowsPanel(id); }
    static bool ShowsText(const std::string& piece) { return Playthrough::ShowsText(piece); }

    // The topmost visible text whose path ends so; empty when there is none.
    static std::string TextAt(const std::string& path) {
        std::string found;
        for (const auto& text : Sight::Take().Texts) {
            if (("/" + text.Path).ends_with("/" + path)) found = text.Content;
        }
        return found;
    }

    // The texts of what is listed to be drawn ahead: of the screens that one on show may open, and those readied.
    static std::vector<std::string> TextsDrawnAhead() {
        std::vector<std::string> texts;
        for (const engine::DrawItem& item : engine::DisplayList::CaptureAhead()) {
            if (const auto* caption = std::get_if<engine::figures::Caption>(&item.What))
                texts.push_back(caption->Block.Content);
        }
        return texts;
    }

    // Expects no clipped text now. When the environment names a folder in DUGOUT_SHOTS, also writes NAME.png there.
    void Look(const std::string& name) {
        Game->Check();
        if (const char* folder = std::getenv("DUGOUT_SHOTS"))
            Game->Shot(std::filesystem::path(folder) / (name + ".png"));
    }

    void TearDown() override {
        if (Game) Game->Check();
    }

    std::optional<Playthrough> Game;
};
