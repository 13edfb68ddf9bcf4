/*
 * Builds the list of save slots from the ids in RecordManager and reacts to taps on its rows.
 * SetData turns the ids into slots, and a row shows the slot it is given in UpdateViews. A tap on
 * a career posts "SaveSelect" with its id but does not move the mark, which is the work of
 * SetSelected. Empty rows close the list's panel and open player creation.
 */
#include "ui/widgets/account/SaveListAdapter.h"

#include <algorithm>

#include "framework/client/EventManager.h"
#include "framework/client/PanelEvents.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/ScreenIds.h"
#include "game/save/RecordManager.h"
#include "game/save/SaveConst.h"
#include "game/save/SaveSlots.h"
#include "game/save/records/UserMiniSaveData.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/account/CreateProperties.h"

using namespace engine;

namespace {

constexpr const char* FilledSlot = "Sprites/Normal/SaveItem1";
constexpr const char* SelectedSlot = "Sprites/Normal/SaveItem2";
constexpr const char* EmptySlot = "Sprites/Normal/SaveItem3";

void LeaveForCreation() {
    ClosePanel(ScreenIds::SaveUI);
    OpenPanel(ScreenIds::CreateUI, CreateProperties());
}

}  // namespace

SaveItemViewsHolder::SaveItemViewsHolder(SceneObject& root) : ListRow(root) {
    // Decided at the tap and not when the row is built, as recordId is not known until UpdateViews
    // has run.
    btn.OnClick.Add([this] { IsLocked() ? OnReward() : OnClick(); });
}

void SaveItemViewsHolder::UpdateViews(const SaveSlot& slot) {
    const auto& model = slot.model;
    const bool readable = model && !model->damaged;
    // Has to precede SetSelected, which takes the background from it: 0 gives the empty one, even
    // for a selected slot.
    recordId = model ? model->recordId : 0;
    roleImage.SetActive(readable);
    ageText.SetActive(readable);
    damagedImage.SetActive(model && model->damaged);
    plusImage.SetActive(!model);
    SetSelected(slot.selected);

    if (readable) return ShowCareer(*model);
    nameText.SetText(Lang::Get(model ? LangID::DamagedCareer : LangID::CreateUser));
}

void SaveItemViewsHolder::ShowCareer(const SaveModel& model) {
    nameText.SetText(model.name);
    roleImage.SetSprite(ResPath::POSITION_ICON + std::to_string(model.position));
    roleImage.SetNativeSize();
    ageText.SetText(std::to_string(model.age) + Lang::Get(LangID::YearOld));
}

void SaveItemViewsHolder::SetSelected(bool selected) {
    background.SetSprite(recordId == 0 ? EmptySlot : selected ? SelectedSlot : FilledSlot);
    selectedImage.SetActive(selected);
}

bool SaveItemViewsHolder::IsLocked() const {
    // With two careers and three open slots, index 2 is free and index 3 is locked. A career is
    // never locked, however far down it stands.
    return recordId == 0 && ItemIndex() >= SaveSlots::OpenCount();
}

void SaveItemViewsHolder::OnClick() {
    PlaySound(SoundId::SWITCH_SELECT);
    if (recordId == 0) return LeaveForCreation();
    Narvo::EventManager::Instance().Dispatch("SaveSelect", recordId);
}

void SaveItemViewsHolder::OnReward() {
    RecordManager::Instance().UnlockByVideo();
    LeaveForCreation();
}

void SaveListAdapter::SetData() {
    if (!IsInitialized()) return;
    auto& records = RecordManager::Instance();
    selectedId = records.GetLastPlayerId();

    std::vector<SaveSlot> slots;
    for (const int id : records.GetRecords()) slots.push_back({CreateModel(id), id == selectedId});
    // Stable, so the other careers keep their order: 4, 7, 9 with 7 played last becomes 7, 4, 9.
    std::stable_partition(slots.begin(), slots.end(), [](const SaveSlot& slot) { return slot.selected; });

    // Careers that were copied into the folder may outnumber the slots, and none of them is left out.
    const int slotCount = std::min(SaveSlots::OpenCount() + 1, SaveConst::MaxSaveCount);
    // Padding adds slots without a model. A longer list is left alone, because resize would cut
    // careers off.
    if (std::ssize(slots) < slotCount) slots.resize(slotCount);
    ResetItems(std::move(slots), 0);
}

void SaveListAdapter::SetSelected(int recordId) {
    selectedId = recordId;
    for (int index = 0; index < ItemCount(); ++index) {
        SaveSlot& slot = ItemAt(index);
        // An id that no career has clears every mark. The order of the rows stays as SetData left
        // it.
        slot.selected = slot.model && slot.model->recordId == selectedId;
    }
    Refresh();
}

SaveModel SaveListAdapter::CreateModel(int recordId) {
    SaveModel model;
    model.recordId = recordId;
    const auto summary = RecordManager::Instance().GetPlayerMiniSaveData(recordId);
    model.damaged = !summary;
    if (!summary) return model;

    model.name = summary->Name.value_or("");
    model.clubId = summary->ClubId;
    model.clubIcon = summary->ClubIcon.value_or("");
    model.position = summary->Position;
    model.age = summary->Age;
    return model;
}
