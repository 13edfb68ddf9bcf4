/*
 * Keeps one selected record id and draws the cards, the radar and the slot list from it. Opening
 * the panel loads the summaries, prunes the id list and settles on a record; a SaveSelect event
 * moves the selection, and a DelectRecord event selects again or leaves for player creation.
 * Entering passes through the opening helper, which receives the login as a callback. Deleting
 * passes through a confirmation dialog, and the panel refreshes on the event, not in the delete
 * call.
 */
#include "ui/shell/account/SaveUI.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/client/tasks/MainThreadTaskService.h"
#include "game/career/GameManager.h"
#include "game/career/logic/NationalLogic.h"
#include "game/career/logic/PropertyNamesLogic.h"
#include "game/config/ColorString.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/ClubConfig.h"
#include "game/panels/SecondaryConfirmationProperties.h"
#include "game/save/PlayModel.h"
#include "game/save/RecordManager.h"
#include "game/save/SaveConst.h"
#include "game/save/records/UserMiniSaveData.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/game-layer/analytics/VideoConfig.h"
#include "ui/shell/account/CreateProperties.h"

using namespace engine;

namespace {

// Ids are split by range: from SaveConst::coachId upwards they are coach careers, below it player
// careers.
bool IsCoachCareer(int recordId) {
    return recordId >= SaveConst::coachId;
}

// Can be null, and callers rely on that: SetInfo then shows the damaged card, and DrawPolygon
// draws nothing new.
Ptr<const UserMiniSaveData> SummaryOf(int recordId) {
    return RecordManager::Instance().GetPlayerMiniSaveData(recordId);
}

// Before the first career is opened, no club table is loaded.
Ptr<const ClubConfig> FindClub(int clubId) {
    // Reloads only when the table is absent, so one that is already loaded stays in place. The
    // result may still be null for an unknown id.
    if (!ConfigManger::Instance().GetTable<ClubConfigTable>()) GameManager::Instance().ReloadClubTable();
    return FindConfig<ClubConfig>(clubId);
}

}  // namespace

void SaveUI::AddListeners() {
    OnTap(returnBtn, {this, &SaveUI::OnReturn}, NoSound);
    OnTap(enterBtn, {this, &SaveUI::OnEnterGame}, SoundId::START_BTN);
    OnTap(deleteBtn, {this, &SaveUI::OnDelete});
    // The radar has listeners of its own, so this call is paired with the one in RemoveListeners.
    polygon->AddListener();
    // Both event names are plain strings and must match the dispatched ones letter for letter.
    OnEvent("SaveSelect", {this, &SaveUI::OnSaveSelect});
    OnEvent("DelectRecord", {this, &SaveUI::OnDeleteRecord});
}

void SaveUI::RemoveListeners() {
    // The test lets removal go through when the radar is already gone.
    if (polygon) polygon->RemoveListener();
}

// Runs on opening and again from OnDeleteRecord, so everything here, the ad report included,
// repeats after a deletion that leaves a career.
void SaveUI::OnPropertiesSet() {
    InitPlayer();
    DrawPolygon();
    const std::string placement = VideoConfig::Name(VideoConfig::VideoId::SaveExpand);
    Narvo::SDK::AppEventManager::Instance().RewardVideoAdButtonShowed(placement);
}

Task<> SaveUI::InitPlayer() {
    auto& records = RecordManager::Instance();
    co_await records.InitMiniRecords();

    // A career that can't be read keeps its slot for as long as it has a file.
    auto& ids = records.GetRecords();
    // ids is a reference, so this shortens the record manager's own list. Coach careers go, and so
    // do ids with neither a summary nor a file; an id with only a file stays, so that it can be
    // shown as damaged and deleted.
    std::erase_if(ids, [&records](int id) {
        return IsCoachCareer(id) || !(records.HasMiniRecords(id) || RecordManager::HasCareerFile(id));
    });
    _showRecordId = records.GetLastPlayerId();
    // The last used id may have just been pruned or belong to a coach. With ids 3 and 5 left and 7
    // as the last one, 3 is selected; with no ids left the selection is 0.
    if (std::ranges::count(ids, _showRecordId) == 0) _showRecordId = ids.empty() ? 0 : ids.front();

    SetInfo();
    slotList->SetData();
}

// Id 0 shows the empty card, an id without a summary the damaged card, and any other the summary
// card. The buttons depend on the id alone, so a damaged career can still be deleted.
void SaveUI::SetInfo() {
    const bool chosen = _showRecordId != 0;
    const auto summary = SummaryOf(_showRecordId);
    enterBtn->SetInteractable(chosen);
    deleteBtn->SetInteractable(chosen);
    emptyCard->SetActive(!chosen);
    damagedCard->SetActive(chosen && !summary);
    summaryCard->SetActive(summary != nullptr);
    if (summary) ShowSummary(*summary);
}

void SaveUI::ShowSummary(const UserMiniSaveData& summary) {
    // A summary without an icon falls back to portrait 1.
    portrait->SetSprite(ResPath::PORTRAIT + summary.Icon.value_or("1"));
    national->SetText(NationalLogic::GetName(summary.Country));
    nameText->SetText(summary.Name.value_or(""));
    fansText->SetNumber(summary.Fans);
    coinText->SetNumber(summary.Money);
    abilityText->SetNumber(summary.AbilityTotalLevel);
    bornDateText->SetText(TimeStamp::GetLocalTimeString(summary.CreateTime, "yyyy/MM/dd"));
    honorText->SetText(ColorString::GetGainString(summary.GainHonorCount, summary.TotalHonorCount));
    ShowClub(summary);
}

// Tries the cheapest source first: no club at all, then the name and icon stored in the summary,
// then the club table, which may have to be loaded. If all of them fail, the name is blank and the
// icon hidden.
void SaveUI::ShowClub(const UserMiniSaveData& summary) {
    const auto show = [this](const std::string& name, const std::string& icon) {
        clubNameText->SetText(name);
        clubIcon->SetActive(!icon.empty());
        if (!icon.empty()) clubIcon->SetSprite(ResPath::CLUB_ICON + icon);
    };
    if (summary.ClubId == 0) return show(Lang::Get(LangID::SaveWithoutClub), "");
    if (summary.ClubName && summary.ClubIcon) return show(*summary.ClubName, *summary.ClubIcon);
    if (const auto club = FindClub(summary.ClubId)) return show(club->name(), club->icon);
    show("", "");
}

void SaveUI::DrawPolygon() {
    polygon->SetPropertyNames(PropertyNamesLogic::GetPlayerPropertyNames());
    const auto summary = SummaryOf(_showRecordId);
    if (!summary) return;

    // The first value is repeated at the end to close the outline, so six properties make seven
    // points.
    const std::vector outline{summary->SpeedP, summary->PowerP,    summary->TechP, summary->DefP,
                              summary->AtkP,   summary->StrengthP, summary->SpeedP};
    // The panel is still inactive while it opens, and can't host a routine.
    Narvo::MainThreadTaskService::Instance().StartRoutine(DrawPolygonLater(polygon, outline));
}

Routine SaveUI::DrawPolygonLater(Handle<PropertyGraph> radar, std::vector<float> values) {
    // The radar can be destroyed during this wait, so the handle is tested again afterwards.
    co_await EndOfFrame{};
    if (radar) radar->DrawPolygon(values);
}

void SaveUI::OnSaveSelect(const Narvo::EventArgs& args) {
    const int id = args.Get<int>(0);
    // In player mode a coach career can't be selected, and the old selection stays.
    if (PlayModel::IsPlayer() && IsCoachCareer(id)) return;
    _showRecordId = id;
    DrawPolygon();
    SetInfo();
    // A selection can arrive before InitPlayer has filled the list; the cards and radar then
    // change without it.
    if (slotList->IsInitialized()) slotList->SetSelected(id);
}

void SaveUI::OnEnterGame() {
    const auto open = [self = Handle(this)] { return self->_OnEnterGame(); };
    // Nothing is logged in yet at this point: the helper gets the record's version, the login to
    // run, and the text for a career that can't be opened.
    _opening.Start(RecordManager::Instance().GetRecordVersion(_showRecordId), open, LangID::CareerNotOpened);
}

Task<> SaveUI::_OnEnterGame() {
    Log::Info("_showRecordId : {}", _showRecordId);
    // The login must finish before the main screens open on its career. If it throws, the lines
    // below are skipped and this panel stays open.
    co_await GameManager::Instance().Login(_showRecordId);
    Close();
    OpenPanel(ScreenIds::MainUI);
    OpenPanel(ScreenIds::NavigationUI);
}

void SaveUI::OnDelete() {
    using Dialog = SecondaryConfirmationProperties;
    const auto summary = SummaryOf(_showRecordId);
    // The special question needs a readable summary, so a damaged career gets the ordinary one
    // even if its player had retired.
    const bool retired = PlayModel::IsPlayer() && summary && summary->IsRetire;
    const LangID question = retired ? LangID::DeleteRetiredCareerQuestion : LangID::DeleteCareerQuestion;
    const auto confirm = [self = Handle(this)] { self->DeleteCb(); };
    OpenPanel(ScreenIds::SecondaryConfirmationUI, Dialog(question, confirm, Dialog::Type::Normal));
}

// Guard reports whether the deletion went through, and a failure only shows a tip. On success
// nothing is redrawn here, because OnDeleteRecord does that when the event arrives.
void SaveUI::DeleteCb() {
    const bool deleted = Log::Guard([this] {
        auto& records = RecordManager::Instance();
        PlayModel::IsPlayer() ? records.DeleteRecord(_showRecordId) : records.DeleteCoachRecord(_showRecordId);
    });
    if (!deleted) ErrorTips::Show(LangID::CareerNotDeleted);
}

void SaveUI::OnDeleteRecord() {
    _showRecordId = RecordManager::Instance().GetLastPlayerId();
    // A remaining career reloads the whole panel; 0 means none is left, so player creation takes
    // over.
    if (_showRecordId != 0) return OnPropertiesSet();
    Close();
    OpenPanel(ScreenIds::CreateUI, CreateProperties());
}

void SaveUI::OnReturn() {
    Hide();
    OpenPanel(ScreenIds::LoadingUI);
}
