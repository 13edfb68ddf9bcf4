#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "services/game-layer/account/ThirdLoginType.h"
#include "ui/shell/GamePanel.h"
#include "ui/widgets/localization/GlobalizationUISelector.h"

// The start screen. Its first showing starts the services and loads the tables behind a progress bar; after that it
// signs the player in and leads to player creation or to the saved careers.
class LoadingUI : public GamePanel<> {
public:
    // The outside account that is being signed in; None when idle, and for the local account.
    Narvo::SDK::ThirdLoginType CurLoginType = Narvo::SDK::ThirdLoginType::None;
    std::int64_t LoginTimeInSec = 0;

    engine::Button& GetPlayerBtn();
    void OnEnterGame();
    // False when the slot summaries cannot be read.
    engine::Task<bool> InitPlayerData();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    // Layout and loading, in LoadingUI.cpp.
    void PlaceWidgets();
    void CheckYouthAge();
    void SetBg();
    void BeginLoading();
    void OnSdkStarted();
    static void OnSdkFailed();
    void OnGameManagerInitOk();
    void OnGameManagerInitOkWithoutAccountId();
    void FillBarThen(std::function<void()> next);
    void AfterLoad();
    void LoadCompleted();
    static engine::Task<> CheckRecruit();

    static void OnShowGetVersionInfoFailedTip();
    static void OnShowForceUpdateTip();
    static void OnShowAskUpdateTip();
    static void OnShowSetting();
    static void OnShowRecruit();
    static void OnAge();
    void OnShowGM();

    // Signing in and entering, in LoadingUISignIn.cpp.
    void UpdateButtonUI();
    void ShowLoginButtons(bool show);
    void ShowThirdLoginButtons(bool show);
    void OnBtnGoogle() { ThirdLoginImpl(Narvo::SDK::ThirdLoginType::Google); }
    void OnBtnFacebook() { ThirdLoginImpl(Narvo::SDK::ThirdLoginType::FaceBook); }
    void OnBtnQQ() { ThirdLoginImpl(Narvo::SDK::ThirdLoginType::QQ); }
    void OnBtnWechat() { ThirdLoginImpl(Narvo::SDK::ThirdLoginType::Wechat); }
    // None stands for the local account.
    engine::Task<> ThirdLoginImpl(Narvo::SDK::ThirdLoginType type);
    engine::Task<bool> LoadAccount();
    engine::Routine EnterPlayerGameLater();
    engine::Task<> CreatePlayerAsync(bool showSpinner);

    engine::Bound<engine::Button> googleBtn{this, "googleBtn"};
    engine::Bound<engine::Button> facebookBtn{this, "facebookBtn"};
    engine::Bound<engine::Button> qqBtn{this, "qqBtn"};
    engine::Bound<engine::Button> wechatBtn{this, "wechatBtn"};
    engine::Bound<engine::Button> appleBtn{this, "appleBtn"};
    engine::Bound<Narvo::Globalization::GlobalizationUISelector> playerBtnSelector{this, "playerBtnSelector"};
    engine::Bound<engine::Image> hotImage{this, "hotImage"};
    engine::Bound<engine::Image> bg{this, "bg"};
    engine::Bound<engine::Image> progress{this, "progress"};
    engine::Bound<engine::Button> settingBtn{this, "settingBtn"};
    engine::Bound<engine::Button> recruitBtn{this, "recruitBtn"};
    engine::Bound<engine::Button> ageBtn{this, "ageBtn"};
    engine::Bound<engine::Button> gmBtn{this, "gmBtn"};
    engine::BoundList<engine::SceneObject> ChinaComponents{this, "ChinaComponents"};
    engine::Bound<engine::Rect> uninstallTip{this, "uninstallTip"};
    engine::Bound<engine::Rect> unstallTargetPosObj{this, "unstallTargetPosObj"};
    engine::Bound<engine::Rect> unpelmarChannelObjects{this, "unpelmarChannelObjects"};

    engine::Handle<engine::Button> _playerBtn;
    bool _firstShow = true;
    bool _signingIn = false;
    // The latest sign-in got as far as loading the account.
    bool _accountLoaded = false;
    int _unstallTipTargetPosY = 0;
    engine::Tween _loadingAnimation;
    int googleBtnY = 0;
    int appleBtnY = 0;
    int facebookBtnY = 0;
    int _debugBtnClickCnt = 0;
    double _debugBtnLastClickTime = 0;
};
