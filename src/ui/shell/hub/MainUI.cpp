/*
 * Runs the home screen of a career: it shows the state of User and its managers and opens other
 * panels. OnPropertiesSet writes the labels, icons and badges, after which events refresh single
 * parts through the Set methods, which read the current state rather than the event's arguments.
 * The handlers go through OnCareerEvent and are skipped once the career is closed, whereas a
 * routine or tween that ends later has to check IsCareerOpen itself. The radar is drawn apart,
 * after the opening transition and at each change of time.
 */
#include "ui/shell/hub/MainUI.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/ui/Input.h"
#include "engine/ui/Theme.h"
#include "engine/ui/animation/Animator.h"
#include "framework/client/Globalizer.h"
#include "game/career/GameManager.h"
#include "game/career/GameTime.h"
#include "game/career/achievements/AchievementManager.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/logic/PropertyNamesLogic.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserModel.h"
#include "game/competition/clubs/Club.h"
#include "game/config/ConfigManger.h"
#include "game/config/GameConst.h"
#include "game/config/Lang.h"
#include "game/config/LangID.h"
#include "game/config/ResPath.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/PositionConfig.h"
#include "game/save/TutorialManager.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "ui/screens/achievements/AchievementProperties.h"
#include "ui/shell/UIController.h"
#include "ui/shell/account/UserSetProperties.h"
#include "ui/shell/tutorial/TutorialProperties.h"
#include "ui/widgets/common/ClubIcon.h"
#include "ui/widgets/utilities/AnimationUtil.h"
#include "ui/widgets/utilities/CoordinateUtil.h"

using namespace engine;
using Narvo::SDK::DiamondServiceManager;
using TutorialEnums::TutorialId;

namespace {

// Stamina can be recovered only below this.
constexpr double LowHP = 20;

// The last axis repeats the first, so the polygon gets seven values, of which the first and the
// last are equal. WhileHiding passes as many zeros.
constexpr std::array RadarAxes{AttributeType::Speed, AttributeType::Power, AttributeType::Technique,
                               AttributeType::Def,   AttributeType::Atk,   AttributeType::Strength,
                               AttributeType::Speed};

// The steps that the hub takes up again wherever the player left off.
constexpr std::array BeginnerSteps{TutorialId::GameStart,    TutorialId::ClubEnter,   TutorialId::NextBtn,
                                   TutorialId::TrainMessage, TutorialId::BattleStart, TutorialId::TutorialEnd};

void OpenTutorial(TutorialId step) {
    OpenPanel(ScreenIds::TutorialUI, TutorialProperties(step));
}

// For steps set off by an event. The beginner steps go straight to OpenTutorial, without asking
// Check.
void OpenTutorialIfDue(TutorialId step) {
    if (TutorialManager::Instance().Check(step)) OpenTutorial(step);
}

bool IsInjured() {
    return User::Instance().InjuredType() != InjuryType::NORMAL;
}

}  // namespace

void MainUI::WhenCreated() {
    // Taken before a tween moves the arrow. ShowTutorialArrow starts from it each time, so the
    // arrow does not drift from showing to showing.
    _arrowAnchorPos = arrow->GetRect().AnchoredPosition();
    // The radar gets its names and its first shape here, as OnPropertiesSet leaves it alone.
    InTransitionFinished.Add({this, &MainUI::RefreshPolygon});
}

void MainUI::WhenStarted() {
    Log::Info("Main UI");
}

void MainUI::Update() {
    if (Input::WasLetterPressed('s')) Log::Info("按下了S键");
}

void MainUI::AddListeners() {
    BindButtons();
    // Added by hand, so it needs the matching call in RemoveListeners.
    polygon->AddListener();
    BindEvents();
}

void MainUI::RemoveListeners() {
    polygon->RemoveListener();
}

void MainUI::BindButtons() {
    OnTap(nextMatchBtn, {this, &MainUI::OnPlayNextMatch}, NoSound);
    OnTap(nextWeekBtn, {this, &MainUI::OnPlayNextWeek}, NoSound);
    OnTap(retireBtn, {this, &MainUI::OnRetire}, SoundId::MAIN_BTN_SWITCH);
    OnTap(rebornBtn, &OnReborn, SoundId::MAIN_BTN_SWITCH);
    OnTap(powerBtn, &OnPowerPanelOpen, SoundId::MAIN_BTN_SWITCH);
    OnTap(treatBtn, &OnTreatPanelOpen, SoundId::MAIN_BTN_SWITCH);
    OnTap(shopBtn, &OnShopOpen, NoSound);
    OnTap(setBtn, &OnSetOpen, NoSound);
    OnTap(advocateBtn, &OnAdvocate, NoSound);
    OnTap(achievementBtn, &OnAchievement, NoSound);
    OnTap(devBtn, &OnDevOpen, NoSound);
}

void MainUI::BindEvents() {
    OnCareerEvent("TimeChange", {this, &MainUI::OnTimeChanged});
    OnCareerEvent("Money", {this, &MainUI::SetMoney});
    OnCareerEvent(DiamondServiceManager::Event::DiamondChanged, {this, &MainUI::SetDiamond});
    OnCareerEvent("HP", {this, &MainUI::SetPower});
    OnCareerEvent("Injury", {this, &MainUI::SetInjury});
    OnCareerEvent("Club", {this, &MainUI::SetClub});
    // The calendar card tells a free agent from a player between games.
    OnCareerEvent("Club", {this, &MainUI::SetNextMatchInfo});
    OnCareerEvent("NewMessageAnimation", {this, &MainUI::SetMessages});
    OnCareerEvent("RefreshMessage", {this, &MainUI::SetMessages});
    OnCareerEvent("RemoveMessage", [this] { messageFeed->ClearData(); });
    // Argument 0 has to be a message that is not null, as its content is read at once.
    OnCareerEvent("NewWorldMessage", [this](const Narvo::EventArgs& args) {
        worldMessageText->SetText(args.Get<std::shared_ptr<IMessage>>(0)->GetContent());
    });
    OnCareerEvent("RefreshMatchInfo", {this, &MainUI::SetNextMatchInfo});
    OnCareerEvent("TutorialCheckForBeginner", {this, &MainUI::OnTutorialCheckForBeginner});
    OnCareerEvent("TutorialCheckForTrigger",
                  [](const Narvo::EventArgs& args) { OpenTutorialIfDue(args.Get<TutorialId>(0)); });
    OnCareerEvent("MainUIMask", {this, &MainUI::OnDoMask});
    OnCareerEvent("AdvocateShow", [this] { advocateBtn->SetActive(true); });
    OnCareerEvent("AdvocateHid", [this] { advocateBtn->SetActive(false); });
    OnCareerEvent("EntermainUI", [] { Log::Info("回到MainUI"); });
    OnCareerEvent("AchievementComplete", {this, &MainUI::SetAchievementRedPoint});
}

void MainUI::OnPropertiesSet() {
    devBtn->SetActive(false);
    internationalCoinBack->SetActive(true);
    coinBack->SetActive(false);
    SetNextMatchInfo();
    SetDate();
    SetMoney();
    SetDiamond();
    SetClub();
    SetPower();
    SetInjury();
    SetIdentity();
    SetAgeAndBan();
    // Has to come before TutorialCheck, which may show the arrow again.
    HideTutorialArrow();
    const auto& news = User::Instance().MessageManager->ShowWorldMessage;
    worldMessageText->SetText(news ? news->GetContent() : "");
    TutorialCheck();
    SetMessages();
    SetHoleCenter();
    SetAchievementRedPoint();
}

void MainUI::WhileHiding() {
    HideTutorialArrow();
    // While the career is open, the content is kept for the next showing.
    if (IsCareerOpen()) return;
    // These three would show the last career for a moment in the next one.
    messageFeed->SetData({});
    polygon->DrawPolygon(std::vector<float>(RadarAxes.size()));
    advocateBtn->SetActive(false);
}

// Power, money and club are left out, as each has an event of its own.
void MainUI::OnTimeChanged() {
    SetDate();
    SetNextMatchInfo();
    SetInjury();
    StartRoutine(DrawPolygon());
    SetAgeAndBan();
}

void MainUI::SetDate() {
    dateText->SetText(GameTime::GetNowTimeDate());
}

// Both labels are written, so either coin box can be shown without another refresh.
void MainUI::SetMoney() {
    const std::string money = StringUtil::MoneyToString(User::Instance().Money());
    coinText->SetText(money);
    internationalCoinText->SetText(money);
}

void MainUI::SetDiamond() {
    diamondText->SetText(StringUtil::MoneyToString(DiamondServiceManager::Instance().Diamond()));
}

// A null Club means a free agent: the icon is hidden, and the text names that state instead of a
// club.
void MainUI::SetClub() {
    const auto club = User::Instance().ClubManager->Club;
    clubIcon->SetActive(club != nullptr);
    clubText->SetText(club ? club->Name : Lang::Get(LangID::UIFreeClubPlayer));
    if (club) SetClubIcon(*clubIcon, club->Icon);
}

// No event leads here, so a changed name, portrait or position appears only at the next showing.
// The position must have a row in PositionConfig.
void MainUI::SetIdentity() {
    const User& user = User::Instance();
    portrait->SetSprite(ResPath::PORTRAIT + user.Icon());
    nameText->SetText(user.Name());
    roleText->SetText(FindConfig<PositionConfig>(user.Position())->name());
}

// Reads Model directly and so needs an open career. The count is written even at 0, where only the
// badge is hidden.
void MainUI::SetAgeAndBan() {
    const User& user = User::Instance();
    ageText->SetNumber(user.GetAge());
    matchText->SetText(std::to_string(user.Model->RedCardBanCount) + Lang::Get(LangID::SuspensionUnit));
    banBadge->SetActive(user.Model->RedCardBanCount > 0);
}

void MainUI::SetPower() {
    const User& user = User::Instance();
    const auto fill = static_cast<float>(user.HP() / user.GetMaxHP());
    // Low is measured in points, not as a share: 18 of 120 and 30 of 200 are both 15 percent, but
    // only the 18 turn the bar red and bring up powerBtn.
    const bool low = user.HP() < LowHP;
    progress->SetFillAmount(fill);
    progress->SetColor(Theme::GetColor(low ? "red" : "amber"));
    powerText->SetText(FormatFixed(fill * 100, 0) + "%");
    powerBtn->SetInteractable(low);
    powerBtn->SetActive(low);
    powerBtn->GetObject().GetComponent<Animator>()->Play(low ? "Show" : "Idle");
}

void MainUI::SetInjury() {
    injuryText->SetText(GetInjuryText());
    healthIcon->SetColor(Theme::GetColor(IsInjured() ? "red" : "green"));
    treatBtn->SetActive(InjuryActive());
}

// Gives the time from now to InjuredEndTime, or the text of LangID::None if the player is not
// injured or the duration comes out empty.
std::string MainUI::GetInjuryText() {
    using namespace Narvo::Globalization;
    const LanguageType language = Globalizer::Instance().GetCurLanguageType();
    const int unitSize = language == LanguageType::English || language == LanguageType::Indonesian ? 15 : 0;
    const std::int64_t timeLeft = User::Instance().InjuredEndTime() - GameTime::NowTime;
    const std::string duration = IsInjured() ? TimeStamp::GetWeekString(timeLeft, unitSize) : "";
    return duration.empty() ? Lang::Get(LangID::None) : duration;
}

// An injury can be treated until the treatment has been given up or has ended.
bool MainUI::InjuryActive() {
    const User& user = User::Instance();
    return IsInjured() && user.TreatedType() != TreatmentType::GIVE_UP && !user.IsTreatedEnd();
}

void MainUI::SetMessages() {
    messageFeed->SetData(User::Instance().MessageManager->MessageList);
}

void MainUI::SetAchievementRedPoint() {
    achievementRedPoint->SetActive(AchievementManager::Instance().HasNew());
}

void MainUI::RefreshPolygon() {
    polygon->SetPropertyNames(PropertyNamesLogic::GetPlayerPropertyNames());
    StartRoutine(DrawPolygon());
}

Routine MainUI::DrawPolygon() {
    co_await WaitForSeconds{0.1};
    // The career can close during the wait, so it is checked again before Model is read.
    if (!IsCareerOpen()) co_return;
    std::vector<float> shares;
    shares.reserve(RadarAxes.size());
    for (const int axis : RadarAxes) shares.push_back(User::Instance().Model->GetAttributePercent(axis));
    polygon->DrawPolygon(shares);
}

void MainUI::OnPowerPanelOpen() {
    OpenPanel(ScreenIds::PowerRecoveryUI);
}

void MainUI::OnTreatPanelOpen() {
    OpenPanel(ScreenIds::TreatmentUI);
}

void MainUI::OnShopOpen() {
    OpenPanel(ScreenIds::ShopUI);
}

void MainUI::OnSetOpen() {
    OpenPanel(ScreenIds::UserSetUI, UserSetProperties(true));
}

void MainUI::OnAdvocate() {
    OpenPanel(ScreenIds::AdvocateUI);
}

void MainUI::OnAchievement() {
    OpenPanel(ScreenIds::AchievementUI, AchievementProperties(AchievementConst::AchievementModel::Player));
}

void MainUI::OnDevOpen() {
    OpenPanel(ScreenIds::DevUI);
}

// Takes up the first step not yet done and no other. With GameStart and ClubEnter done, the
// overlay opens at NextBtn; BattleStart gets the arrow instead of the overlay, and with all six
// done nothing happens.
void MainUI::TutorialCheck() {
    const auto step =
        std::ranges::find_if(BeginnerSteps, [](TutorialId id) { return !TutorialManager::Instance().IsTutored(id); });
    if (step == BeginnerSteps.end()) return;
    if (*step == TutorialId::GameStart) GameManager::Instance().UploadRecordQuickly();
    *step == TutorialId::BattleStart ? ShowTutorialArrow() : OpenTutorial(*step);
}

// Only these two steps are acted on at once. The others have no effect here and are left to
// TutorialCheck at the next showing.
void MainUI::OnTutorialCheckForBeginner(const Narvo::EventArgs& args) {
    const auto step = args.Get<TutorialId>(0);
    if (step == TutorialId::TutorialEnd) OpenTutorial(step);
    if (step == TutorialId::BattleStart) ShowTutorialArrow();
}

void MainUI::ShowTutorialArrow() {
    // A running tween is stopped first, or it would go on moving the arrow away from the restored
    // position.
    _arrowTween.Kill();
    arrow->SetActive(true);
    arrow->GetRect().SetAnchoredPosition(_arrowAnchorPos);
    _arrowTween = AnimationUtil::Arrow(*arrow, 30, 10, 0.5f);
}

void MainUI::HideTutorialArrow() {
    _arrowTween.Kill();
    arrow->SetActive(false);
}

void MainUI::OnDoMask() {
    // The game just played may have unlocked an achievement.
    SetAchievementRedPoint();
    // The mask takes the input while it fades from 0.3 to 0 within 0.3 s. It must be switched off
    // at the end, or the hub beneath would stay blocked.
    mask->SetActive(true);
    mask->SetBlocksInput(true);
    mask->SetColor(Color::Black.WithAlpha(0.3f));
    // The career can close during the fade, so the end checks for it before a tutorial is opened.
    Tweens::Fade(*mask, 0, 0.3f).OnComplete([this] {
        mask->SetActive(false);
        mask->SetBlocksInput(false);
        // Before that the overlay is busy with the last step, and the tab that it would point at is shut.
        const bool tabsOpen = IsCareerOpen() && TutorialManager::Instance().IsTutored(TutorialId::TutorialEnd);
        if (tabsOpen) OpenTutorialIfDue(TutorialId::Train);
    });
}

// The material gets the position of nextMatchBtn in this panel's own coordinates, hence the
// conversion from world space. It is worked out once per showing, so a button moved later would
// leave the hole behind.
void MainUI::SetHoleCenter() {
    const Camera& camera = UIController::Instance().GetUICamera();
    const Vec2 center = CoordinateUtil::World2UI(nextMatchBtn->GetRect().WorldPosition(), GetRect(), camera, camera);
    hole->GetMaterial().SetVector("_Center", center);
}
