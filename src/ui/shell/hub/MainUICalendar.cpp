/*
 * Fills the hub's calendar card and handles its buttons. The card's stage follows from the career
 * model, the calendar and the club, in that order, and ShowStage turns it into visible objects.
 * The advance buttons go through a shared time check and then OnPlayNext, which hands over to
 * TimeManager. Retiring marks and saves the career and moves the card to its last stage, from
 * which a rebirth copies the player into the creation panel and logs out.
 */
#include "engine/Log.h"
#include "framework/client/log/Logger.h"
#include "framework/core/time/TimeUtils.h"
#include "game/career/AdvocateLogic.h"
#include "game/career/GameManager.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/calendar/BattleMiniData.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/leagues/League.h"
#include "game/competition/leagues/Season.h"
#include "game/config/ErrorTips.h"
#include "game/config/GameConst.h"
#include "game/config/LocalizedText.h"
#include "game/save/RecordManager.h"
#include "game/save/SaveConst.h"
#include "game/save/SaveSlots.h"
#include "game/save/TutorialManager.h"
#include "services/game-layer/analytics/AppEventManager.h"
#include "services/game-layer/startup/SDKConfig.h"
#include "ui/shell/account/CreateProperties.h"
#include "ui/shell/hub/MainUI.h"
#include "ui/widgets/common/ClubIcon.h"

using namespace engine;
using AchievementConst::AchievementId;
using TutorialEnums::TutorialId;

namespace {

// Compared with whole seconds, so the real wait varies: a tap at 10.9 s is stored as 10 and the
// next is accepted from 12.0 s on, 1.1 s later, while a tap at 10.0 s waits the full two.
constexpr int SecondsBetweenAdvances = 2;
constexpr int RetirementStageId = 99999;

// The order of the tests matters: a missing league gives false before anything is read from it,
// and NowSeason is read only for this league in a phase above 0, when it must be set.
bool ArePlayoffsOn() {
    const auto league = User::Instance().ClubManager->GetLeague();
    return league && league->Lid == GameConst::LEAGUE_MLB && league->LeaguePhaseType > 0 &&
           !league->NowSeason->OffSeason;
}

}  // namespace

void MainUI::SetNextMatchInfo() {
    AdvocateLogic::ShowButton();
    // Tested before IsTimeToRetire, which may still hold after OnRetire; the other order could
    // offer retirement to a player who has already retired.
    if (User::Instance().Model->IsRetire) {
        ShowStage(Stage::Retired);
    } else if (TimeManager::Instance().IsTimeToRetire()) {
        UpdateRetireInfo();
    } else {
        UpdateBattleInfo();
    }
}

void MainUI::UpdateRetireInfo() {
    ShowStage(Stage::Retirement);
}

// A scheduled game goes before everything else, then the playoffs. Only when there is neither does
// having a club decide between practice and free agency.
void MainUI::UpdateBattleInfo() {
    if (const auto fixture = TimeManager::Instance().GetUserNextBattleInfo()) {
        Log::Info("============nextBattle != null =====");
        ShowFixture(*fixture);
        AdvocateLogic::Status = AdvocateStatus::HasBattle;
        return;
    }
    Log::Info("============nextBattle == null =====");
    if (ArePlayoffsOn()) {
        ShowStage(Stage::Playoffs);
        return;
    }
    ShowStage(User::Instance().ClubManager->Club ? Stage::Practice : Stage::FreeAgent);
    // Reads back the button that ShowStage has just set, so it must come after that call. While
    // the first-week tutorial is open the button stays hidden, and the status is HasBattle even
    // without a fixture.
    AdvocateLogic::Status = nextWeekBtn->IsActiveSelf() ? AdvocateStatus::CanOpen : AdvocateStatus::HasBattle;
}

void MainUI::ShowFixture(const BattleMiniData& fixture) {
    ShowStage(Stage::Fixture);
    if (fixture.LeagueType == BattleType::LEAGUE) {
        normalLeagueImg->SetActive(true);
        clLeagueImg->SetActive(false);
        wclLeagueImg->SetActive(false);
    }
    ShowClub(fixture.HomeId, *homeTeamIcon, *homeTeamName);
    ShowClub(fixture.AwayId, *awayTeamIcon, *awayTeamName);
}

void MainUI::ShowStage(Stage stage) {
    // The index is the stage: Practice is 1 and shows stageNotes[1] alone. Fixture is 5, past the
    // end of a list of five notes, so it hides them all.
    for (std::size_t i = 0; i < stageNotes.size(); ++i) stageNotes[i]->SetActive(static_cast<Stage>(i) == stage);
    for (const auto& detail : fixtureDetails) detail->SetActive(stage == Stage::Fixture);
    // The parent is switched, so whatever shares it with the button appears and disappears too.
    nextMatchBtn->GetObject().Parent()->SetActive(stage == Stage::Fixture || stage == Stage::Playoffs);
    // The tutorial has a button of its own for the first week.
    const bool firstWeekDone = TutorialManager::Instance().IsTutored(TutorialId::NextBtn);
    nextWeekBtn->SetActive(firstWeekDone && (stage == Stage::Practice || stage == Stage::FreeAgent));
    retireBtn->SetActive(stage == Stage::Retirement);
    rebornBtn->SetActive(stage == Stage::Retired);
}

// With 100 stored, a tap at 101 is refused and one at 102 is accepted. If the clock has gone back
// to 50, the first test fails and the tap is accepted, with 50 stored.
bool MainUI::AcceptCalendarTap() {
    const std::int64_t now = Narvo::TimeUtils::Now();
    // A clock that was set back must not lock the calendar until it has caught up.
    if (now >= _nextMatchTime && now - _nextMatchTime < SecondsBetweenAdvances) return false;
    // Only an accepted tap is stored. Storing refused ones as well would let steady tapping push
    // the next advance off without end.
    _nextMatchTime = now;
    return true;
}

void MainUI::OnPlayNextMatch() {
    Log::Info("点击了 下一轮 按钮");
    // Comes before the sound and the tutorial step, so a refused tap leaves nothing behind but the
    // log line.
    if (!AcceptCalendarTap()) return;
    PlaySound(SoundId::NEXT_ROUND);
    HideTutorialArrow();
    auto& tutorial = TutorialManager::Instance();
    if (!tutorial.IsTutored(TutorialId::BattleStart)) tutorial.Save(TutorialId::BattleStart);
    OnPlayNext();
}

void MainUI::OnPlayNextWeek() {
    Log::Info("点击了 下一周 按钮");
    if (!AcceptCalendarTap()) return;
    PlaySound(SoundId::NEXT_WEEK);
    OnPlayNext();
}

void MainUI::OnPlayNext() {
    // A waiting log request is served before the calendar moves. Find may give null, hence the
    // test before Index is read.
    if (auto* request = SDKConfigUploadLog::Find(); request && request->Index > 0) {
        Narvo::Logger::Instance().UploadLog(false);
        request->CompleteUploadLog();
    }
    TimeManager::Instance().Next();
}

void MainUI::OnRetire() {
    Log::Info("点击了 退役 按钮");
    OpenPanel(ScreenIds::RetireUI);
    // Set before SaveRecord, so that the save is made with the career already marked as retired.
    User::Instance().Model->IsRetire = true;
    RecordManager::Instance().SaveRecord();
    Narvo::EventManager::Instance().Dispatch("RefreshMessage", Handle<MainUI>(this));
    AchievementManager::Instance().Check(AchievementId::PlayerRetire);
    AchievementManager::Instance().Check(AchievementId::OneClubInLife);
    Narvo::SDK::AppEventManager::Instance().StagePass(RetirementStageId, 0, 0);
    ShowStage(Stage::Retired);
    // Comes after both achievement checks, so that the dot reflects their outcome.
    SetAchievementRedPoint();
}

// A free slot leads straight to creation. With none free, the number of records decides: at
// MaxSaveCount there is nothing left to unlock and a tip is shown; below it, a slot is unlocked
// first.
void MainUI::OnReborn() {
    Log::Info("点击了 转生 按钮");
    if (SaveSlots::HasFree()) {
        OnRebornCreate();
    } else if (std::ssize(RecordManager::Instance().GetRecords()) >= SaveConst::MaxSaveCount) {
        ErrorTips::Show(
            ChineseOrEnglish("球员角色空位不足!", "Every career slot is taken. Delete a career to make room."));
    } else {
        OnRebornReward();
    }
}

void MainUI::OnRebornReward() {
    RecordManager::Instance().UnlockByVideo();
    OnRebornCreate();
}

// Copies what the heir inherits out of the current career: identity, money, the reborn value and,
// for each ability id, only its level.
void MainUI::OnRebornCreate() {
    const UserModel& player = *User::Instance().Model;
    PlayerRebornData heir{.countryId = player.Country(),
                          .portrait = player.Icon,
                          .position = player.position,
                          .name = player.Name,
                          .sourceName = player.SourceName,
                          .money = player.Money,
                          .abilities = {},
                          .reborn = player.Reborn};
    for (const auto& [id, ability] : User::Instance().AbilityManager->AbilityDic) heir.abilities[id] = ability.Level;
    OpenPanel(ScreenIds::CreateUI, CreateProperties(std::move(heir)));
    // Must stay last: player is a reference into the current user's model, and the abilities are
    // read from that user as well.
    GameManager::Instance().Logout();
}
