#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/FrameLoop.h"
#include "framework/client/EventManager.h"
#include "game/career/GameManager.h"
#include "game/save/RecordManager.h"
#include "support/CareerTest.h"

// For tests of the game flow itself, which call it directly and look at the files and the panels that it leaves.
class SlotsTest : public HeadlessTest {
protected:
    SlotsTest() {
        Narvo::EventManager::Instance().Register(
            "UIOpenPanel", [opened = _opened](const Narvo::EventArgs& args) { ++(*opened)[args.Get<std::string>(0)]; });
    }

    static GameManager& Flow() { return GameManager::Instance(); }
    static RecordManager& Slots() { return RecordManager::Instance(); }

    // As after a sign-in.
    static void ReloadGlobalSaves() { engine::FrameLoop::Await(Flow().LoadRecordAsyncImpl(false)); }

    // "Player/Save1" is the first career.
    static std::filesystem::path PathOf(const std::string& saveFile) { return RecordLogic::MakeFileDir("", saveFile); }

    int Opened(const std::string& panelId) const { return (*_opened)[panelId]; }

private:
    std::shared_ptr<std::map<std::string, int>> _opened = std::make_shared<std::map<std::string, int>>();
};
