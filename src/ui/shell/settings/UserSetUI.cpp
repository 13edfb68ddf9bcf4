#include "ui/shell/settings/UserSetUI.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "framework/core/time/TimeUtils.h"
#include "game/career/GameManager.h"
#include "game/config/ErrorTips.h"
#include "game/config/Lang.h"
#include "game/panels/NetworkDelayProperties.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "services/game-layer/account/ThirdAccountManager.h"
#include "services/game-layer/account/ThirdLoginManager.h"
#include "ui/shell/settings/AccountLinking.h"

using namespace engine;
using namespace Narvo::SDK;
using Dialog = SecondaryConfirmationProperties;

namespace {

// After this long, a flow that hangs no longer keeps another from starting.
constexpr int BusySeconds = 60;

// A bound account keeps its button, so that it can be unbound.
bool IsOffered(ThirdLoginType type) {
    if (type == ThirdLoginType::Apple) return false;
    return ThirdLoginManager::Instance().IsSupportThirdLogin(type) || ThirdAccountManager::IsBinded(type);
}

void LogSignIn(const ThirdUserInfo& info) {
    Log::Info("OnThirdLoginSuccess");
    for (const auto& [key, value] : info) {
        const bool secret = Strings::Contains(Strings::ToLower(key), "token");
        Log::Info("OnThirdLoginSuccess {} -> {}", key, secret ? "" : value);
    }
}

}  // namespace

void UserSetUI::WhenCreated() {
    const auto heightOf = [](const AccountButton& button) {
        return Truncate(button.Btn->GetRect().AnchoredPosition().Y);
    };
    googleBtnY = heightOf(_google);
    appleBtnY = heightOf(_apple);
    facebookBtnY = heightOf(_facebook);
    LoginBtns->SetActive(false);
    OverseaLoginBtns->SetActive(true);
}

void UserSetUI::Update() {
    if (CurLoginType == ThirdLoginType::Apple) ThirdLoginManager::Instance().Update(CurLoginType);
}

void UserSetUI::AddListeners() {
    UserSetCnUI::AddListeners();
    for (const auto* button : AccountButtons()) {
        OnTap(
            button->Btn, [this, type = button->Type] { OnThirdBtnImpl(type); }, NoSound);
    }
    OnTap(LogoutBtn1, {this, &UserSetUI::OnBtnLogOut}, NoSound);
    OnTap(LogoutBtn2, {this, &UserSetUI::OnBtnLogOut}, NoSound);
}

void UserSetUI::OnPropertiesSet() {
    ArrangeAccountButtons();
    UserSetCnUI::OnPropertiesSet();
    UpdateThirdLoginButtons();
}

// The two neighbours of the Apple button close the gap that it leaves.
void UserSetUI::ArrangeAccountButtons() {
    const float x = _google.Btn->GetRect().AnchoredPosition().X;
    const auto place = [x](const AccountButton& button, int y) {
        button.Btn->GetRect().SetAnchoredPosition({x, static_cast<float>(y)});
    };
    place(_google, (appleBtnY + googleBtnY) / 2 + 10);
    place(_facebook, (facebookBtnY + appleBtnY) / 2 - 10);
}

void UserSetUI::UpdateThirdLoginButtons() {
    for (const auto* button : AccountButtons()) {
        const bool bound = ThirdAccountManager::IsBinded(button->Type);
        button->Btn->SetActive(IsOffered(button->Type));
        button->LoginText->SetActive(!bound);
        button->UserName->SetActive(bound);
        if (bound) button->UserName->SetText(ThirdAccountManager::GetUserName(button->Type).value_or(""));
    }
    accountSection->SetActive(IsOffered(_google.Type) || IsOffered(_facebook.Type));
    LogoutBtn1->SetActive(GetBindAppCount() > 0);
    LogoutBtn2->SetActive(GetBindAppCount() > 0);
}

int UserSetUI::GetBindAppCount() {
    return static_cast<int>(
        std::ranges::count_if(AccountButtons(), &ThirdAccountManager::IsBinded, &AccountButton::Type));
}

void UserSetUI::OnThirdBtnImpl(ThirdLoginType type) {
    if (CurLoginType != ThirdLoginType::None && Narvo::TimeUtils::Now() - LoginTimeInSec < BusySeconds) {
        return Log::Info("Busy, Try Later!");
    }
    CurLoginType = type;
    LoginTimeInSec = Narvo::TimeUtils::Now();
    if (ThirdAccountManager::IsBinded(type)) return ShowUnbindConfirm(type);

    OpenPanel(ScreenIds::NetworkDelayUI, NetworkDelayProperties(false, false));
    const auto succeeded = [self = Handle(this), type](const ThirdUserInfo& info) {
        if (self) self->EndFlowAfter(self->OnThirdLoginSuccessAsync(type, info));
    };
    const auto failed = [self = Handle(this)](int code, const std::string& /*message*/) {
        if (self) self->OnThirdLoginFail(code);
    };
    const bool started = Log::Guard([&] { ThirdLoginManager::Instance().Login(type, succeeded, failed); });
    if (!started) OnThirdLoginFail(ThirdLoginErrCode::SDKNotInit);
}

Task<> UserSetUI::OnThirdLoginSuccessAsync(ThirdLoginType type, ThirdUserInfo info) {
    LogSignIn(info);
    if (!co_await AccountLinking::Bind(type, info)) co_return;
    UpdateThirdLoginButtons();
    Narvo::EventManager::Instance().Dispatch("BindStateChanged");
}

void UserSetUI::OnThirdLoginFail(int code) {
    if (code != ThirdLoginErrCode::UserCanceled) {
        ErrorTips::Show(Lang::Get(LangID::ErrorNetWork) + "{" + std::to_string(code) + "}");
    }
    EndFlow();
}

void UserSetUI::ShowUnbindConfirm(ThirdLoginType type) {
    const LangID question = GetBindAppCount() <= 1 ? LangID::UnbindLastTip : LangID::UnbindTip;
    const std::string text = Lang::Get(question, {{"ThirdApp", ToString(type)}});
    const auto confirm = [self = Handle(this), type] { self->EndFlowAfter(self->UnbindImplAsync(type)); };
    const auto cancel = [self = Handle(this)] { self->CurLoginType = ThirdLoginType::None; };
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::ConfirmTitle, text, confirm, cancel, Dialog::Type::Normal));
}

Task<> UserSetUI::UnbindImplAsync(ThirdLoginType type) {
    if (!AccountLinking::CanUnbind(type)) co_return;
    OpenPanel(ScreenIds::NetworkDelayUI, NetworkDelayProperties(false, true));
    if (!co_await AccountLinking::Unbind(type)) co_return;
    UpdateThirdLoginButtons();
    if (GetBindAppCount() == 0) UnbindAllImpl();
}

Task<> UserSetUI::EndFlowAfter(Task<> flow) {
    try {
        co_await flow;
    } catch (const std::exception& error) {
        Log::Failure(std::string("Catch Exception: ") + error.what());
        ErrorTips::Show(LangID::ErrorSystemError);
        UpdateThirdLoginButtons();
    }
    EndFlow();
}

void UserSetUI::EndFlow() {
    CurLoginType = ThirdLoginType::None;
    ClosePanel(ScreenIds::NetworkDelayUI);
}

void UserSetUI::OnBtnLogOut() {
    const auto confirm = [self = Handle(this)] { self->UnbindAllImpl(); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(LangID::LogoutTip, confirm, Dialog::Type::Normal));
}

void UserSetUI::UnbindAllImpl() {
    OnClose();
    if (Properties->inGame) GameManager::Instance().Logout();
    // The career is closed by now, so the start screen must come even when a file can't be deleted.
    if (!Log::Guard(&GameManager::WipeAccount)) ErrorTips::Show(LangID::ErrorSystemError);
    Narvo::EventManager::Instance().Dispatch("BindStateChanged");
    OpenPanel(ScreenIds::LoadingUI);
}
