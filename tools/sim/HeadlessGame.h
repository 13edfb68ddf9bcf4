#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/services/GameServices.h"
#include "game/panels/BattleResultUIManager.h"

// Who a new career is about.
struct Rookie {
    std::string Name = "Casey Marsh";
    std::string Portrait = "1";
    int Position = 1;
    int Country = 2;
};

// The whole game but for its screens: framework, services, tables and saves, started in the application's order.
// It needs an open data folder and the virtual clock. A step that can't finish throws.
class HeadlessGame {
public:
    using Panels = std::vector<BattleResultUIItem>;

    HeadlessGame();

    // The static steps also work in the whole application.

    // Loads the settings, the account and the slots, as a sign-in does.
    static void LoadAccount();
    // Registers a career as player creation does: without a club, and before the tutorial.
    static void RegisterCareer(const Rookie& rookie = {});
    // Gives what the tutorial would: the first club, and all of its steps as done.
    static void FinishTutorial();
    static void OpenCareer(int recordId);
    // Saves the career and logs out.
    static void CloseCareer();

    // Taps "next" and closes each panel of the match-end chain after `onPanel` has seen it. Answers the panels shown.
    Panels Advance(std::function<void(const BattleResultUIItem&)> onPanel = {});

private:
    class Screens;

    void StartServices();
    void LoadTables();
    static void LoadVersionedTables(int version);

    GameServices _services;
    Screens* _screens = nullptr;
};
