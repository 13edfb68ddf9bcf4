/*
 * Creates a finished, retired career in a free slot once the configured code has been typed. OnOk
 * checks the code and the slot and starts loading a set of tables; SaveRetiredCareer runs when
 * they are ready, builds the career in the shared game managers, saves it and logs out. Either way
 * the panel shows a tip and closes.
 */
#include "ui/shell/developer/GMReviewUI.h"

#include "framework/client/settings/Settings.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/User.h"
#include "game/career/player/UserModel.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/tables/ClubConfig.h"
#include "game/save/RecordManager.h"
#include "game/save/SaveSlots.h"
#include "game/save/records/UserMiniSaveData.h"

namespace {

bool HasFreeSlot() {
    // The order matters: the slots are asked only after the settings are known to be loaded.
    return RecordManager::Instance().AreSettingsLoaded() && SaveSlots::HasFree();
}

// Gives 0 when the current slot has no summary or its club isn't in the table.
int LeagueOfCurrentSlot() {
    const auto& records = RecordManager::Instance();
    const auto summary = records.GetPlayerMiniSaveData(records.RecordId);
    if (!summary) return 0;
    const auto club = FindConfig<ClubConfig>(summary->ClubId);
    return club ? club->league : 0;
}

// The managers and the season are set up before the player is registered. The retired flag and the
// date must be set before the save to be part of it, and the logout comes last because every step
// before it works on the open career.
void SaveRetiredCareer() {
    auto& game = GameManager::Instance();
    game.InitManager(LeagueOfCurrentSlot());
    LeagueManager::Instance().InitLeaguesSeason();

    User::Instance().RegistByGM(RecordManager::Instance().CreateNewChar(), "指令专用球员", "1", 1, 1);
    User::Instance().Model->IsRetire = true;
    // The day depends on the table version; at() throws for a version without an entry, so the
    // save below is then not reached.
    GameTime::SetTime(GameConst::RETIRE_DAY_TICK.at(game.Csv_Version));
    RecordManager::Instance().SaveRecordImpl();
    game.Logout();
}

}  // namespace

void GMReviewUI::AddListeners() {
    CloseOnTap(CloseBtn, NoSound);
    OnTap(okBtn, {this, &GMReviewUI::OnOk}, NoSound);
}

void GMReviewUI::OnPropertiesSet() {
    // Undoes the disabling in OnOk, so the button works again at the next opening.
    okBtn->SetInteractable(true);
}

void GMReviewUI::OnOk() {
    const std::string& code = Narvo::Settings::Current().GmAccessCode;
    // An unset code turns the command off; without that test an empty field would match it. The
    // slots are checked only after the code fits.
    if (code.empty() || GetInputString() != code || !HasFreeSlot()) {
        OnFailure();
        return;
    }
    // A second tap while the tables load would take a second slot.
    okBtn->SetInteractable(false);
    // The career is built in the callback because it needs the tables of this version.
    GameManager::Instance().StartLoadSpecificRoutine(GameConst::NEW_CONFIG_VER,
                                                     [self = engine::Handle<GMReviewUI>(this)] {
                                                         SaveRetiredCareer();
                                                         // Sent after the career is saved and logged out, and
                                                         // before the panel closes.
                                                         Narvo::EventManager::Instance().Dispatch("PrivacyConfirm");
                                                         self->OnSuccess();
                                                     });
}

void GMReviewUI::OnSuccess() {
    ErrorTips::Show("success！");
    Close();
}

void GMReviewUI::OnFailure() {
    ErrorTips::Show("Failure！");
    Close();
}
