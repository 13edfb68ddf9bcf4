#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/FrameLoop.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/clubs/ClubManager.h"
#include "game/config/GameConst.h"
#include "game/save/RecordManager.h"
#include "sim/HeadlessGame.h"
#include "sim/SeasonRun.h"
#include "support/EngineTest.h"

// The game started without screens, with its real tables and the local services, and no career yet.
class HeadlessTest : public EngineTest {
protected:
    HeadlessGame Game;

    // Closes the open career and enters it again from its file.
    void Reload() {
        const int recordId = RecordManager::Instance().RecordId;
        Game.CloseCareer();
        Game.OpenCareer(recordId);
    }

    std::filesystem::path CareerFile() const {
        return DataFolder() / "GameSave" / "Player" /
               ("Save" + std::to_string(RecordManager::Instance().RecordId) + ".json");
    }

    // The file as the disk holds it, once the save writer has written what was asked for.
    static std::optional<std::string> Stored(const std::filesystem::path& file) {
        RecordLogic::AwaitWrites();
        return engine::Files::Read(file);
    }

    // Runs frames for that long, each of which leaves the save writer time to write, as one of a real clock does.
    static void RunForAwaitingWrites(double seconds) {
        engine::FrameLoop::RunUntil(
            [] {
                RecordLogic::AwaitWrites();
                return false;
            },
            seconds);
    }

    // Writes the career now and gives the bytes of its file.
    std::string SavedBytes() const {
        RecordManager::Instance().SaveRecordImpl();
        return Stored(CareerFile()).value();
    }

    // Plays as the sensible player would. Throws when the career ends first.
    void PlayUntil(const std::function<bool()>& reached) {
        while (!reached()) PlayAdvance(Game);
    }

    // Signs the user for that club, through an offer of its own.
    static void SignWith(int clubId) {
        const auto clubs = User::Instance().ClubManager;
        clubs->AgreeContract(
            clubs->MakeClubContract(ContractType::UPGRADE, *ClubManager::Instance().GetClub(clubId))->Id);
    }

    static bool Shows(const HeadlessGame::Panels& panels, const std::string& screenId) {
        return std::ranges::any_of(panels, [&](const auto& panel) { return panel.ScreenId == screenId; });
    }
};

// A new career on its first day: at its first club, with the tutorial done.
class CareerTest : public HeadlessTest {
protected:
    CareerTest() {
        Game.RegisterCareer();
        Game.FinishTutorial();
        engine::FrameLoop::RunFrame();
    }
};
