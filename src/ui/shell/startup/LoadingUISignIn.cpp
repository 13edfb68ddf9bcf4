// The start screen's second half: signing in, and entering the game.
#include <optional>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "framework/client/Platform.h"
#include "framework/core/text/StringUtils.h"
#include "framework/core/time/TimeUtils.h"
#include "game/career/Account.h"
#include "game/career/GameManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/LangID.h"
#include "game/panels/NetworkDelayProperties.h"
#include "game/save/NetworkException.h"
#include "game/save/PlayModel.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/account/ThirdAccountManager.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "ui/shell/account/CreateProperties.h"
#include "ui/shell/startup/LoadingUI.h"

using namespace engine;
using Accounts = Narvo::Client::SDK::AccountServiceManager;
using Analytics = Narvo::SDK::AppEventManager;
using Narvo::Core::StringUtils::ToText;
using Narvo::SDK::ThirdLoginType;

namespace {

// After this long, a sign-in that hangs no longer keeps another from starting.
constexpr int BusySeconds = 60;

// A way of signing in: its name in the log, and its account service if it has one.
struct SignInWay {
    const char* Name;
    // Null when no account service stands behind this way; SignIn then fails without a call, and
    // ShowThirdLoginButtons keeps a button for it hidden.
    const char* Service;
};

SignInWay WayOf(ThirdLoginType type) {
    switch (type) {
        case ThirdLoginType::FaceBook: return {"FaceBook", "Facebook"};
        case ThirdLoginType::Google: return {"Google", "Google"};
        case ThirdLoginType::Apple: return {"Apple", nullptr};
        case ThirdLoginType::Wechat: return {"Wechat", nullptr};
        case ThirdLoginType::QQ: return {"QQ", nullptr};
        case ThirdLoginType::None: break;
    }
    // None lands here, so the plain start button, which passes None, signs in through the local
    // service.
    return {"Local", "Local"};
}

// Turns a standard exception from the service into false, so that ThirdLoginImpl has one result to
// test and still reaches its cleanup.
Task<bool> SignIn(SignInWay way) {
    bool signedIn = false;
    try {
        if (way.Service) signedIn = co_await Accounts::Instance().Login(way.Service);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    Log::Info("[Login] {} {}", way.Name, ToText(signedIn));
    co_return signedIn;
}

void OpenSpinner() {
    OpenPanel(ScreenIds::NetworkDelayUI, NetworkDelayProperties(false, false));
}

}  // namespace

void LoadingUI::UpdateButtonUI() {
    ShowLoginButtons(true);
    ShowThirdLoginButtons(!Accounts::Instance().IsLogined());
}

void LoadingUI::ShowLoginButtons(bool show) {
    const auto& records = RecordManager::Instance();
    // The settings are loaded by the sign-in; until then only the files can tell.
    const bool hadPlayer = records.GetAccountId() ? records.HadPlayer() : RecordManager::IsMiniRecordsFileExist();
    GetPlayerBtn().SetActive(show);
    // The hot image marks the start button for newcomers, so it stays off once a former player is
    // known.
    hotImage->SetActive(show && !hadPlayer);
    if (show && !Preferences::HasKey("Stage_Pass"))
        Analytics::Instance().SetUserProperties({{"current_stage_pass", 0}});
}

void LoadingUI::ShowThirdLoginButtons(bool show) {
    const auto refresh = [show](Button& button, ThirdLoginType type) {
        const char* service = WayOf(type).Service;
        // A null service settles the matter before IsAvailable is asked. QQ and Wechat have none
        // in WayOf, so their buttons stay hidden even when show is true.
        button.SetActive(show && service && Accounts::Instance().IsAvailable(service));
        button.SetInteractable(!Narvo::SDK::ThirdAccountManager::IsBinded(type));
    };
    refresh(*googleBtn, ThirdLoginType::Google);
    refresh(*facebookBtn, ThirdLoginType::FaceBook);
    refresh(*qqBtn, ThirdLoginType::QQ);
    refresh(*wechatBtn, ThirdLoginType::Wechat);
}

void LoadingUI::OnEnterGame() {
    Log::Info("点击 球员模式 按钮");
    PlaySound(SoundId::START_BTN);
    // A failed load leaves _accountLoaded false, so the next tap goes through the whole local
    // sign-in again rather than entering with half-loaded data.
    if (_accountLoaded && Accounts::Instance().IsLogined() && RecordManager::Instance().GetAccountId()) {
        CreatePlayerAsync(true);
    } else {
        ThirdLoginImpl(ThirdLoginType::None);
    }
}

Task<> LoadingUI::ThirdLoginImpl(ThirdLoginType type) {
    // The flag alone would lock the screen for good if a sign-in hung. For one begun at second
    // 100, a tap at 159 is refused and a tap at 160 starts afresh.
    if (_signingIn && Narvo::TimeUtils::Now() - LoginTimeInSec < BusySeconds) {
        Log::Info("Busy, Try Later!");
        co_return;
    }
    OpenSpinner();
    // The flag and the time are set before the first co_await, so a tap that comes while the
    // service is still answering meets the busy check above.
    _signingIn = true;
    CurLoginType = type;
    LoginTimeInSec = Narvo::TimeUtils::Now();

    // The account is loaded only after a successful sign-in, and each failure shows its own tip.
    // All three branches run on to the cleanup below.
    if (!co_await SignIn(WayOf(type))) {
        ErrorTips::Show("Login Error");
    } else if (!co_await LoadAccount()) {
        ErrorTips::Show(LangID::SavesUnreadable);
    } else {
        // The routine waits a frame before it enters the game, which lets the lines below clear
        // the flag and close the spinner first.
        StartRoutine(EnterPlayerGameLater());
        UpdateButtonUI();
    }

    _signingIn = false;
    CurLoginType = ThirdLoginType::None;
    ClosePanel(ScreenIds::NetworkDelayUI);
}

Task<bool> LoadingUI::LoadAccount() {
    // Cleared before loading, so that a failed reload can't leave the true of an earlier one
    // behind. It is set again only after both loads have gone through.
    _accountLoaded = false;
    try {
        co_await GameManager::Instance().LoadRecordAsyncImpl(false);
        Log::Info("[Account] Load");
        Account::Instance().Load();
        _accountLoaded = true;
    } catch (const std::exception& error) {
        Log::Failure(std::string("Catch Exception: ") + error.what());
    }
    co_return _accountLoaded;
}

Routine LoadingUI::EnterPlayerGameLater() {
    co_await NextFrame{};
    CreatePlayerAsync(false);
}

// Ends in one of three ways: the creation panel when there is no last player, the save panel when
// the mini records are there or can be set up, or a tip with the start screen still open.
Task<> LoadingUI::CreatePlayerAsync(bool showSpinner) {
    const auto& records = RecordManager::Instance();
    Analytics::Instance().Login(records.GetAccountId().value_or(""), Analytics::LoginType::STAND_ALONE,
                                Narvo::Platform::GetDeviceId());
    PlayModel::Type = PlayModelType::Player;

    if (records.GetLastPlayerId() == 0) {
        Hide();
        OpenPanel(ScreenIds::CreateUI, CreateProperties());
        co_return;
    }
    if (!RecordManager::IsMiniRecordsFileExist()) {
        if (showSpinner) OpenSpinner();
        // The problem is kept rather than shown at once, so that the spinner is closed on every
        // outcome before a tip appears.
        std::optional<LangID> problem;
        try {
            if (!co_await InitPlayerData()) problem = LangID::ErrorNetWork;
        } catch (const std::exception& error) {
            Log::Exception(error);
            problem = LangID::SavesUnreadable;
        }
        if (showSpinner) ClosePanel(ScreenIds::NetworkDelayUI);
        // Returning here skips Hide, which leaves the start screen up for another try.
        if (problem) co_return ErrorTips::Show(*problem);
    }
    Hide();
    OpenPanel(ScreenIds::SaveUI);
}

// Only a network failure becomes false. Other exceptions pass through to CreatePlayerAsync, which
// reports them as unreadable saves instead of a network error.
Task<bool> LoadingUI::InitPlayerData() {
    try {
        co_await RecordManager::Instance().InitMiniRecords();
        co_return true;
    } catch (const NetworkException&) {
        co_return false;
    }
}
