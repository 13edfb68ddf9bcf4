/*
 * Turns the changes of a toggle into events on the bus: the base class handles listening and
 * sound, then OnToggle posts the id of the concrete choice. Portraits and languages ignore being
 * switched off, so moving from one to another posts one event. A portrait gets its id through
 * SetData, while roles and languages have theirs as a setting and look up their texts when they
 * start.
 */
#include "ui/widgets/account/ChoiceToggles.h"

#include "framework/client/EventManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/ResPath.h"
#include "game/config/tables/PositionConfig.h"
#include "game/config/tables/SupportLangConfig.h"
#include "ui/shell/AudioManager.h"

using namespace engine;

void ChoiceToggle::WhenEnabled() {
    toggle->OnValueChanged.Add({this, &ChoiceToggle::OnChange});
}

void ChoiceToggle::WhenDisabled() {
    if (toggle) toggle->OnValueChanged.Remove({this, &ChoiceToggle::OnChange});
}

void ChoiceToggle::OnChange(bool isOn) {
    PlaySound(SoundId::SWITCH_SELECT);
    OnToggle(isOn);
}

void PortraitToggle::SetData(int portraitId) {
    id = portraitId;
    portrait->SetSprite(ResPath::PORTRAIT + std::to_string(id));
}

void PortraitToggle::SetColor(bool selected) {
    portrait->SetColor(Color::White.WithAlpha(selected ? 1.0f : 0.5f));
}

void PortraitToggle::OnToggle(bool isOn) {
    if (isOn) Narvo::EventManager::Instance().Dispatch("CreatePortraitSelect", id);
}

void RoleCreateToggle::WhenStarted() {
    if (caption) toggle->ShowWhen(true, *caption);
    SetTexts();
}

void RoleCreateToggle::SetTexts() {
    // For 0 there is no row to look up, and the description, if bound, keeps the text it has.
    // Other ids must have a row in the position table.
    if (*roleId == 0) return roleText->SetText(Lang::Get(LangID::All));

    const auto position = FindConfig<PositionConfig>(roleId);
    roleText->SetText(position->name() + "(" + position->abbreviation + ")");
    if (descriptionText) descriptionText->SetText(position->des);
}

void RoleCreateToggle::OnToggle(bool /*isOn*/) {
    Narvo::EventManager::Instance().Dispatch("CreateRoleSelect", *roleId);
}

void LanguageToggle::WhenStarted() {
    text->SetText(FindConfig<SupportLangConfig>(Id)->Desc);
}

void LanguageToggle::OnToggle(bool isOn) {
    if (isOn) Narvo::EventManager::Instance().Dispatch("LanguageSelect", *Id);
}
