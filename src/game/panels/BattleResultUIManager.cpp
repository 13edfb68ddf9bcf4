/*
 * Runs the chain of panels that follows a round. While the round is worked out, the Add methods
 * park what there is to show in _pending, in whatever order it happens. MakeBattleResultUIList
 * then lines the panels up in _list in a fixed order and readies the slow ones ahead. Each
 * ShowNextBattleEndUI event opens the next panel, and the event that finds the list empty ends the
 * chain, clears the pending items and tells the main screen.
 */
#include "game/panels/BattleResultUIManager.h"

#include <set>
#include <utility>

#include "engine/Log.h"
#include "framework/client/PanelEvents.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/LeagueManager.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/LangID.h"
#include "game/config/ScreenIds.h"
#include "game/config/tables/ClubTargetConfig.h"
#include "game/panels/ChainProperties.h"
#include "game/panels/ScreenHost.h"
#include "game/save/RecordManager.h"
#include "game/save/TutorialManager.h"

namespace {

// Each dispatch moves the chain on by one panel, so without it the chain stops at the panel on
// show.
constexpr const char* ShowNextEvent = "ShowNextBattleEndUI";
// Inclusive: season 3 still asks, season 4 does not.
constexpr int LastSeasonToAskForRating = 3;

// Without properties, the panel is opened with null data.
BattleResultUIItem Item(const char* screenId, engine::ScreenPropertiesPtr properties = nullptr) {
    return {"UIOpenPanel", screenId, std::move(properties)};
}

template <class Properties, class... Args>
BattleResultUIItem ItemWith(const char* screenId, Args&&... args) {
    // Builds the panel's data now, so it holds the values as they were when the item was added.
    return Item(screenId, std::make_shared<Properties>(std::forward<Args>(args)...));
}

// The panels whose first frames would take too long unless they are made, and what they show drawn, before they show:
// the box score with its many texts, and the dialogs with a large picture each.
bool IsSlowToShow(const std::string& id) {
    // Both ReadyAhead and Logout go by this set, so that what was readied can also be forgotten.
    static const std::set<std::string> slow{ScreenIds::BattleDetailUI, ScreenIds::UserRandomEventUI,
                                            ScreenIds::ClubTargetUI, ScreenIds::ClubTargetResultUI};
    return slow.contains(id);
}

}  // namespace

void BattleResultUIManager::Init() {
    // Logout must unregister this same pair of object and method.
    Narvo::EventManager::Instance().Register(ShowNextEvent, {this, &BattleResultUIManager::ShowNextUI});
}

// The chain belongs to the career: its panel would go on acting on a player who is gone.
void BattleResultUIManager::Logout() {
    // Comes first, so that nothing below can set the chain going again through the event.
    Narvo::EventManager::Instance().Unregister(ShowNextEvent, {this, &BattleResultUIManager::ShowNextUI});
    Clear();
    // These panels were readied but never shown, so nothing else would drop them. The exchange
    // also leaves _list empty.
    for (const BattleResultUIItem& item : std::exchange(_list, {})) {
        if (IsSlowToShow(item.ScreenId)) ScreenHost::Current().ForgetReadiedPanel(item.ScreenId);
    }
    // _shown is emptied before the panel closes, so the state no longer names it during the call.
    if (!_shown.empty()) ClosePanel(std::exchange(_shown, {}));
}

// Honors pile up, whereas the other kinds have one slot each, where a second call replaces the
// first.
void BattleResultUIManager::AddHonorUI(int honorId) {
    _pending.honorList.push_back(honorId);
}

void BattleResultUIManager::AddGameEventUI() {
    _pending.gameEvent = Item(ScreenIds::UserRandomEventUI);
}

void BattleResultUIManager::AddSkillCompleteUIItem(int skillId, int oldLevel, int newLevel, int totalExp) {
    _pending.skillComplete =
        ItemWith<SkillCompleteProperties>(ScreenIds::SkillCompleteUI, skillId, oldLevel, newLevel, totalExp);
}

void BattleResultUIManager::AddUserSeasonEnd(int leagueType, int beginYear) {
    _pending.userSeasonEnd = ItemWith<SeasonEndProperties>(ScreenIds::SeasonEndUI, leagueType, beginYear);
}

void BattleResultUIManager::AddSalaryAdjustment(std::shared_ptr<SalaryAdjustmentProperties> properties) {
    _pending.salaryAdjustment = Item(ScreenIds::SalaryAdjustmentUI, std::move(properties));
}

void BattleResultUIManager::AddSeasonEnd(int leagueId, int clubId) {
    // This slot also decides whether CheckEvaluation may ask for a rating.
    _pending.leagueSeasonEnd = ItemWith<LeagueSeasonEndProperties>(ScreenIds::LeagueSeasonEndUI, leagueId);
    // Club id 0 means no club panel; the league's own panel is still shown.
    if (clubId != 0)
        _pending.clubSeasonEnd = ItemWith<ClubSeasonEndProperties>(ScreenIds::ClubSeasonEndUI, leagueId, clubId);
}

void BattleResultUIManager::AddSeasonBegin(int beginType) {
    _pending.seasonBegin = ItemWith<SeasonBeginProperties>(ScreenIds::SeasonBeginUI, beginType);
}

void BattleResultUIManager::AddClubTarget(const ClubTargetConfig& config, std::string targetContent) {
    // Only the id is taken from the config, so the item does not depend on the row afterwards.
    _pending.clubTarget = ItemWith<ClubTargetProperties>(ScreenIds::ClubTargetUI, config.id, std::move(targetContent));
}

void BattleResultUIManager::AddClubTargetResult(bool success, std::string targetContent, int bonus) {
    _pending.clubTargetResult =
        ItemWith<ClubTargetResultProperties>(ScreenIds::ClubTargetResultUI, success, std::move(targetContent), bonus);
}

void BattleResultUIManager::AddHotShopUIItem() {
    _pending.hotShop = Item(ScreenIds::HotShopUI);
}

void BattleResultUIManager::AddMLBUserEnterPlayoffPhase() {
    _pending.mlbUserEnterPlayoff = ItemWith<PopupCongratulationProperties>(ScreenIds::PopupCongratulation);
}

void BattleResultUIManager::AddMLBPlayoffRiseUI(int phase, std::shared_ptr<Season> season) {
    _pending.mlbPlayoffRise = ItemWith<LeagueMLBPlayoffRiseResultUIProperties>(ScreenIds::LeagueMLBPlayoffRiseResultUI,
                                                                               phase, std::move(season));
}

void BattleResultUIManager::Clear() {
    // Drops only what is waiting to be lined up; _list and _shown stay as they are.
    _pending = {};
}

void BattleResultUIManager::MakeBattleResultUIList(int phase) {
    // A list left over from an earlier round must not run into this one.
    _list.clear();
    const auto league = LeagueManager::Instance().GetUserInLeague();
    // With no league the list stays empty, so the next event goes straight to EndShow, which also
    // discards the pending items.
    if (!league) return;

    // The order of these calls is the order on screen: the results of the round, then the ends of
    // seasons, rewards, and last what opens the new season.
    QueueResults(league->shared_from_this(), phase);
    CheckUIItem(_pending.mlbPlayoffRise);
    CheckUIItem(_pending.mlbUserEnterPlayoff);
    CheckUIItem(_pending.userSeasonEnd);
    CheckUIItem(_pending.clubSeasonEnd);
    CheckUIItem(_pending.leagueSeasonEnd);
    CheckUIItem(_pending.clubTargetResult);
    CheckUIItem(_pending.salaryAdjustment);
    QueueHonors();
    CheckUIItem(_pending.skillComplete);
    CheckUIItem(_pending.gameEvent);
    CheckUIItem(_pending.seasonBegin);
    CheckUIItem(_pending.clubTarget);
    CheckUIItem(_pending.hotShop);
    // Relies on _pending.leagueSeasonEnd still being set, which holds because CheckUIItem copies
    // and does not move.
    CheckEvaluation();
    // Has to come last, since it walks the finished list.
    ReadyAhead();
}

void BattleResultUIManager::ReadyAhead() const {
    for (const BattleResultUIItem& item : _list) {
        // Gets the same data object that ShowNextUI later passes to OpenPanel.
        if (IsSlowToShow(item.ScreenId)) ScreenHost::Current().ReadyPanel(item.ScreenId, item.Data);
    }
}

void BattleResultUIManager::QueueResults(const std::shared_ptr<League>& league, int phase) {
    const auto& user = User::Instance();
    const bool regularSeason = phase == LeaguePhase::Regular;

    if (const auto& battle = user.BattleManager->CurBattle) {
        // The user played. A regular round with experience to assign queues four panels: the box
        // score, the abilities, the round's results and the standings.
        _list.push_back(ItemWith<BattleDetailProperties>(ScreenIds::BattleDetailUI, battle));
        if (user.AssignedExp() > 0) _list.push_back(Item(ScreenIds::PropertyUI));
        if (regularSeason) {
            // The results are those of the user's league, but the standings are those of the
            // league the battle belonged to.
            QueueRoundAndStandings(league->Lid, battle->Type, battle->LeagueId);
        } else {
            // Playoff rounds show one result panel in place of the round's results and standings.
            _list.push_back(ItemWith<LeagueMLBPlayoffResultUIProperties>(ScreenIds::LeagueMLBPlayoffResultUI, phase,
                                                                         battle, league));
        }
    } else if (league->Lid == GameConst::LEAGUE_MLB && regularSeason && user.GetHadBattleRoundNum() > 0) {
        // The user had no battle this round. Only this league's regular season, once a round has
        // been played, still shows results; otherwise nothing is queued here.
        QueueRoundAndStandings(league->Lid, BattleType::LEAGUE, league->Lid);
        ErrorTips::Show(LangID::BBNoBattleThisRound);
    }
}

void BattleResultUIManager::QueueRoundAndStandings(int leagueId, int battleType, int standingsLeagueId) {
    _list.push_back(ItemWith<LeagueResultProperties>(ScreenIds::LeagueResultUI, leagueId, battleType));
    _list.push_back(ItemWith<LeagueRankProperties>(ScreenIds::FullScreenLeagueRankUI, standingsLeagueId));
}

void BattleResultUIManager::QueueHonors() {
    // Keeps an honor panel with nothing in it out of the chain.
    if (_pending.honorList.empty()) return;
    const auto honors = std::make_shared<HonorProperties>();
    // All honors share one panel: three ids still make a single entry in the list.
    for (const int id : _pending.honorList) honors->AddID(id);
    _list.push_back(Item(ScreenIds::HonorGetUI, honors));
}

void BattleResultUIManager::CheckUIItem(const std::optional<BattleResultUIItem>& item) {
    // An empty slot adds nothing. The item is copied, so the slot stays filled until Clear.
    if (item) _list.push_back(*item);
}

void BattleResultUIManager::CheckEvaluation() {
    // Asks only at the end of a league season, and no more once the record says the user has
    // rated.
    if (RecordManager::Instance().IsEvaluated() || !_pending.leagueSeasonEnd) return;
    const auto league = User::Instance().ClubManager->GetLeague();
    // The league or its season can be null, so both are tested before SeasonRound is read.
    if (!league || !league->NowSeason || league->NowSeason->SeasonRound > LastSeasonToAskForRating) return;

    engine::Log::Info("CheckEvaluation");
    _list.push_back(ItemWith<EvaluateProperties>(ScreenIds::EvaluateUI, league->NowSeason->SeasonRound));
}

void BattleResultUIManager::ShowNextUI(const Narvo::EventArgs& /*args*/) {
    // The event after the last panel lands here, so the chain ends only once that panel has moved
    // it on.
    if (_list.empty()) {
        EndShow();
        return;
    }
    // Taken off first, so that a panel which fails to open is not tried for ever.
    const BattleResultUIItem item = std::move(_list.front());
    _list.pop_front();
    // Remembered so that Logout can close the panel if the career ends while it is open.
    _shown = item.ScreenId;
    ScreenHost::Current().OpenPanel(item.ScreenId, item.Data);
}

void BattleResultUIManager::EndShow() {
    using TutorialEnums::TutorialId;
    // The pending items go only now, after the whole chain has run. Clearing before the events
    // below means that anything their handlers add is kept for the next chain.
    Clear();
    _shown.clear();

    auto& events = Narvo::EventManager::Instance();
    const auto& tutorial = TutorialManager::Instance();
    // Goes out only between the two tutorial steps: the battle step is done and the final one is
    // not.
    if (tutorial.IsTutored(TutorialId::BattleEnd) && !tutorial.IsTutored(TutorialId::TutorialEnd)) {
        events.Dispatch("TutorialCheckForBeginner", TutorialId::TutorialEnd);
    }
    events.Dispatch("NewMessageAnimation");
    events.Dispatch("MainUIMask");
    events.Dispatch("EntermainUI");
}
