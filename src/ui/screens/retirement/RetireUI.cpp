/*
 * Leads the farewell from a typed story to a summary card. Opening the panel locks the background
 * button, works out the ability names and lets the dialog type the pages; the dialog's callback
 * then unlocks the button, and the next tap swaps the dialog for the card. Story and card share
 * the two stored ability texts, so these must be made before either is built.
 */
#include "ui/screens/retirement/RetireUI.h"

#include <algorithm>

#include "engine/Strings.h"
#include "engine/ui/drawing/RichText.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/statistics/UserHonorManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/config/ColorString.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/save/RecordManager.h"

using namespace engine;

namespace {

constexpr std::size_t NamedAbilities = 3;
// The dialog scales this by the page's length: 40 letters take 2 seconds.
constexpr float SecondsForTenLetters = 0.5f;

// The highest level comes first, and the lower id wins a tie: ids 1, 2 and 3 with levels 80, 90
// and 80 rank as 2, 1, 3.
bool RankAbility(const AbilityMin& a, const AbilityMin& b) {
    return a.Level != b.Level ? a.Level > b.Level : a.Id < b.Id;
}

}  // namespace

void RetireUI::AddListeners() {
    CloseOnTap(closeBtn);
    OnTap(BgBtn, {this, &RetireUI::OnClickBg}, NoSound);
}

void RetireUI::OnPropertiesSet() {
    TalkDialog->SetActive(true);
    RetirePanel->SetActive(false);
    // Starts the picture's animation again.
    PlayerRetire->SetActive(false);
    PlayerRetire->SetActive(true);
    // An earlier showing may have left the button unlocked, and a tap would then skip the story.
    SetCanClick(false);
    LetterJerseys();
    // Must come before the pages are made, because two of them contain the texts that it stores.
    MakePlayerAbilitysText();
    TalkDialog->ShowText(MakePlayerRetireShowTextList(), SecondsForTenLetters, [this] { SetCanClick(true); });
}

void RetireUI::LetterJerseys() {
    // Needs a loaded player model, which is read unchecked.
    const auto player = User::Instance().Model;
    for (const auto& name : jerseyNames) name->SetText(AsTyped(player->Name));
    for (const auto& number : jerseyNumbers) number->SetNumber(player->Num());
}

void RetireUI::MakePlayerAbilitysText() {
    auto best = User::Instance().AbilityManager->GetAbilityList();
    std::ranges::stable_sort(best, RankAbility);
    // The minimum keeps a short list as it is; a plain resize to three would pad it with blank
    // abilities.
    best.resize(std::min(best.size(), NamedAbilities));

    std::vector<std::string> names;
    names.reserve(best.size());
    for (const auto& ability : best) names.push_back(ability.GetName());
    _abilitysName = Strings::Join(names, InternationalLogic::IsChinese() ? "、" : ", ");
    // Taken from the best ability alone. An empty list has no front to read, so the text stays
    // empty then.
    _abilityKingName = best.empty() ? "" : best.front().GetKingName();
}

std::vector<std::string> RetireUI::MakePlayerRetireShowTextList() const {
    std::vector<std::string> pages{
        Lang::Get(LangID::RetireLang_1),
        Lang::Get(LangID::RetireLang_2),
        Lang::Get(LangID::RetireLang_3, {{"Abilitys", _abilitysName}}),
        Lang::Get(LangID::RetireLang_4),
        Lang::Get(LangID::RetireLang_5, {{"AbilityKing", _abilityKingName}}),
    };
    // The last two pages are told only while no coach has been played last, so the story has seven
    // pages or five.
    if (RecordManager::Instance().GetLastPlayedCoachId() == 0) {
        pages.push_back(Lang::Get(LangID::RetireLang_6));
        pages.push_back(Lang::Get(LangID::RetireLang_7));
    }
    return pages;
}

void RetireUI::SetCanClick(bool canClick) {
    _canClick = canClick;
    continueHint->SetActive(canClick);
}

void RetireUI::OnClickBg() {
    // A tap during the typing is dropped; it neither speeds up the story nor skips a page.
    if (!_canClick) return;
    RetirePanel->SetActive(true);
    // Switching the dialog off also stops its tween and its typing sound, through WhenDisabled.
    TalkDialog->SetActive(false);
    ShowPlayerRetirePanel();
}

void RetireUI::ShowPlayerRetirePanel() {
    playerCanvas->SetActive(true);
    coachCanvas->SetActive(false);

    const User& user = User::Instance();
    const auto honorCount = static_cast<int>(user.HonorManager->GetAllHonor().size());
    playTimesText->SetText(ColorString::GetTagNumString(user.BattleManager->PlayingTimes));
    // A career without such a club shows the text for "none".
    mostLastingClubText->SetText(user.ClubManager->GetMostLastingClubName().value_or(Lang::Get(LangID::None)));
    honorsText->SetText(ColorString::GetGainString(user.HonorManager->GetGainCount(), honorCount));
    worldPlayerText->SetText(ColorString::GetTagNumString(user.StatisticsManager->WorldPlayer));
    skillsText->SetText(
        Lang::Get(LangID::UIRetireSkills, {{"Abilitys", _abilitysName}, {"AbilityKing", _abilityKingName}}));
}
