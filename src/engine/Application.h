#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Facts about the running program, and what it may ask of its host.
class Application {
public:
    struct Facts {
        std::string ProductName = "Dugout";
        std::string Identifier = "com.selvaro.baseball.and.ww";
        std::string Version = "1.0.0";
        std::string Platform = "Linux";
    };
    static Facts& Info();

    // How the game asks to be run.
    struct Options {
        int TargetFrameRate = 60;
        bool RunInBackground = false;
        bool PreferBackgroundLoading = false;
        bool KeepScreenAwake = false;
    };
    static Options& Settings();

    // $XDG_DATA_HOME/dugout
    static std::filesystem::path DefaultDataFolder();
    // Makes the folder if need be and locks it for this process. Throws, touching nothing, when another copy has it.
    static void OpenDataFolder(const std::filesystem::path& folder);
    static void CloseDataFolder();
    static bool HasDataFolder();
    // Throws when none is open.
    static const std::filesystem::path& DataFolder();

    // Made once for each data folder; says nothing about the machine.
    static std::string DeviceId();

    static bool HasFocus();
    static void SetFocus(bool focused);

    // Asks the loop to end after this frame. Safe in a signal handler.
    static void Quit();
    static bool IsQuitRequested();

    // Hands an http, https or mailto address to the desktop. Returns false for any other, or without a desktop.
    static bool OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
};

}  // namespace engine
