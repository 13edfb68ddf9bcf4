/*
 * Fills the review of the player's own season, for normal leagues only. The figures come from the
 * record of the season's first year. Ability growth is the difference between the levels logged at
 * the new year and the present ones, and it feeds two lists.
 */
#include "ui/screens/seasons/SeasonEndUI.h"

#include <algorithm>

#include "game/career/User.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/statistics/UserStatisticsManager.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "ui/screens/seasons/SeasonTexts.h"

void SeasonEndUI::OnPropertiesSet() {
    PlaySound(SoundId::OTHER_BATTLE_RESULT_UI_1);
    // For other league types only the sound plays, and the texts and lists are left alone.
    if (Properties->Type == LeagueType::NORMAL) UpdateNormalLeagueSeasonEnd();
}

void SeasonEndUI::UpdateNormalLeagueSeasonEnd() {
    UpdatePlayerData(
        User::Instance().StatisticsManager->NormalLeagueGameDataManager.GetYearAllRecord(Properties->BeginYear));
    UpdateNormalLeagueTitle();
    UpdateNormalLeagueAbilityExp();
}

void SeasonEndUI::UpdatePlayerData(const GameData& data) {
    playingCountText->SetNumber(data.PlayingCount);
    mvpCountText->SetNumber(data.MvpCount);
    goalText->SetNumber(data.GoalCount);
    ABText->SetNumber(data.AB);
    HText->SetNumber(data.H);
    HRText->SetNumber(data.HR);
    KText->SetNumber(data.K);
    // The only figure derived here; the helper deals with zero at-bats.
    BAText->SetText(SeasonTexts::BattingAverage(data.H, data.AB));
}

void SeasonEndUI::UpdateNormalLeagueTitle() {
    titleText->SetText(std::to_string(Properties->BeginYear) + Lang::Get(LangID::SeasonEndTitle));
}

void SeasonEndUI::UpdateNormalLeagueAbilityExp() {
    abilityGo->SetActive(true);
    const User& user = User::Instance();

    std::vector<SeasonEndAbilityData> abilities;
    std::int64_t totalExp = 0;
    for (const AbilityMin& before : user.StatisticsManager->NewYearLogData.AbilityList) {
        SeasonEndAbilityData ability{
            .Id = before.Id, .OldLevel = before.Level, .NewLevel = user.AbilityManager->GetLevel(before.Id)};
        // Called once the id and both levels are in place, as it works on this entry.
        ability.AddExp = ability.GetAddExp();
        totalExp += ability.AddExp;
        abilities.push_back(ability);
    }

    float largestShare = 0;
    // Needs a second pass, because a share can only be worked out when the total is known. Gains
    // of 30 and 10 give 0.75 and 0.25, with 0.75 as the largest share. With no gain at all the
    // shares are 0, which avoids a division by zero.
    for (auto& ability : abilities) {
        ability.FillAmount = totalExp > 0 ? static_cast<float>(ability.AddExp) / static_cast<float>(totalExp) : 0;
        largestShare = std::max(largestShare, ability.FillAmount);
    }
    levelDataList->SetData(abilities);
    expDataList->SetData(abilities, largestShare);
}
