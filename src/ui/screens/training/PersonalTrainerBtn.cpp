#include "ui/screens/training/PersonalTrainerBtn.h"

#include "framework/client/PanelEvents.h"
#include "game/career/User.h"
#include "game/career/training/UserTrainManager.h"
#include "game/config/ColorString.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/ScreenIds.h"
#include "game/config/tables/PersonalTrainerConfig.h"
#include "ui/screens/training/NumberConverter.h"
#include "ui/shell/AudioManager.h"

void PersonalTrainerBtn::SetData(int id) {
    trainerId = id;
    const auto row = FindConfig<PersonalTrainerConfig>(id);
    nameText->SetText(row->name());
    descText->SetText(row->desc());

    const char* costColor = User::Instance().Money() < row->weekCost ? "#FF0000" : "#FFFFFF";
    costText->SetText(ColorString::GetColorString(costColor, NumberConverter::InTenThousands(row->weekCost)) +
                      ColorString::GetColorString("#FFFFFF", Lang::Get(LangID::EveryWeek)));
    icon->SetSprite(ResPath::TRAINER_ICON + row->icon);
    iconBack->SetSprite(ResPath::TRAINER_BACKGROUND + row->iconBack);
}

void PersonalTrainerBtn::OnHire() {
    PlaySound(SoundId::NORMAL_BTN_CLICK);
    if (User::Instance().TrainManager->BeginPT(trainerId)) ClosePanel(ScreenIds::PersonalTrainerUI);
}
