#pragma once

#include "ui/shell/GamePanel.h"
#include "ui/shell/account/UserSetProperties.h"

// The settings: music and sound, what support would ask for, and the way back to the slot chooser.
class UserSetCnUI : public GamePanel<UserSetProperties> {
protected:
    void AddListeners() override;
    void OnPropertiesSet() override;

    void OnClose();

private:
    void ShowDetails();
    void SwitchBgm(bool on);
    void SwitchSound(bool on);
    void UpdateBgmSet();
    void UpdateSoundSet();
    void OnReturn();
    static void ReturnCb();
    void OnOpenLanguage();
    static void OnLog();

    engine::Bound<engine::Button> closeBtn{this, "closeBtn"};
    // Every tap changes a toggle's value, which means nothing: their images show the state.
    engine::Bound<engine::Toggle> bgmOpenBtn{this, "bgmOpenBtn"};
    engine::Bound<engine::Toggle> bgmCloseBtn{this, "bgmCloseBtn"};
    engine::Bound<engine::Toggle> soundOpenBtn{this, "soundOpenBtn"};
    engine::Bound<engine::Toggle> soundCloseBtn{this, "soundCloseBtn"};
    engine::Bound<engine::Text> VersionCodeText{this, "VersionCodeText"};
    engine::Bound<engine::Text> ResVersionCodeText{this, "ResVersionCodeText"};
    engine::Bound<engine::Text> ServerNumText{this, "ServerNumText"};
    engine::Bound<engine::Text> AccountIdText{this, "AccountIdText"};
    engine::Bound<engine::SceneObject> BtnsInGame{this, "BtnsInGame"};
    engine::Bound<engine::SceneObject> BtnsInLobby{this, "BtnsInLobby"};
    engine::Bound<engine::Button> returnBtn1{this, "returnBtn1"};
    engine::Bound<engine::Button> languageBtn1{this, "languageBtn1"};
    engine::Bound<engine::Button> languageBtn2{this, "languageBtn2"};
    engine::Bound<engine::Button> logBtn1{this, "logBtn1"};
    engine::Bound<engine::Button> logBtn2{this, "logBtn2"};
    // What only the publisher's edition shows, and what only the standard one does.
    engine::Bound<engine::SceneObject> pelmarChannelObjects{this, "pelmarChannelObjects"};
    engine::Bound<engine::SceneObject> unpelmarChannelObjects{this, "unpelmarChannelObjects"};
    engine::Bound<engine::Text> DefaultReturnText{this, "DefaultReturnText"};
};
