/*
 * Starts the game's services, tables and account without real screens, and plays a career by
 * advancing it. The constructor puts a Screens object in as the screen host before any table is
 * loaded; that object records each panel and at once asks for the next. Advance resets this
 * record, runs frames until the chain reports its end, and hands the record back. Work that ends
 * in a callback is turned into a task by a CompletionSource, so that FrameLoop::Await can run
 * frames until it is done.
 */
#include "sim/HeadlessGame.h"

#include <stdexcept>
#include <utility>

#include "engine/FrameLoop.h"
#include "engine/Http.h"
#include "framework/client/EventManager.h"
#include "framework/client/Framework.h"
#include "framework/client/modules/Engine.h"
#include "game/career/Account.h"
#include "game/career/GameManager.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/config/GameConst.h"
#include "game/panels/ScreenHost.h"
#include "game/save/RecordManager.h"
#include "game/save/TutorialManager.h"
#include "services/ServiceSetup.h"
#include "services/game-layer/startup/SDKManager.h"
#include "services/module-layer/account/AccountServiceManager.h"

using engine::CompletionSource;
using engine::FrameLoop;

// Stands where the panels of the match-end chain would be, and closes each at once.
class HeadlessGame::Screens : public ScreenHost {
public:
    Panels Shown;
    std::function<void(const BattleResultUIItem&)> OnPanel;
    bool ChainEnded = false;

    void OpenPanel(const std::string& panelId, engine::ScreenPropertiesPtr properties) override {
        Shown.push_back({"UIOpenPanel", panelId, std::move(properties)});
        // The observer sees the panel before the dispatch moves the chain on. A handler of that
        // event can open the next panel and so enter this method again, which may move the entries
        // of Shown.
        if (OnPanel) OnPanel(Shown.back());
        Narvo::EventManager::Instance().Dispatch("ShowNextBattleEndUI");
    }
};

HeadlessGame::HeadlessGame() {
    StartServices();

    auto screens = std::make_unique<Screens>();
    // The host takes ownership below; this plain pointer is kept to reach the record and is good
    // only while that host stays installed.
    _screens = screens.get();
    ScreenHost::Install(std::move(screens));
    // The handler holds `this`, so the game object must stay in place for as long as events are
    // dispatched.
    Narvo::EventManager::Instance().Register("EntermainUI", [this] { _screens->ChainEnded = true; });

    LoadTables();
    LoadAccount();
}

void HeadlessGame::LoadAccount() {
    // The sign-in names the wallet, so the same one must be used with and without the screens.
    FrameLoop::Await(Narvo::Client::SDK::AccountServiceManager::Instance().Login("Local"));
    FrameLoop::Await(GameManager::Instance().LoadRecordAsyncImpl(false));
    Account::Instance().Load();
    FrameLoop::Await(RecordManager::Instance().InitMiniRecords());
}

void HeadlessGame::StartServices() {
    using namespace Narvo;
    engine::Http::SetFramesWait(true);
    GameServices::Install();
    FrameLoop::Await(Client::Engine::Initialize(false));
    Framework::CreateModules();
    FrameLoop::Await(ServiceSetup::StartModules());

    const CompletionSource<bool> started;
    // Both outcomes complete the same task, so the wait ends on failure as well, and the value
    // tells which it was.
    SDK::SDKManager::Instance().Init([started] { started.SetResult(true); }, [started] { started.SetResult(false); });
    if (!FrameLoop::Await(started.GetTask())) throw std::runtime_error("The services did not start");
}

void HeadlessGame::LoadTables() {
    const CompletionSource<> loaded;
    // Registered before the load starts, so that the event is not missed even if it comes during
    // StartLoad.
    Narvo::EventManager::Instance().Register("GameManagerInitOkWithoutAccountId", [loaded] { loaded.SetResult(); });
    GameManager::Instance().StartLoad();
    FrameLoop::Await(loaded.GetTask());
}

void HeadlessGame::LoadVersionedTables(int version) {
    const CompletionSource<> loaded;
    GameManager::Instance().StartLoadSpecificRoutine(version, [loaded] { loaded.SetResult(); });
    FrameLoop::Await(loaded.GetTask());
}

void HeadlessGame::RegisterCareer(const Rookie& rookie) {
    // A new career takes the newest tables named by the constant, whereas OpenCareer takes the
    // version stored with its record. Either way the tables are in place before the career is
    // built on them.
    LoadVersionedTables(GameConst::NEW_CONFIG_VER);
    GameManager::Instance().NewWorld();
    GameManager::Instance().Regist(rookie.Name, rookie.Portrait, rookie.Position, rookie.Country);
}

void HeadlessGame::FinishTutorial() {
    using enum TutorialEnums::TutorialId;
    auto& tutorial = TutorialManager::Instance();
    // The last step serves as the mark for the whole tutorial, so a second call changes nothing.
    if (tutorial.IsTutored(TutorialEnd)) return;

    const auto clubs = User::Instance().ClubManager;
    // Only a career with no last club is given one; a career that already had a club keeps its
    // state.
    if (clubs->LastClubId == 0) clubs->FirstGiveClub();
    for (const auto step :
         {GameStart, ClubEnter, NextBtn, TrainMessage, BattleStart, BattleEnd, TutorialEnd, Train, RoutineTrain}) {
        tutorial.Save(step);
    }
}

void HeadlessGame::OpenCareer(int recordId) {
    LoadVersionedTables(RecordManager::Instance().GetRecordVersion(recordId));
    FrameLoop::Await(GameManager::Instance().Login(recordId));
}

void HeadlessGame::CloseCareer() {
    // Saving comes first, while the career is still logged in.
    RecordManager::Instance().SaveRecord();
    GameManager::Instance().Logout();
}

HeadlessGame::Panels HeadlessGame::Advance(std::function<void(const BattleResultUIItem&)> onPanel) {
    // Everything from the last advance is cleared before time moves: a ChainEnded left at true
    // would end the wait below at once.
    _screens->Shown.clear();
    _screens->OnPanel = std::move(onPanel);
    _screens->ChainEnded = false;

    FrameLoop::Await(TimeManager::Instance().Next());
    // An advance that was refused starts no chain, so waiting for its end would be in vain.
    if (!TimeManager::Instance().IsBusy()) {
        FrameLoop::RunFrame();  // refused: only its events are left to deliver
    } else if (!FrameLoop::RunUntil([this] { return _screens->ChainEnded; })) {
        throw std::runtime_error("The match-end panels did not come to an end");
    }
    // The caller's function may refer to its local variables, so it must not be called for panels
    // that open after this returns.
    _screens->OnPanel = nullptr;
    return std::exchange(_screens->Shown, {});
}
