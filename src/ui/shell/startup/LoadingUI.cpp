#include "ui/shell/startup/LoadingUI.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "framework/client/Platform.h"
#include "framework/client/log/Logger.h"
#include "framework/core/time/TimeUtils.h"
#include "game/career/Account.h"
#include "game/career/GameManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/tables/LoadingBGConfig.h"
#include "game/panels/DamagedWalletNotice.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/game-layer/startup/SDKConfig.h"
#include "services/game-layer/startup/SDKManager.h"
#include "services/module-layer/account/AccountServiceManager.h"
#include "services/module-layer/analytics/AppEventManager.h"
#include "ui/shell/account/UserPrivacyProperties.h"
#include "ui/shell/account/UserSetProperties.h"
#include "ui/shell/startup/RecruitUI.h"
#include "ui/shell/startup/UpdatePrompts.h"

using namespace engine;

namespace {

constexpr int MostRecruitNotices = 3;
constexpr int TapsForCommandPanel = 21;
constexpr double LongestTapPause = 10;

int LocalHeight(const Rect& rect) {
    return Truncate(rect.LocalPosition().Y);
}

void PlaceAt(Rect& rect, float x, int y) {
    rect.SetLocalPosition({x, static_cast<float>(y)});
}

void ReportLogout() {
    namespace Modules = Narvo::Client::SDK;
    Narvo::SDK::AppEventManager::Instance().Logout();
    Modules::AppEventManager::Instance().OnLogout(Modules::AccountServiceManager::Instance().AccountId);
}

bool RecruitShownToday() {
    return RecordManager::Instance().GetLastLoginTime() >= Narvo::TimeUtils::TimeOfToday();
}

}  // namespace

void LoadingUI::WhenCreated() {
    Log::Warning("LoadingUI");
    Log::Error("定义了宏 OVERSEA_VERSION");
    Log::Error("定义了宏 NARVO_RELEASE");
    googleBtnY = LocalHeight(googleBtn->GetRect());
    appleBtnY = LocalHeight(appleBtn->GetRect());
    facebookBtnY = LocalHeight(facebookBtn->GetRect());
}

void LoadingUI::WhenStarted() {
    if (_unstallTipTargetPosY == 0) _unstallTipTargetPosY = LocalHeight(*unstallTargetPosObj);
}

Button& LoadingUI::GetPlayerBtn() {
    if (!_playerBtn) _playerBtn = *playerBtnSelector->GetUICompoment<Button>();
    return *_playerBtn;
}

void LoadingUI::AddListeners() {
    OnTap(&GetPlayerBtn(), {this, &LoadingUI::OnEnterGame}, NoSound);
    OnTap(googleBtn, {this, &LoadingUI::OnBtnGoogle});
    OnTap(facebookBtn, {this, &LoadingUI::OnBtnFacebook});
    OnTap(qqBtn, {this, &LoadingUI::OnBtnQQ});
    OnTap(wechatBtn, {this, &LoadingUI::OnBtnWechat});
    OnTap(ageBtn, &OnAge);
    OnTap(gmBtn, {this, &LoadingUI::OnShowGM}, NoSound);
    OnTap(settingBtn, &OnShowSetting);
    OnTap(recruitBtn, &OnShowRecruit);

    OnEvent("GameManagerInitOK", {this, &LoadingUI::OnGameManagerInitOk});
    OnEvent("GameManagerInitOkWithoutAccountId", {this, &LoadingUI::OnGameManagerInitOkWithoutAccountId});
    OnEvent("BindStateChanged", {this, &LoadingUI::UpdateButtonUI});
    OnEvent("__ShowGetVersionInfoFailedTip", &OnShowGetVersionInfoFailedTip);
    OnEvent("__ShowForceUpdateTip", &OnShowForceUpdateTip);
    OnEvent("__ShowAskUpdateTip", &OnShowAskUpdateTip);
}

void LoadingUI::OnPropertiesSet() {
    PlaceWidgets();
    CheckYouthAge();
    SetBg();
    Log::Info("Screen: 96 - {} x {}", CanvasSize.X, CanvasSize.Y);
    Log::Info("{} * {}", CanvasSize.X, CanvasSize.Y);

    if (std::exchange(_firstShow, false)) return BeginLoading();
    ReportLogout();
    LoadCompleted();
}

void LoadingUI::PlaceWidgets() {
    // Google and Facebook close the gap that the Apple button leaves.
    appleBtn->SetActive(false);
    const float x = googleBtn->GetRect().LocalPosition().X;
    PlaceAt(googleBtn->GetRect(), x, (appleBtnY + googleBtnY) / 2 + 10);
    PlaceAt(facebookBtn->GetRect(), x, (facebookBtnY + appleBtnY) / 2 - 10);

    const int screenHeight = Truncate(CanvasSize.Y) * 720 / Truncate(CanvasSize.X);
    unpelmarChannelObjects->GetObject().SetActive(true);
    PlaceAt(*unpelmarChannelObjects, unpelmarChannelObjects->LocalPosition().X, (screenHeight / 2 - 415) / 2 + 370);
    gmBtn->GetRect().SetLocalPosition(unpelmarChannelObjects->LocalPosition());
}

void LoadingUI::CheckYouthAge() {
    for (const auto& object : ChinaComponents) object->SetActive(!InternationalLogic::IsInternationalVersion());
}

void LoadingUI::SetBg() {
    const std::string country = Narvo::Platform::GetCountryCode();
    for (const auto& row : AllConfigs<LoadingBGConfig>()) {
        if (row.Country == country) bg->SetSprite("Sprites/Loading/" + row.BG);
    }
}

void LoadingUI::BeginLoading() {
    progress->SetFillAmount(0);
    progress->GetObject().Parent()->SetActive(true);
    ShowLoginButtons(false);
    ShowThirdLoginButtons(false);
    settingBtn->SetActive(false);
    recruitBtn->SetActive(false);

    _loadingAnimation = Tweens::Fill(*progress, 0.2f, 1);
    Narvo::SDK::SDKManager::Instance().Init(
        [self = Handle(this)] {
            if (self) self->OnSdkStarted();
        },
        &OnSdkFailed);
}

void LoadingUI::OnSdkStarted() {
    Log::Info("SDK init succ");
    Tweens::Fill(*progress, 0.5f, 0.5f);
    GameManager::Instance().StartLoad();
    _loadingAnimation.Kill();
    CheckYouthAge();
    _loadingAnimation = Tweens::Fill(*progress, 0.9f, 2);
}

void LoadingUI::OnSdkFailed() {
    using Dialog = SecondaryConfirmationProperties;
    Log::Error("SDK init failed");
    GameManager::NetwordErrorReason = "110";
    const std::string text = Lang::Get(LangID::RequireNetworkError) + " [" + GameManager::NetwordErrorReason + "]";
    const auto uploadLog = [] { Narvo::Logger::Instance().UploadLog(); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(text, uploadLog, Dialog::Type::NoCancel));
}

void LoadingUI::OnGameManagerInitOkWithoutAccountId() {
    FillBarThen([this] { AfterLoad(); });
}

void LoadingUI::OnGameManagerInitOk() {
    FillBarThen([this] {
        // The screen completes either way: after a failure, "Play" loads the account again.
        _accountLoaded = false;
        try {
            Account::Instance().Load();
            _accountLoaded = true;
        } catch (const std::exception& error) {
            Log::Failure(std::string("Catch Exception: ") + error.what());
        }
        AfterLoad();
    });
}

void LoadingUI::FillBarThen(std::function<void()> next) {
    std::exchange(_loadingAnimation, {}).Kill();
    Tweens::Fill(*progress, 1, 0.2f).OnComplete(std::move(next));
}

void LoadingUI::AfterLoad() {
    progress->GetObject().Parent()->SetActive(false);
    LoadCompleted();
    CheckRecruit();
    DamagedWalletNotice::ShowIfPosted();
}

void LoadingUI::LoadCompleted() {
    auto& game = GameManager::Instance();
    Tweens::MoveLocalY(*uninstallTip, static_cast<float>(_unstallTipTargetPosY), 0.3f);
    settingBtn->SetActive(true);
    recruitBtn->SetActive(SDKConfigRecruit::Instance().Available());
    game.AccountSilentLogin();
    AudioManager::Instance().StartBgm();
    UpdateButtonUI();
    game.isLoadCompleted = true;
    if (std::exchange(game.isShowRealNameUI, false)) OpenPanel(ScreenIds::RealnameVerifyUI);
}

Task<> LoadingUI::CheckRecruit() {
    if (!SDKConfigRecruit::Instance().Available()) co_return;
    // The count is kept in the settings, which nothing else loads before the sign-in.
    co_await GameManager::Instance().LoadRecordAsyncImpl(false);
    if (RecruitShownToday() || RecordManager::Instance().GetRecruitCount() >= MostRecruitNotices) co_return;
    OnShowRecruit();
    RecordManager::Instance().SaveRecruit();
}

void LoadingUI::OnShowGetVersionInfoFailedTip() {
    ErrorTips::RequireNetworkError();
}

void LoadingUI::OnShowForceUpdateTip() {
    const auto update = [] { Narvo::EventManager::Instance().Dispatch("__ForceUpdate"); };
    OpenPanel(ScreenIds::ForceUpdateUI, ForceUpdateProperties(update));
}

void LoadingUI::OnShowAskUpdateTip() {
    const auto answer = [](bool update) {
        return [update] { Narvo::EventManager::Instance().Dispatch("__AskUpdate", update); };
    };
    OpenPanel(ScreenIds::AskUpdateUI, AskUpdateProperties(answer(true), answer(false)));
}

void LoadingUI::OnShowSetting() {
    OpenPanel(ScreenIds::UserSetUI, UserSetProperties(false));
}

void LoadingUI::OnShowRecruit() {
    const auto& notice = SDKConfigRecruit::Instance();
    if (notice.Available()) OpenPanel(ScreenIds::RecruitUI, RecruitProperties(notice.DescText));
}

void LoadingUI::OnAge() {
    OpenPanel(ScreenIds::UserPrivacyDetailUI, UserPrivacyProperties(PrivacyType::Age));
}

void LoadingUI::OnShowGM() {
    const double now = Clock::Time();
    _debugBtnClickCnt = _debugBtnLastClickTime + LongestTapPause < now ? 1 : _debugBtnClickCnt + 1;
    _debugBtnLastClickTime = now;
    if (_debugBtnClickCnt >= TapsForCommandPanel) OpenPanel(ScreenIds::GMReviewUI);
}
