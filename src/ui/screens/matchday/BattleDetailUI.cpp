/*
 * Shows the box score of a match: scoreboard, line score, team figures, both clubs' players and
 * what the user earned. MakeAhead and ShowAhead can prepare rows and fixed texts beforehand;
 * OnPropertiesSet then fills everything from the battle in the properties. The helpers read
 * _battle, which is set for the showing and cleared in WhileHiding, so it must be set before they
 * run. Buying medicine refreshes the reward alone, and closing the shoot-out panel sends its score
 * up to the scoreboard.
 */
#include "ui/screens/matchday/BattleDetailUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Numbers.h"
#include "framework/core/text/StringUtils.h"
#include "game/career/GameTime.h"
#include "game/career/IAPConst.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/competition/match/PlayerBattle.h"
#include "game/config/GameConst.h"
#include "game/config/HelpTips.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/save/TutorialManager.h"
#include "ui/screens/matchday/LineScore.h"
#include "ui/screens/matchday/PlayerItem.h"
#include "ui/shell/tutorial/TutorialProperties.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/effects/Transparency.h"
#include "ui/widgets/utilities/AnimationUtil.h"
#include "ui/widgets/utilities/ScreenUtil.h"

using namespace engine;
using Narvo::Core::StringUtils::ToText;
using TutorialId = TutorialEnums::TutorialId;

namespace {

// 1 is a win for the user and 0 a draw; any other result sounds as a loss.
const char* ResultSound(int userResult) {
    if (userResult == 1) return SoundId::WIN_GAME;
    return userResult == 0 ? SoundId::DRAW_GAME : SoundId::LOSE_GAME;
}

void ShowResult(SceneObject& badges, Text& score, bool won) {
    FindChild(badges, "Win").SetActive(won);
    FindChild(badges, "Lose").SetActive(!won);
    score.SetColor(Theme::GetColor(won ? "white" : "muted"));
}

void ShowTotals(SceneObject& line, const BattleResultSetForData& figures) {
    FindChild<Text>(line, "R").SetNumber(figures.R);
    FindChild<Text>(line, "H").SetNumber(figures.H);
    FindChild<Text>(line, "E").SetNumber(figures.E);
}

void ShowInning(Text& cell, int runs) {
    cell.SetNumber(runs);
    // The full alpha has to be set as well, since an earlier match may have dimmed this cell.
    cell.SetAlpha(runs > 0 ? 1 : 0.45f);
}

void GrowBar(Image& bar, int part, int whole) {
    // A bar still growing from an earlier showing is stopped, or two tweens would write the same
    // fill.
    Tweens::Kill(bar);
    bar.SetFillAmount(0);
    // Home 6 and away 4 fill the bars to 0.6 and 0.4. When both are 0 the whole is 0 too, and the
    // bar stays empty instead of dividing by it.
    Tweens::Fill(bar, whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0, 1);
}

void ShowFigure(SceneObject& row, int home, int away) {
    FindChild<Text>(row, "TextHome").SetNumber(home);
    FindChild<Text>(row, "TextAway").SetNumber(away);
    GrowBar(FindChild<Image>(row, "HomeProgressBack/Progress"), home, home + away);
    GrowBar(FindChild<Image>(row, "AwayProgressBack/Progress"), away, home + away);
}

// The league's prestige and the club's each count double.
double LeagueFactor(const PlayerBattle& battle) {
    return 2 * battle.GetPrestige();
}

double ClubFactor() {
    return 2 * User::Instance().ClubManager->GetClubPrestige();
}

bool IsTutorialDone() {
    return TutorialManager::Instance().IsTutored(TutorialId::BattleEnd);
}

}  // namespace

void BattleDetailUI::WhenCreated() {
    ScreenUtil::BottomBtnFit(*bottomArea);
    InTransitionFinished.Add({this, &BattleDetailUI::CheckTutorial});
}

// The rows that every box score shows, a row a frame, rather than all in the frame that first shows it.
bool BattleDetailUI::MakeAhead() {
    // The home list is filled up first, then the away list. True means that a row was made and
    // more may be due; false that both hold at least MAX_SHOW_PLAYER_COUNT. SetScroll reuses these
    // rows.
    for (ScrollView* view : {&*homeScroll, &*awayScroll}) {
        if (view->Content().Children().size() < MAX_SHOW_PLAYER_COUNT) {
            playerTemplate.Instantiate<PlayerItem>(&view->Content().GetObject());
            return true;
        }
    }
    return false;
}

void BattleDetailUI::AddListeners() {
    const auto openShop = [] { OpenPanel(ScreenIds::ShopUI); };
    // OnClose plays a sound of its own, and only when it does close, so the tap itself is silent.
    OnTap(closeBtn, {this, &BattleDetailUI::OnClose}, NoSound);
    OnTap(testBtn, {this, &BattleDetailUI::OnTest}, NoSound);
    OnTap(
        perfomanceTipsBtn, [] { HelpTips::Show(HelpTipsId::BATTLE_DETAIL_PERFOMANCE); }, NoSound);
    OnTap(
        prestigeTipsBtn, [] { HelpTips::Show(HelpTipsId::BATTLE_DETAIL_PRESTIGE); }, NoSound);
    OnTap(shootoutCloseBtn, {this, &BattleDetailUI::OnCloseShootoutPanel}, NoSound);
    OnTap(medicineBtn, openShop, NoSound);
    OnTap(medicineUpgradeBtn, openShop, NoSound);
    OnEvent("TutorialCheckForBeginner", {this, &BattleDetailUI::OnTutorialShowForBeginner});
    // Either purchase can change both the factor and the total, so the two events lead to the same
    // refresh.
    OnEvent("BuyExpMedicineWhenBattleEnd", {this, &BattleDetailUI::OnMedicineChanged});
    OnEvent("UpgradeExpMedicineWhenBattleEnd", {this, &BattleDetailUI::OnMedicineChanged});
}

// The clubs and their players, as soon as the advance's results are listed, to be drawn in the quiet frames before the
// box score shows: most of its texts. What counts or grows waits for the showing, and so does all that draws on the
// career's chances or changes the match: the audience and the line score are drawn by lot, and the captain is named
// as the players show.
void BattleDetailUI::ShowAhead() {
    const auto& battle = Properties->battleData;
    if (!battle) return;
    // Lent to the helpers, which read the match from here, and cleared again at the end, so that
    // the panel holds no match before it shows.
    _battle = battle;
    ShowScoreboard();
    SetScroll(*homeScroll, _battle->HomeClub->ShownPlayers(), true);
    SetScroll(*awayScroll, _battle->AwayClub->ShownPlayers(), false);
    _battle = nullptr;
}

void BattleDetailUI::OnPropertiesSet() {
    // Must not be null here, as it is used unchecked from the next line on.
    _battle = Properties->battleData;
    PlaySound(ResultSound(_battle->GetUserBattleResult()));
    ShowScoreboard();
    audienceText->SetText(Lang::Get(LangID::AudienceText, {{"Count", std::to_string(_battle->GetSpectatorCount())}}));
    // Drawn once and kept, since another draw could spread the runs differently; SetScores counts
    // the user's innings from this same line.
    const auto line = FakeAllotGoal(_battle->HomeClub->Goal.GetBattleGoal(), _battle->AwayClub->Goal.GetBattleGoal());
    ShowLineScore(line);
    ShowTeamFigures();
    SetScroll(*homeScroll, _battle->HomeClub->GetShowPlayerList(), true);
    SetScroll(*awayScroll, _battle->AwayClub->GetShowPlayerList(), false);

    clubPrestigeCaption->SetText(Lang::Get(LangID::ClubPrestigeAddition));
    // Passed over, as SetPrestige is, when the user has no player in the match.
    if (const auto player = _battle->GetUserPlayer()) SetScores(*player, line);
    SetPrestige();
    SetCloseBtn();
    arrow->GetObject().SetActive(false);

    _testTexts = {_battle->HomeClub->ToString(), _battle->AwayClub->ToString()};
    // The block may have been left open at the last showing, and would then still hold the texts
    // of that match.
    if (testData->IsActiveSelf()) ShowTestData();
    flyingScoreText->SetActive(false);
    shootoutPanel->SetActive(_battle->InShootoutTime);
    shootoutPanel->SetData(*_battle);
}

void BattleDetailUI::WhileHiding() {
    // Or its sound would play over the next panel.
    _countUp.Kill();
    _arrowTween.Kill();
    // A killed tween leaves the arrow wherever it had got to, so it is put back for the next
    // showing.
    arrow->SetAnchoredPosition({});
    _battle = nullptr;
}

void BattleDetailUI::ShowScoreboard() {
    const BattleClubBase& home = *_battle->HomeClub;
    const BattleClubBase& away = *_battle->AwayClub;
    // The date comes from GameTime and not from the match, so it is that of the moment of drawing.
    dateText->SetText(GameTime::GetNowTimeDate());
    homeNameText->SetText(home.Name());
    awayNameText->SetText(away.Name());
    for (const auto& icon : homeIcons) SetClubIcon(*icon, home.Club->Icon);
    for (const auto& icon : awayIcons) SetClubIcon(*icon, away.Club->Icon);
    // The score without the shoot-out; FlyShootoutScore later counts it up to GetTotal.
    homeScoreText->SetNumber(home.Goal.GetBattleGoal());
    awayScoreText->SetNumber(away.Goal.GetBattleGoal());
    ShowResult(*homeResult, *homeScoreText, _battle->GetHomeClubWin());
    // The away side takes the opposite of the home side's result, so the two badges always differ.
    ShowResult(*awayResult, *awayScoreText, !_battle->GetHomeClubWin());
}

void BattleDetailUI::ShowLineScore(const BattleResultSetForRound& line) {
    using Line = BattleResultSetForRound;
    for (int column = 0; column < Line::Columns; ++column) {
        // The cells are numbered from 1 and the lists from 0, so column 0 is "Text (1)".
        const std::string cell = fmt::format("Text ({})", column + 1);
        const int home = line.HomeList.at(column);
        const int away = line.AwayList.at(column);
        // One side's play is enough to keep a column, and all three rows show or hide it together
        // so that they stay aligned. It is set both ways, as an earlier match may have hidden it.
        const bool played = home != Line::NotPlayed || away != Line::NotPlayed;
        for (SceneObject* row : {&*headerLine, &*homeLine, &*awayLine}) FindChild(*row, cell).SetActive(played);
        ShowInning(FindChild<Text>(*homeLine, cell), home);
        ShowInning(FindChild<Text>(*awayLine, cell), away);
    }
    // The totals are the match's own figures, not a sum of the innings drawn above.
    ShowTotals(*homeLine, _battle->homeBRData);
    ShowTotals(*awayLine, _battle->awayBRData);
}

void BattleDetailUI::ShowTeamFigures() {
    const BattleResultSetForData& home = _battle->homeBRData;
    const BattleResultSetForData& away = _battle->awayBRData;
    ShowFigure(*hitsRow, home.H, away.H);
    ShowFigure(*homeRunsRow, home.HR, away.HR);
    ShowFigure(*stealsRow, home.SB, away.SB);
    ShowFigure(*strikeoutsRow, home.K, away.K);
}

// Reuses the rows that are there, makes those that are lacking and destroys those left over. Were
// the minimum 9, a match with 11 players would add two rows; a next one with 7 would remove them
// again and give null to the last two of the nine.
void BattleDetailUI::SetScroll(ScrollView& view, const BattlePlayers& players, bool isHome) {
    const std::size_t count = std::max(MAX_SHOW_PLAYER_COUNT, players.size());
    // Taken before any row is added, so its size is the old count, which both loops below compare
    // against.
    const std::vector<Rect*> rows = view.Content().Children();
    for (std::size_t i = 0; i < count; ++i) {
        PlayerItem& row = i < rows.size() ? *rows[i]->GetObject().GetComponent<PlayerItem>()
                                          : playerTemplate.Instantiate<PlayerItem>(&view.Content().GetObject());
        row.SetData(i < players.size() ? players[i].get() : nullptr, isHome, static_cast<int>(i));
    }
    // Goes by the list taken above, so destroying one row does not shift those still to go.
    for (std::size_t i = rows.size(); i > count; --i) rows[i - 1]->GetObject().Destroy();
    view.ScrollToStart();
}

void BattleDetailUI::SetScores(const BattlePlayer& player, const BattleResultSetForRound& line) {
    ratingText->SetText(player.GetScoreString());
    mvpText->SetText(Lang::Get(player.mvp ? LangID::Yes : LangID::No));
    mvpText->SetColor(Theme::GetColor(player.mvp ? "amber" : "muted"));
    inningsText->SetNumber(line.InningsOf(player.GetBattleTime()));
    // Converted before the multiplication, so the product is taken in floating point.
    const double earned = static_cast<double>(GameConst::ASSIGNED_EXP_COUNT) * User::Instance().AssignedExp();
    // Works back from what was earned to the figure before both factors, rounded down: 240 earned
    // with factors of 4 and 3 gives 240 / 12 = 20.
    baseExpText->SetNumber(FloorToInt(earned / (LeagueFactor(*_battle) * ClubFactor())));
}

void BattleDetailUI::SetPrestige() {
    if (!_battle->GetUserPlayer()) return;
    leaguePrestigeText->SetText(ToText(LeagueFactor(*_battle)));
    clubPrestigeText->SetText(FormatFixed(ClubFactor(), 2));

    const User& user = User::Instance();
    const bool boosted = user.HasExpBuff();
    // The table holds only what the medicine adds, so an addition of 0.5 becomes a factor of 1.5.
    // It is looked up only while a buff is on; otherwise the factor is 1 and changes nothing.
    const float medicine = boosted ? IAPConst::medicineDic.at(user.ExperienceBuff()).expAddition + 1 : 1;
    // The button to buy and the factor take turns, and the upgrade shows only for a buff that can
    // still be raised.
    medicineBtn->SetActive(!boosted);
    medicineFactorText->SetActive(boosted);
    medicineFactorText->SetText(ToText(medicine));
    medicineUpgradeBtn->SetActive(boosted && user.CanExpBuffUpgrade());
    // Cut to three decimals, not rounded: 2 * 1.2345 * 1.5 is 3.7035, which shows as 3.703.
    totalPrestigeText->SetText(ToText(std::floor(LeagueFactor(*_battle) * ClubFactor() * medicine * 1000) / 1000));
}

void BattleDetailUI::SetCloseBtn() {
    const User& user = User::Instance();
    const std::int64_t shares = user.AssignedExpCount();
    // Judged by the experience earned, not by the match itself: if either number is 0, the bench
    // block and its reason show instead.
    const bool played = user.AssignedExp() * shares > 0;
    expBlock->SetActive(played);
    benchBlock->SetActive(!played);
    closeBtnText->SetText(Lang::Get(played ? LangID::UIAssignedExp : LangID::UINextStep));
    // A purchase brings the code here again while the last count may still be running, and both
    // would write to expText.
    _countUp.Kill();
    if (!played) return benchReasonText->SetText(GetBenchReason());

    // With 30 assigned, 15 from medicine and 4 shares this is 120 + 60 = 180, and the text reads
    // +90 when the count is half done.
    const auto total = static_cast<double>(user.AssignedExp() * shares + user.MedicineExp * shares);
    // Emptied so that an old total does not stand there through the delay before the count begins.
    expText->SetText("");
    _countUp =
        Tweens::Value(*this, 0, 1, 1.5f,
                      [this, total](float done) { expText->SetText(fmt::format("+{}", FloorToInt(total * done))); })
            .SetDelay(1.3f)
            .OnStart([] { PlaySound(SoundId::EXPERIENCE_NUMBER); });
}

// Falls back twice: to NotPlay when the user has no player in the match, and to NotPlayCompete for
// a reason without a case of its own.
std::string BattleDetailUI::GetBenchReason() const {
    const auto player = _battle->GetUserPlayer();
    if (!player) return Lang::Get(LangID::NotPlay);
    switch (player->NotPlayReason) {
        case Reason::NotPlayGoodFeeling: return Lang::Get(LangID::NotPlayGoodFeeling);
        case Reason::NotPlayBan: return Lang::Get(LangID::NotPlayBan);
        case Reason::NotPlayHurt: return Lang::Get(LangID::NotPlayHurt);
        case Reason::NotPlayHpNotEnough: return Lang::Get(LangID::NotPlayHpNotEnough);
        default: return Lang::Get(LangID::NotPlayCompete);
    }
}

void BattleDetailUI::OnMedicineChanged() {
    // Starts the count again from zero with the new total, while SetPrestige renews the factors
    // and the medicine buttons.
    SetCloseBtn();
    SetPrestige();
}

void BattleDetailUI::OnClose() {
    // Until the tutorial is done the button does nothing, so the panel cannot be left this way
    // before it.
    if (!IsTutorialDone()) return;
    PlaySound(SoundId::NEXT_STEP);
    CloseAndShowNext();
}

void BattleDetailUI::OnTest() {
    testData->SetActive(!testData->IsActiveSelf());
    if (testData->IsActiveSelf()) ShowTestData();
}

void BattleDetailUI::ShowTestData() {
    // Set only while it shows, as hidden texts are measured too, and these are long.
    homeInfoText->SetText(_testTexts.first);
    awayInfoText->SetText(_testTexts.second);
}

void BattleDetailUI::CheckTutorial() {
    StartRoutine(OpenTutorialLater());
}

Routine BattleDetailUI::OpenTutorialLater() {
    co_await WaitForSeconds{1.7f};
    // Checked after the wait and not before it, since the tutorial may have been done in between.
    if (!IsTutorialDone()) OpenPanel(ScreenIds::TutorialUI, TutorialProperties(TutorialId::BattleEnd));
}

void BattleDetailUI::OnTutorialShowForBeginner(const Narvo::EventArgs& args) {
    // The event also comes for other tutorials, and can come again while the arrow moves; a second
    // tween would fight the first over its position.
    if (args.Get<TutorialId>(0) != TutorialId::BattleEnd || _arrowTween.IsActive()) return;
    arrow->GetObject().SetActive(true);
    _arrowTween = AnimationUtil::Arrow(*arrow, 30, 10, 0.5f);
}

void BattleDetailUI::OnCloseShootoutPanel() {
    // A tap counts only once the panel allows closing, and not while a score is still in flight,
    // or the flight would start twice.
    if (!shootoutPanel->CanClose() || _flight.IsActive()) return;
    shootoutPanel->ShowScore(false);
    FlyShootoutScore();
    CanvasGroup& group = CanvasGroup::Of(shootoutPanel->GetObject());
    Tweens::Fade(group, 0, 0.4f).OnComplete([this, &group] {
        // The panel is turned off before its alpha and score come back, so it does not flash up
        // and is whole for the next shoot-out.
        shootoutPanel->SetActive(false);
        group.SetAlpha(1);
        shootoutPanel->ShowScore(true);
    });
}

// The shoot-out's score flies up to the scoreboard, which then counts it in.
void BattleDetailUI::FlyShootoutScore() {
    // Both are copies, because the scoreboard is counted up after the flight, when WhileHiding may
    // have cleared _battle.
    const BattleGoal home = _battle->HomeClub->Goal;
    const BattleGoal away = _battle->AwayClub->Goal;
    Rect& flying = flyingScoreText->GetRect();
    // The last flight left the text at its far end.
    flying.SetAnchoredPosition({});
    flyingScoreText->SetText(fmt::format("{} : {}", home.ShootoutGoal, away.ShootoutGoal));
    flyingScoreText->SetActive(true);
    // The fade starts at 0.25 and takes 0.15, so it ends together with the move at 0.4.
    _flight = Sequence(*this)
                  .Append(Tweens::MoveLocalY(flying, 490, 0.4f))
                  .Insert(0.25f, Tweens::Fade(*flyingScoreText, 0, 0.15f).SetEase(Ease::Linear))
                  .OnComplete([=, this] {
                      flyingScoreText->SetActive(false);
                      // Restored only once the text is hidden, so that the next flight starts out
                      // visible.
                      Transparency::SetAlpha(*flyingScoreText, 1);
                      // Begins one above the score already on the board: with 5 there and 8 in
                      // total it shows 6, 7 and 8. A side without shoot-out goals starts past its
                      // target and stays as it is.
                      NumPopUp(*homeScoreText, home.GetBattleGoal() + 1, home.GetTotal());
                      NumPopUp(*awayScoreText, away.GetBattleGoal() + 1, away.GetTotal());
                  });
}

// Shows one number, then calls itself for the next as the slide ends, until the target is passed.
// If the panel is hidden meanwhile the chain breaks off, and the text keeps the number it had
// reached.
void BattleDetailUI::NumPopUp(Text& text, int number, int target) {
    if (number > target || !IsVisible()) return;
    text.SetNumber(number);
    Tweens::SlideIn(text, {0, 15}, 0.25f).SetEase(Ease::Linear).OnComplete([this, &text, number, target] {
        NumPopUp(text, number + 1, target);
    });
}
