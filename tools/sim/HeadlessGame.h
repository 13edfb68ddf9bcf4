#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/panels/BattleResultUIManager.h"

class LocalServices;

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
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    // Quits as the application does, writing what waits to be saved.
    ~HeadlessGame();

    // Registers a career as player creation does: without a club, and before the tutorial.
    void RegisterCareer(const Rookie& rookie = {});
    // Gives what the tutorial would: the first club, and all of its steps as done.
    void FinishTutorial();
    void OpenCareer(int recordId);
    // Saves the career and logs out.
    void CloseCareer();

    // Taps "next" and closes each panel of the match-end chain after `onPanel` has seen it. Answers the panels shown.
    Panels Advance(std::function<void(const BattleResultUIItem&)> onPanel = {});

private:
    class Screens;

    void StartServices();
    void LoadTables();
    void LoadVersionedTables(int version);

    std::unique_ptr<LocalServices> _localServices;
    Screens* _screens = nullptr;
};
