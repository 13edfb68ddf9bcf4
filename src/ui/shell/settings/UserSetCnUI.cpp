#include "ui/shell/settings/UserSetCnUI.h"

#include "engine/Application.h"
#include "engine/Strings.h"
#include "framework/client/log/Logger.h"
#include "framework/client/settings/Environment.h"
#include "framework/client/settings/Settings.h"
#include "game/career/GameManager.h"
#include "game/career/logic/GlobalizationResource.h"
#include "game/config/LangID.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/RecordManager.h"

using namespace engine;

namespace {

void ShowSwitch(Toggle& onSide, Toggle& offSide, bool on) {
    onSide.TargetImage()->SetEnabled(on);
    offSide.TargetImage()->SetEnabled(!on);
}

// The local services would only drop it.
bool SomebodyReceivesTheLog() {
    const auto& settings = Narvo::Settings::Current();
    return !settings.UsesLocalServices && !settings.LogUploadHost.empty();
}

}  // namespace

void UserSetCnUI::AddListeners() {
    OnTap(closeBtn, {this, &UserSetCnUI::OnClose}, NoSound);
    OnToggle(bgmOpenBtn, [this] { SwitchBgm(true); });
    OnToggle(bgmCloseBtn, [this] { SwitchBgm(false); });
    OnToggle(soundOpenBtn, [this] { SwitchSound(true); });
    OnToggle(soundCloseBtn, [this] { SwitchSound(false); });
    OnTap(returnBtn1, {this, &UserSetCnUI::OnReturn});
    OnTap(languageBtn1, {this, &UserSetCnUI::OnOpenLanguage});
    OnTap(languageBtn2, {this, &UserSetCnUI::OnOpenLanguage});
    OnTap(logBtn1, &OnLog, NoSound);
    OnTap(logBtn2, &OnLog, NoSound);
}

void UserSetCnUI::OnPropertiesSet() {
    pelmarChannelObjects->SetActive(GameManager::IsOrvalline());
    unpelmarChannelObjects->SetActive(!GameManager::IsOrvalline());
    PlaySound(SoundId::PANEL_POPUP);
    BtnsInGame->SetActive(Properties->inGame);
    BtnsInLobby->SetActive(!Properties->inGame);
    UpdateBgmSet();
    UpdateSoundSet();
    ShowDetails();

    DefaultReturnText->SetActive(true);
    languageBtn1->SetActive(false);
    languageBtn2->SetActive(false);
    logBtn1->SetActive(SomebodyReceivesTheLog());
    logBtn2->SetActive(SomebodyReceivesTheLog());
}

void UserSetCnUI::ShowDetails() {
    ServerNumText->SetText(GlobalizationResource::GetServerString());

    const std::string versionCode =
        Strings::ReplaceAll(Application::Info().Version, ".", "") + Narvo::Environment::GetValue("minor_version", "");
    VersionCodeText->SetText(versionCode);
    ResVersionCodeText->SetText(versionCode);

    const std::string accountId = RecordManager::Instance().GetAccountId().value_or("");
    AccountIdText->SetText(accountId.empty() ? RecordManager::GetTmpAccountId() : accountId);
}

void UserSetCnUI::SwitchBgm(bool on) {
    AudioManager::Instance().SetBgmSet(on);
    UpdateBgmSet();
}

void UserSetCnUI::SwitchSound(bool on) {
    AudioManager::Instance().SetSoundSet(on);
    UpdateSoundSet();
}

void UserSetCnUI::UpdateBgmSet() {
    ShowSwitch(*bgmOpenBtn, *bgmCloseBtn, AudioManager::Instance().BgmSet);
}

void UserSetCnUI::UpdateSoundSet() {
    ShowSwitch(*soundOpenBtn, *soundCloseBtn, AudioManager::Instance().SoundSet);
}

void UserSetCnUI::OnClose() {
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    Close();
}

void UserSetCnUI::OnReturn() {
    using Dialog = SecondaryConfirmationProperties;
    OnClose();
    OpenPanel(ScreenIds::SecondaryConfirmationUI,
              Dialog(LangID::ReturnToSavesQuestion, &ReturnCb, Dialog::Type::Normal));
}

void UserSetCnUI::ReturnCb() {
    GameManager::Instance().Logout();
    OpenPanel(ScreenIds::SaveUI);
}

void UserSetCnUI::OnOpenLanguage() {
    OnClose();
    OpenPanel(ScreenIds::LanguageUI);
}

void UserSetCnUI::OnLog() {
    Narvo::Logger::Instance().UploadLog(false);
}
