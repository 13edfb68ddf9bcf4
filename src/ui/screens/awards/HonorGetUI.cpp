/*
 * Walks through the honor ids of its properties. A tap asks the wallet to add what the caps still
 * allow; its answer, or the lack of a reward, starts the pocketing animation, which leads to the
 * next honor or the next panel. ShowHonor sets the reward fields together, and the later steps
 * read them. Because the wallet answers later, the operation id decides whether the answer still
 * belongs to the honor on show.
 */
#include "ui/screens/awards/HonorGetUI.h"

#include <algorithm>
#include <chrono>

#include "engine/Random.h"
#include "engine/ui/animation/Animator.h"
#include "framework/core/time/TimeUtils.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/HonorConfig.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "ui/screens/awards/DiamondGetUIProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/hub/NavigationUI.h"

using namespace engine;
using Narvo::SDK::DiamondServiceManager;

namespace {

// An honor's scene in the wallet is its id plus this.
constexpr int FirstHonorScene = 10000;
// Time from the start of the pocketing animation to the step that shows the next honor or closes
// the panel.
constexpr float PocketSeconds = 0.6f;

void NudgeHonorTab() {
    const auto bar = UIController::Instance().GetScreenById(ScreenIds::NavigationUI);
    // The cast gives null for a null pointer or a screen of another type, and the nudge is then
    // skipped.
    if (auto* navigation = dynamic_cast<NavigationUI*>(bar.Get())) navigation->PlayHonorAccept();
}

}  // namespace

void HonorGetUI::AddListeners() {
    OnTap(Bg, {this, &HonorGetUI::OnClose}, NoSound);
    OnTap(DiamondBtn, {this, &HonorGetUI::OnClose}, NoSound);
}

void HonorGetUI::OnPropertiesSet() {
    IdIndex = 0;
    // Ids without a configuration row are dropped first, so ShowHonor can use its row unchecked
    // and HasMore counts only honors that can be shown.
    std::erase_if(Properties->ids, [](int id) { return !FindConfig<HonorConfig>(id); });
    if (HasMore()) {
        ShowNextHonor();
    } else {
        EnableButtons(false);
        CloseAndShowNext();
    }
    _art.ShowCurrent();
}

void HonorGetUI::WhileHiding() {
    // The pending callback would otherwise run AfterPocketing on a panel that is going away.
    sequence.Kill();
    // The empty id no longer matches the one that Credit captured, so a late answer leaves the
    // panel alone.
    RewardOperationId.clear();
}

void HonorGetUI::ShowNextHonor() {
    PlaySound(SoundId::MVP);
    // The index moves on at once. While an honor is on show, HasMore therefore speaks of those
    // after it.
    ShowHonor(Properties->ids.at(IdIndex++));
}

void HonorGetUI::ShowHonor(int id) {
    const auto honor = FindConfig<HonorConfig>(id);
    EnableButtons(true);
    ShowHonorDetail(honor->Name(), honor->Name(), honor->GainIcon);
    CfgRewardDiamond = honor->Diamond;
    CfgRewardDailyMax = honor->DiamondDailyMax;
    CfgRewardTotalMax = honor->DiamondTotalMax;
    RewardOperationId = honor->title + "_" + Random::NewUuid();
    // Honor 25 gets scene 10025. The wallet call and the saved daily and total counts use this
    // same number.
    RewardDiamondScene = FirstHonorScene + id;
    // Comes last, since it reads the amounts and the scene set above.
    CheckRewardDiamond();
}

void HonorGetUI::ShowHonorDetail(const std::string& name, const std::string& backGroundName, const std::string& icon) {
    nameText->SetText(name);
    nameTextBackground->SetText(backGroundName);
    honorImg->SetSprite(ResPath::HONOR_ICON + icon);
}

void HonorGetUI::CheckRewardDiamond() {
    DiamondText->SetNumber(CfgRewardDiamond);
    DiamondBtn->SetActive(GetRewardDiamond() >= 1);
}

int HonorGetUI::GetRewardDiamond() const {
    if (RewardDiamondScene <= 0 || CfgRewardDiamond <= 0) return 0;
    auto& saves = RecordManager::Instance();
    const int leftToday = CfgRewardDailyMax - saves.GetHonorTodayDiamond(GetDayOfYear(), RewardDiamondScene);
    const int leftInAll = CfgRewardTotalMax - saves.GetHonorTotalDiamond(RewardDiamondScene);
    // The smallest of the three limits wins. With a reward of 10, a daily cap of 30 with 25
    // already paid, and a total cap of 100 with 40 paid, 5 and 60 are left, so 5 is paid.
    if (leftToday > 0 && leftInAll > 0) return std::min({CfgRewardDiamond, leftToday, leftInAll});
    ErrorTips::Show(LangID::ErrorDiamondReachMax);
    return 0;
}

int HonorGetUI::GetDayOfYear() {
    // Until the server has told its time, that clock counts from 0.
    const std::int64_t serverTime = TimeStamp::GetServerTime();
    // A reading of 999999 or less is taken for a server clock not yet set, and the time from
    // TimeUtils stands in for it.
    const std::int64_t now = serverTime > 999999 ? serverTime : Narvo::TimeUtils::Now();
    const auto day = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(now)));
    const std::chrono::sys_days newYear = std::chrono::year_month_day(day).year() / 1 / 1;
    // The first day of the year is 1, not 0: on 1 February 31 days have passed, which gives 32.
    return static_cast<int>((day - newYear).count()) + 1;
}

void HonorGetUI::OnClose() {
    // A tap during the pocketing would otherwise credit the honor again or start the animation a
    // second time.
    if (sequence.IsActive()) return;
    EnableButtons(false);
    // Worked out again at the tap, so the amount follows the saved counts and the day as they are
    // now.
    if (const int reward = GetRewardDiamond(); reward >= 1) {
        Credit(reward);
    } else {
        OnCloseImpl();
    }
}

void HonorGetUI::Credit(int reward) {
    // The scene, the operation id and the amount are copied, because the panel's fields may
    // describe another honor by the time the answer comes. The handle lets the callback test
    // whether the panel still exists.
    const auto onAnswer = [panel = Handle<HonorGetUI>(this), scene = RewardDiamondScene,
                           operationId = RewardOperationId, reward](int result) {
        // The career may have been closed while the wallet answered; the caps count all the same.
        const bool stillShown = panel && panel->RewardOperationId == operationId;
        if (result == DiamondServiceManager::Error::Succ) {
            if (stillShown) OpenPanel(ScreenIds::DiamondGetUI, DiamondGetUIProperties(reward));
            RecordManager::Instance().AddHonorDiamond(GetDayOfYear(), scene, reward);
        }
        // The panel moves on after a refusal as well. Otherwise it would stay on the same honor
        // with its buttons disabled.
        if (stillShown) panel->OnCloseImpl();
    };
    DiamondServiceManager::Instance().Add(RewardDiamondScene, RewardOperationId, reward, onAnswer);
}

void HonorGetUI::OnCloseImpl() {
    DiamondBtn->SetActive(false);
    Animate(HasMore() ? "Pocket" : "PocketLast");
    // Both callbacks hang on one sequence, so killing it stops the nudge and the next step
    // together, and OnClose can tell from it that a pocketing is under way.
    sequence =
        Sequence(*this).InsertCallback(0, NudgeHonorTab).InsertCallback(PocketSeconds, [this] { AfterPocketing(); });
}

void HonorGetUI::AfterPocketing() {
    if (HasMore()) {
        ShowNextHonor();
        Animate("HonorIMG");
    } else {
        Properties->ids.clear();
        CloseAndShowNext();
    }
}

void HonorGetUI::EnableButtons(bool enable) {
    Bg->SetInteractable(enable);
    DiamondBtn->SetInteractable(enable);
}

void HonorGetUI::Animate(std::string_view state) const {
    GetObject().GetComponentInParent<Animator>()->Play(state);
}
