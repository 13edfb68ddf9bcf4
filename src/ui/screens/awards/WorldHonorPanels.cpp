/*
 * Fills the two panels of a world honor: the notice with its three names and the reward with its
 * winner. Both start from a world honor id, whose row leads to the general honor row with the name
 * and the icons. The fanfares are kept apart from the filling and play when the entry transition
 * has finished.
 */
#include "ui/screens/awards/WorldHonorPanels.h"

#include "engine/ui/drawing/RichText.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/logic/GlobalizationResource.h"
#include "game/competition/clubs/Club.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/tables/HonorConfig.h"
#include "game/config/tables/WorldHonorConfig.h"
#include "ui/widgets/effects/NameChangeFX.h"

using namespace engine;

namespace {

// This honor goes to whoever scores most, so it has leaders where the others have a shortlist.
constexpr int TopScorerHonor = 3;
// The color of the winner's name when the winner is the user.
constexpr Color WinnerIsMe = Color::FromRgb(0x0CCA27);

// The two sounds that belong to one honor, for the notice and for the reveal of the winner.
struct Fanfares {
    const char* Notice;
    const char* Reward;
};

Fanfares FanfaresOf(int worldHonorId) {
    // The sounds hang on the honor, not on its edition, so all world honors with the same HonorId
    // sound alike. Ids other than 1 to 3 get the general pair.
    switch (FindConfig<WorldHonorConfig>(worldHonorId)->HonorId) {
        case 1: return {SoundId::WORLD_BEST_CANDIDATE, SoundId::WORLD_BEST_WIN};
        case 2: return {SoundId::EUROPE_BEST_CANDIDATE, SoundId::EUROPE_BEST_WIN};
        case TopScorerHonor: return {SoundId::GOLDEN_BOOT_CANDIDATE, SoundId::GOLDEN_BOOT_WIN};
        default: return {SoundId::SFX_CANDIDATE, SoundId::SFX_WIN};
    }
}

}  // namespace

void WorldHonorNoticeUI::OnPropertiesSet() {
    // The first lookup gives the edition and the second its honor. Neither is checked, so ConfigId
    // must have a row, and that row an existing honor.
    const auto honor = FindConfig<HonorConfig>(FindConfig<WorldHonorConfig>(Properties->ConfigId)->HonorId);
    const auto club = User::Instance().ClubManager->Club;
    // A user without a club gets the text for none instead of a rank.
    mineRankText->SetText(club ? club->GetMineRankText() : Lang::Get(LangID::None));
    messageText->SetText(Properties->UserIn ? Lang::Get(LangID::UINoticeHonorUserIn, {{"HonorName", honor->Name()}})
                                            : Lang::Get(LangID::UINoticeHonorUserNotIn));

    honorIcon->SetSprite(ResPath::HONOR_ICON + honor->GainIcon);
    const auto title = GlobalizationResource::GetSprite(ResPath::HONOR_ICON, honor->TitleIcon);
    // The title image may be missing. Its object is then hidden, so that it doesn't show a sprite
    // left from before.
    honorTitleIcon->SetActive(title.has_value());
    if (title) honorTitleIcon->SetSprite(*title);

    ShowName(*nameText1, 0);
    ShowName(*nameText2, 1);
    ShowName(*nameText3, 2);
    ruweiTipsText->SetText(
        Lang::Get(honor->id == TopScorerHonor ? LangID::SomeOneTemporaryLead : LangID::SomeOneRuWei));
}

void WorldHonorNoticeUI::ShowName(Text& text, std::size_t place) const {
    // A place past the end of the list becomes an empty text. With two names, place 2 is blank
    // instead of keeping an old name.
    const std::string name = place < Properties->NameList.size() ? Properties->NameList[place] : "";
    text.SetText(AsTyped(name));
    // The plain name is compared, not the result of AsTyped, which is meant for display.
    text.SetColor(name == User::Instance().Name() ? *MINE_NAME : Color::White);
}

void WorldHonorNoticeUI::PlayFanfare() {
    // Reads the id when the transition ends, so the properties must be set by then.
    PlaySound(FanfaresOf(Properties->ConfigId).Notice);
}

void WorldHonorRewardUI::OnPropertiesSet() {
    const auto edition = FindConfig<WorldHonorConfig>(Properties->ConfigId);
    const auto honor = FindConfig<HonorConfig>(edition->HonorId);
    honorIcon->SetSprite(ResPath::HONOR_ICON + honor->GainIcon);
    congratulationsText->SetText(
        Lang::Get(LangID::UIWorldHonorGetContent, {{"HonorName", honor->Name()}, {"Year", edition->YearTitle}}));

    const bool userWon = Properties->PlayerId == User::Instance().GetID();
    // Stays empty when the id is neither the user's nor that of a player the manager finds.
    std::string winner;
    if (userWon) {
        winner = AsTyped(User::Instance().Name());
    } else if (const auto player = NpcPlayerManager::Instance().GetNpcPlayer(Properties->PlayerId)) {
        winner = player->Name();
    }
    // Consoles only a user who was in the running and lost. One who won, or who was never in it,
    // doesn't see it.
    sorryText->SetActive(Properties->UserIn && !userWon);
    nameText->SetColor(userWon ? WinnerIsMe : Color::White);
    // The name goes to the effect on the panel's own object; the line above sets only the color of
    // the text.
    GetObject().GetComponent<NameChangeFX>()->Play(winner);
}

void WorldHonorRewardUI::PlayFanfare() {
    PlaySound(FanfaresOf(Properties->ConfigId).Reward);
}
