/*
 * Shows the user's pending event with its text, picture and a button for each option.
 * SetPlayerModel does the filling and tells whether there is anything to choose; if not,
 * OnPropertiesSet clears the event and moves on. It may run twice, ahead of time and on opening,
 * as it writes everything anew from the event.
 */
#include "ui/screens/matchday/UserRandomEventUI.h"

#include <algorithm>

#include "game/career/events/GameEvent.h"
#include "game/career/events/GameEventManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/ResPath.h"
#include "game/config/tables/GameEventUserChooseConfig.h"
#include "game/config/tables/GameEventUserConfig.h"
#include "game/save/RecordManager.h"

using namespace engine;

void UserRandomEventUI::OnPropertiesSet() {
    if (SetPlayerModel()) return PlaySound(SoundId::EVENT_POPUP);
    GameEventManager::Instance().ClearUserGameEvent();
    CloseAndShowNext();
}

// Its picture is large, and drawn while the results before it show.
void UserRandomEventUI::ShowAhead() {
    SetPlayerModel();
}

bool UserRandomEventUI::SetPlayerModel() {
    const auto event = GameEventManager::Instance().UserGameEvent;
    const auto row = event ? FindConfig<GameEventUserConfig>(event->ConfigId) : nullptr;
    if (!row) return false;
    title->SetText(row->Name());
    des->SetText(row->Desc());
    img->SetSprite(ResPath::GAME_EVENT_ICON + row->Icon);

    auto options = event->GetChooseList();
    // Reverses a local copy. As the first button stands on the right, the options read from left
    // to right in their own order.
    std::ranges::reverse(options);
    for (std::size_t i = 0; i < optionBtns.size(); ++i) {
        optionBtns[i]->SetActive(i < options.size());
        if (i < options.size()) optionBtns[i]->SetData(options[i]->id, options[i]->desc(), [this] { OnClick(); });
    }
    UpdateButtonLocation(static_cast<int>(std::min(options.size(), optionBtns.size())));
    return !options.empty();
}

// Side by side about the centre, the first on the right; three have to be smaller.
void UserRandomEventUI::UpdateButtonLocation(int chooseCount) {
    const bool crowded = chooseCount > 2;
    const float pitch = crowded ? 200 : 280;
    for (int i = 0; i < chooseCount; ++i) {
        Rect& button = optionBtns[i]->GetRect();
        // Two buttons land at 140 and -140, three at 200, 0 and -200, a single one at 0.
        button.SetAnchoredPosition({pitch * static_cast<float>(chooseCount - 1 - 2 * i) / 2, 0});
        button.SetScale(crowded ? 0.8f : 1);
    }
}

void UserRandomEventUI::OnClick() {
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    Close();
    // Saved before the next panel opens.
    RecordManager::Instance().SaveRecord();
    ShowNext();
}
