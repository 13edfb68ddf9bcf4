#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/DugoutApp.h"
#include "drive/Driver.h"

// One run of the whole application without a window, and a patient player in front of it: every step waits some
// seconds for what it needs, and throws, saying what there is to see, when that does not come.
class Playthrough : public Driver {
public:
    // Starts the game on the open data folder, and waits until the start screen takes taps.
    // With `draws`, every frame is drawn as the window would; pictures are taken at `size`.
    explicit Playthrough(bool draws = false, engine::PixelSize size = {});

    // Goes into the latest career, or a new one with its club and the tutorial done, past the screens that lead there.
    // No panel is open afterwards.
    void EnterCareer();
    void OpenHub();

    // Taps the button of that path, or with a path that ends so.
    void TapPath(const std::string& path);
    // Taps the topmost button that shows this text, in whatever letter case.
    void TapLabel(const std::string& label);
    // Taps through the panels that follow an advance, until the hub, the tutorial or the panel `stop` is in front.
    void FinishChain(const std::string& stop = {});

    static bool ShowsPanel(std::string_view id);
    // Whether a text that can be seen contains this one.
    static bool ShowsText(std::string_view piece);
    void Await(const std::function<bool()>& condition, const std::string& what);
    // Throws when a failure has been logged since the last check, or a text stays clipped.
    void Check();

    // When set, the panel in front is pictured there before each tap.
    std::filesystem::path ShotFolder;
    // Off in tests that provoke failures and count them themselves.
    bool ChecksFailures = true;

    // The panels, texts and buttons, for a person to read.
    static std::string Describe();

private:
    bool RunUntil(const std::function<bool()>& condition, double seconds);
    void BeforeTap();

    DugoutApp _game;
    int _failuresSeen = 0;
};
