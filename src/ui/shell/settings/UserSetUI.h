#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Task.h"
#include "services/game-layer/account/ThirdLoginType.h"
#include "ui/shell/settings/UserSetCnUI.h"

// The settings together with the outside accounts: binding and unbinding them, and the logout that wipes the saves.
class UserSetUI : public UserSetCnUI {
private:
    using ThirdLoginType = Narvo::SDK::ThirdLoginType;

    // The button of one kind of account, with its caption while unbound and its user's name while bound.
    struct AccountButton {
        AccountButton(Widget* owner, ThirdLoginType type, const char* button, const char* login, const char* user)
            : Type(type), Btn(owner, button), LoginText(owner, login), UserName(owner, user) {}

        ThirdLoginType Type;
        engine::Bound<engine::Button> Btn;
        engine::Bound<engine::Text> LoginText;
        engine::Bound<engine::Text> UserName;
    };

    void WhenCreated() override;
    void Update() override;
    void AddListeners() override;
    void OnPropertiesSet() override;

    std::array<AccountButton*, 5> AccountButtons() { return {&_google, &_apple, &_facebook, &_qq, &_wechat}; }
    void ArrangeAccountButtons();
    void UpdateThirdLoginButtons();
    int GetBindAppCount();

    void OnThirdBtnImpl(ThirdLoginType type);
    engine::Task<> OnThirdLoginSuccessAsync(ThirdLoginType type, Narvo::SDK::ThirdUserInfo info);
    void OnThirdLoginFail(int code);
    void ShowUnbindConfirm(ThirdLoginType type);
    engine::Task<> UnbindImplAsync(ThirdLoginType type);
    engine::Task<> EndFlowAfter(engine::Task<> flow);
    void EndFlow();

    void OnBtnLogOut();
    void UnbindAllImpl();

    engine::Bound<engine::SceneObject> accountSection{this, "accountSection"};
    engine::Bound<engine::SceneObject> LoginBtns{this, "LoginBtns"};
    engine::Bound<engine::SceneObject> OverseaLoginBtns{this, "OverseaLoginBtns"};
    AccountButton _google{this, ThirdLoginType::Google, "GoogleBtn", "GoogleLoginText", "GoogleUserName"};
    AccountButton _apple{this, ThirdLoginType::Apple, "AppleBtn", "AppleLoginText", "AppleUserName"};
    AccountButton _facebook{this, ThirdLoginType::FaceBook, "FacebookBtn", "FacebookLoginText", "FacebookUserName"};
    AccountButton _qq{this, ThirdLoginType::QQ, "QQBtn", "QQLoginText", "QQUserName"};
    AccountButton _wechat{this, ThirdLoginType::Wechat, "WechatBtn", "WechatLoginText", "WechatUserName"};
    engine::Bound<engine::Button> LogoutBtn1{this, "LogoutBtn1"};
    engine::Bound<engine::Button> LogoutBtn2{this, "LogoutBtn2"};

    // The flow under way, and when it began.
    ThirdLoginType CurLoginType = ThirdLoginType::None;
    std::int64_t LoginTimeInSec = 0;
    // As the template placed them.
    int googleBtnY = 0;
    int appleBtnY = 0;
    int facebookBtnY = 0;
};
