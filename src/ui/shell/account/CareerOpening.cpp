/*
 * Runs one career opening at a time as a coroutine: spinner on, tables loaded, the caller's step
 * awaited, spinner off. The tables come first because the step may rely on them, and a failure in
 * either ends in GiveUp.
 */
#include "ui/shell/account/CareerOpening.h"

#include <memory>
#include <stdexcept>

#include "engine/Log.h"
#include "framework/client/PanelEvents.h"
#include "game/career/GameManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/ScreenIds.h"
#include "game/panels/NetworkDelayProperties.h"
#include "game/save/NetworkException.h"
#include "game/save/RecordManager.h"

using namespace engine;

namespace {

Task<> LoadTables(int version) {
    // Shared with the callback, so the flag stays valid for as long as either side needs it. If
    // loading ends without the callback, it is still false and the opening fails.
    const auto loaded = std::make_shared<bool>(false);
    const auto loading = GameManager::Instance().StartLoadSpecificRoutine(version, [loaded] { *loaded = true; });
    while (loading) co_await Yield();
    if (!*loaded) throw std::runtime_error("The tables of the career could not be loaded");
}

void GiveUp(LangID text) {
    // Guarded, so that an error during the logout does not keep the toast from showing.
    Log::Guard([] { GameManager::Instance().Logout(); });
    ErrorTips::Show(text);
}

Task<> Open(int version, CareerOpening::Step open, LangID failureText) {
    OpenPanel(ScreenIds::NetworkDelayUI, NetworkDelayProperties(false, false));
    try {
        co_await LoadTables(version);
        co_await open();
    } catch (const NetworkException&) {
        // Tells a file that cannot be read from one that is not there; failureText is not used
        // here.
        const bool hasFile = RecordManager::HasCareerFile(RecordManager::Instance().RecordId);
        GiveUp(hasFile ? LangID::CareerUnreadable : LangID::CareerMissing);
    } catch (const std::exception& error) {
        Log::Exception(error);
        GiveUp(failureText);
    }
    ClosePanel(ScreenIds::NetworkDelayUI);
}

}  // namespace

void CareerOpening::Start(int version, Step open, LangID failureText) {
    if (!_running || _running->IsDone()) _running = Open(version, std::move(open), failureText);
}
