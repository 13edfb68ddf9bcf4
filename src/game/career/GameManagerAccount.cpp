// GameManager's dealings with the account services: the games service, and accounts that are wiped or have expired.
#include "engine/Log.h"
#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "framework/client/settings/Settings.h"
#include "framework/client/tasks/MainThreadTaskService.h"
#include "framework/core/text/StringUtils.h"
#include "game/career/GameManager.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/account/AccountServiceManager.h"
#include "services/game-layer/account/ThirdAccountManager.h"
#include "services/game-layer/achievements/AchievementServiceManager.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"

using namespace engine;
using namespace Narvo::SDK;
using AccountType = AccountServiceManager::AccountServiceType;
using Dialog = SecondaryConfirmationProperties;
using Narvo::Core::StringUtils::ToText;

namespace {

void LogSignIn(bool succeeded) {
    Log::Info("login{} Result:  {}", ToString(AccountType::GooglePlay), ToText(succeeded));
}

// Shared by the manual and the silent sign-in, so both bring the service up to date in the same
// way.
void ReportAchievements() {
    AchievementManager::Instance().ReportAll();
    GameManager::Instance().AccountLeaderBoardReport();
}

void DeleteSavesAndDiamonds() {
    RecordManager::Instance().DeleteStorage();
    DiamondServiceManager::Instance().ResetLocalDiamond();
}

// Posts the same event as the end of the start-up table loading, so its listeners run again, now
// with the account wiped.
void StartOver() {
    GameManager::WipeAccount();
    Narvo::EventManager::Instance().Dispatch("GameManagerInitOkWithoutAccountId");
}

// Receives the answer to RemoteResetSession. A failed state or an empty session leaves the stored
// session as it was.
void StoreSession(int state, const std::string& session) {
    if (state != ThirdAccountManager::State::Succ || session.empty()) return;
    AccountServiceManager::Instance().SetSession(AccountType::Local, session);
}

// The lambda copies the question and both actions, because the caller may have returned by the
// time the main thread runs it. The text is looked up there too, just before the panel opens.
void AskOnMainThread(LangID question, Dialog::Action confirm, Dialog::Action cancel) {
    Narvo::MainThreadTaskService::Instance().Run([=] {
        OpenPanel(ScreenIds::SecondaryConfirmationUI,
                  Dialog(LangID::ConfirmTitle, Lang::Get(question), confirm, cancel, Dialog::Type::Normal));
    });
}

}  // namespace

void GameManager::AccountLogin(std::function<void()> callback) {
    AccountServiceManager::Instance().Login(AccountType::GooglePlayGame, [callback](bool succeeded) {
        LogSignIn(succeeded);
        if (!succeeded) return;
        // Remembered so that AccountSilentLogin may try later; without this flag it returns at
        // once.
        RecordManager::Instance().SetGooglePlayLogin();
        ReportAchievements();
        // Calling an empty std::function would throw, hence the test.
        if (callback) callback();
    });
}

// Runs only for a player who has signed in through AccountLogin before. A failure is logged and
// leaves the flag set, so the next call tries again.
void GameManager::AccountSilentLogin() {
    if (!RecordManager::Instance().GetGooglePlayLogin()) return;
    AccountServiceManager::Instance().SilentLogin(AccountType::GooglePlayGame, [](bool succeeded) {
        LogSignIn(succeeded);
        if (succeeded) ReportAchievements();
    });
}

void GameManager::AccountLeaderBoardReport() {
    AchievementServiceManager::Instance().ReportLeaderboardScore(
        Narvo::Settings::Current().LeaderboardId, AchievementManager::Instance().Point,
        [](bool succeeded) { Log::Info("Report Leader Board: {}", ToText(succeeded)); });
}

// Goes further than ResetSession(true), which deletes saves and diamonds but keeps the local
// account: here the achievements, the linked accounts and the local account go as well.
void GameManager::WipeAccount() {
    AchievementManager::Instance().Clear();
    ThirdAccountManager::UnbindAllAThirdAccount();
    DeleteSavesAndDiamonds();
    AccountServiceManager::Instance().DeleteAccount(AccountType::Local);
}

// Opens the panel directly instead of through AskOnMainThread, so it must be called on the main
// thread. The dialog has no cancel, which leaves StartOver as its one action.
void GameManager::UserAllUnbinded() {
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(LangID::AllUnboundTip, &StartOver, Dialog::Type::NoCancel));
}

// Confirming deletes the saves and renews the session. Canceling asks the second question, whose
// cancel leads back here, so the two dialogs alternate until one of them is confirmed.
void GameManager::UserSessionExpired1() {
    Log::Info("[GameManager UserSessionExpired1 ]");
    AskOnMainThread(
        LangID::SessionExpired1, [] { Instance().ResetSession(true); }, [] { Instance().UserSessionExpired2(); });
}

// The counterpart that keeps the saves: confirming renews the session alone.
void GameManager::UserSessionExpired2() {
    Log::Info("[GameManager UserSessionExpired2 ]");
    AskOnMainThread(
        LangID::SessionExpired2, [] { Instance().ResetSession(false); }, [] { Instance().UserSessionExpired1(); });
}

Task<> GameManager::ResetSession(bool deleteSaves) {
    if (deleteSaves) DeleteSavesAndDiamonds();
    // Read into a local before the wait, so the id lives in the coroutine while the request is
    // under way.
    const std::string accountId = AccountServiceManager::Instance().GetAccountId(AccountType::Local);
    co_await ThirdAccountManager::RemoteResetSession(accountId, &StoreSession);
    // Runs after the answer even when StoreSession ignored it. Passing true makes the load finish
    // by posting "GameManagerInitOK".
    co_await LoadRecordAsyncImpl(true);
}
