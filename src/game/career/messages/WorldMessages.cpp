/*
 * Composes the texts of world news from club, league and honor configs. The constructors look up
 * their rows, choose a template and fill it at once, so the news keeps the names that held when it
 * was made. A champion, streak or honor message whose rows are missing gets no text, and
 * UserMessageManager::AddMessage then drops it. Streaks, big wins and honors set their own
 * lifetime, counted from their creation time.
 */
#include "game/career/messages/WorldMessages.h"

#include "framework/client/Globalizer.h"
#include "game/career/User.h"
#include "game/career/messages/MessageBase.h"
#include "game/career/messages/MessageText.h"
#include "game/competition/players/NPCPlayer.h"
#include "game/competition/players/NpcPlayerManager.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/InternationalLogic.h"
#include "game/config/Lang.h"
#include "game/config/XNum.h"
#include "game/config/tables/ClubConfig.h"
#include "game/config/tables/HonorConfig.h"
#include "game/config/tables/LeagueConfig.h"

using MessageText::Fill;
using MessageText::OneOf;
using Narvo::Globalization::LanguageType;

namespace {

// The user's own id is tested first, because that name comes from User and not from the NPC
// manager. An id that neither knows gives an empty name.
std::string NameOfPlayer(int playerId) {
    const auto& user = User::Instance();
    if (playerId == user.GetID()) return user.Name();
    const auto player = NpcPlayerManager::Instance().GetNpcPlayer(playerId);
    return player ? player->GetName() : "";
}

}  // namespace

ChampionMessage::ChampionMessage(int clubid, int leagueid) {
    const auto club = FindConfig<ClubConfig>(clubid);
    const auto league = FindConfig<LeagueConfig>(leagueid);
    // Both names go into the text, so one missing row is enough to leave it unset.
    if (!club || !league) return;
    _message = Fill(Lang::Get(LangID::LeagueChampionMessage),
                    {{"{ClubName}", club->name()}, {"{LeagueName}", league->Name()}});
}

ContinueMessage::ContinueMessage(int clubid, int leagueid, int count, int type) {
    const auto club = FindConfig<ClubConfig>(clubid);
    const auto league = FindConfig<LeagueConfig>(leagueid);
    if (!club || !league) return;
    // The outcome picks the pair of templates, and OneOf picks between the two. Another type
    // leaves no template to fill.
    if (type == BattleResultType::WIN) {
        _message = OneOf(LangID::FiveWinMessage1, LangID::FiveWinMessage2);
    } else if (type == BattleResultType::LOSE) {
        _message = OneOf(LangID::FiveLoseMessage1, LangID::FiveLoseMessage2);
    }
    // The count is written with ToChineseEasy when the language is Chinese and in digits
    // otherwise, so 5 becomes "5" in an English text.
    const std::string length = InternationalLogic::CurrentLanguage() == LanguageType::Chinese
                                   ? XNum::ToChineseEasy(count)
                                   : std::to_string(count);
    _message = Fill(_message, {{"{ClubName}", club->name()}, {"{LeagueName}", league->Name()}, {"{Count}", length}});
}

std::int64_t ContinueMessage::GetRemoveTime() const {
    return GetCtime() + GameConst::DAY;
}

BigGoalMessage::BigGoalMessage(int league, const std::string& winName, const std::string& loseName, int winGoal,
                               int loseGoal) {
    // The template is drawn once and stored before filling, so the later passes work on the same
    // wording.
    _message = OneOf(LangID::BigGoalMessage1, LangID::BigGoalMessage2);
    _message = Fill(_message, {{"{WinClubName}", winName}, {"{WinGoal}", std::to_string(winGoal)}});
    _message = Fill(_message, {{"{LoseClubName}", loseName}, {"{LoseGoal}", std::to_string(loseGoal)}});
    // The league is the one part that needs a config row, as both club names arrive ready for use.
    if (const auto row = FindConfig<LeagueConfig>(league)) _message = Fill(_message, {{"{LeagueName}", row->Name()}});
}

std::int64_t BigGoalMessage::GetRemoveTime() const {
    return GetCtime() + GameConst::DAY;
}

// Puts in the user's name before the base constructor takes the text.
ConfigWorldMessage::ConfigWorldMessage(const std::string& configmsg)
    : WorldMessage(Fill(configmsg, {{"{username}", User::Instance().Name()}})) {}

WorldHonorMessage::WorldHonorMessage(int honorId, int playerId) {
    // The wording belongs to the honor itself, so each honor can have its own congratulation.
    if (const auto honor = FindConfig<HonorConfig>(honorId))
        _message = Fill(honor->CongratulationsMsg(), {{"{Name}", NameOfPlayer(playerId)}});
}

std::int64_t WorldHonorMessage::GetRemoveTime() const {
    return GetCtime() + 4 * GameConst::WEEK;
}
