/*
 * Runs developer commands against the open career and the game's services, with one text field as
 * their input. A static table pairs button names with methods; the constructor binds a button for
 * each entry, and AddListeners connects those that have a method, matching them by index. The
 * handlers change the shared managers directly, and many end with a success tip. Text that is no
 * number is treated in two ways: GetInputInt and GetInputFloat fall back to a default, while
 * Required throws and stops the command.
 */
#include "ui/shell/developer/DevUI.h"

#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Strings.h"
#include "framework/client/settings/Settings.h"
#include "framework/core/text/StringUtils.h"
#include "game/career/User.h"
#include "game/career/club/UserClubManager.h"
#include "game/career/history/UserBattleManager.h"
#include "game/career/messages/FunctionMessages.h"
#include "game/career/messages/UserMessageManager.h"
#include "game/career/player/UserAbilityManager.h"
#include "game/career/player/UserModel.h"
#include "game/career/training/UserTrainManager.h"
#include "game/competition/calendar/TimeManager.h"
#include "game/competition/clubs/Club.h"
#include "game/config/ConfigManger.h"
#include "game/config/ErrorTips.h"
#include "game/config/TimeStamp.h"
#include "game/config/tables/ClubTargetConfig.h"
#include "game/config/tables/HonorConfig.h"
#include "game/config/tables/SkillTrainConfig.h"
#include "game/panels/ChainProperties.h"
#include "game/panels/SkillCompleteProperties.h"
#include "game/save/RecordManager.h"
#include "services/game-layer/achievements/AchievementServiceManager.h"
#include "services/game-layer/wallet/DiamondServiceManager.h"
#include "services/module-layer/ads/RewardVideoAdManager.h"
#include "services/module-layer/review/ReviewServiceManager.h"
#include "ui/screens/awards/DiamondGetUIProperties.h"
#include "ui/shell/UIController.h"

using namespace engine;
using Narvo::Core::StringUtils::ToText;
using Narvo::SDK::AchievementServiceManager;
using Narvo::SDK::DiamondServiceManager;

namespace {

constexpr int DefaultInt = 20;
constexpr float DefaultFloat = 180;
// The ids run from 1 up to and including this one.
constexpr int LastRaisedAbility = 12;
constexpr int RaisedLevel = 149;

// For commands where a default would be misleading. The throw comes while the arguments are still
// being built, so the service isn't called.
template <class Number>
Number Required(std::optional<Number> parsed) {
    if (!parsed) throw std::invalid_argument("This command takes a number");
    return *parsed;
}

// The amount to take away for a negative change. Widening to 64 bits comes first because the
// lowest int, -2147483648, has no positive counterpart in an int; Saturate brings the result back
// into range as 2147483647.
int Magnitude(int number) {
    return Saturate(std::abs(std::int64_t{number}));
}

// The callback keeps only the pointer to the label and may run after the caller has returned, so
// pass a string literal.
auto LogAnswer(const char* label) {
    return [label](bool succeeded) { Log::Info("{}: {}", label, ToText(succeeded)); };
}

}  // namespace

// The table is static, so the span stays valid after the return. A new command needs an entry here
// and a button of the same name in the template.
std::span<const DevUI::Command> DevUI::Commands() {
    static constexpr Command commands[]{
        {"CloseBtn", &DevUI::OnClose},
        {"HpBtn", &DevUI::ChangeHP},
        {"MoneyBtn", &DevUI::ChangeMoney},
        {"FansBtn", &DevUI::ChangeFans},
        {"GoodFeelingBtn", &DevUI::ChangeGoodFeeling},
        {"TimeBtn", &DevUI::SetDate},
        {"ClearClubBtn", &DevUI::LeaveClub},
        {"HonorBtn", &DevUI::ShowHonors},
        {"HurtBtn", &DevUI::Injure},
        {"ClearCDBtn", &DevUI::ClearSeasonCd},
        {"AbilityUpBtn", &DevUI::RaiseAbilities},
        {"HonorNoticeBtn", &DevUI::ShowHonorNotice},
        {"ClubTargetBtn", &DevUI::ShowClubTarget},
        {"SeasonEndBtn", nullptr},
        {"QuickBattleBtn", &DevUI::PlayQuickly},
        {"ClubAssetBtn", nullptr},
        {"AddDiamonds", &DevUI::AddDiamonds},
        {"ShowAdMobTest", &DevUI::ShowAdTest},
        {"OpenAchievementBtn", &DevUI::ShowAchievements},
        {"SetTestAchievementProgressBtn", &DevUI::ReportAchievement},
        {"OpenLeaderboardBtn", &DevUI::ShowLeaderboard},
        {"SetTestLeaderboardScoreBtn", &DevUI::ReportScore},
        {"KaiguaBtn", &DevUI::SetWinBuff},
        {"drawBtn", &DevUI::SetDrawBuff},
        {"bannerAdInitBtn", &DevUI::ReadBannerPlace},
        {"bannerAdShowBtn", nullptr},
        {"bannerAdHideBtn", nullptr},
        {"salaryBtn", &DevUI::SetSalary},
        {"maxLevelBtn", nullptr},
        {"finishSkillBtn", &DevUI::FinishSkill},
    };
    return commands;
}

DevUI::DevUI() {
    // A deque doesn't move its elements as it grows at the end, so each binding keeps its address.
    for (const Command& command : Commands()) _buttons.emplace_back(this, command.Button);
}

void DevUI::AddListeners() {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        // Index i means the same command in both lists, because the constructor filled _buttons in
        // table order. An entry with a null method has its button bound but gets no listener.
        if (const auto run = Commands()[i].Run)
            OnTap(
                _buttons.at(i), [this, run] { (this->*run)(); }, NoSound);
    }
}

// Parsing as a double first lets a decimal through: "12.7" gives 12 and "-3.9" gives -3, while
// "abc" or an empty field gives the default.
int DevUI::GetInputInt() const {
    return Truncate(Strings::ParseDouble(GetInputString()).value_or(DefaultInt));
}

// The default differs from that of GetInputInt, so an empty field means 180 to ChangeHP but 20 to
// ChangeMoney.
float DevUI::GetInputFloat() const {
    return static_cast<float>(Strings::ParseDouble(GetInputString()).value_or(DefaultFloat));
}

void DevUI::OnSuccess() {
    ErrorTips::Show("success！");
}

void DevUI::ChangeHP() {
    Narvo::Client::SDK::ReviewServiceManager::Instance().Review();
    const float change = GetInputFloat();
    Log::Info("dev = {} hp", change);
    // The sign picks the method, and both take a positive amount: -30 becomes DelHP(30, 0).
    // Negating a float can't overflow, so Magnitude isn't needed here.
    if (change < 0) {
        User::Instance().DelHP(-change, 0);
    } else {
        User::Instance().AddHP(change, true, 0);
    }
    OnSuccess();
}

void DevUI::ChangeMoney() {
    // Marks the change as a developer's in both directions.
    constexpr auto reason = AppEventConst::MONEY_CHANGE_REASON::Dev;
    const int change = GetInputInt();
    Log::Info("dev = {} money", change);
    // With -500 this takes 500 away; 0 goes to the adding branch.
    if (change < 0) {
        User::Instance().DelMoney(Magnitude(change), false, reason);
    } else {
        User::Instance().AddMoney(change, reason);
    }
    OnSuccess();
}

void DevUI::ChangeFans() {
    const int change = GetInputInt();
    // Same split by sign as in ChangeMoney, with Magnitude guarding the lowest int.
    if (change < 0) {
        User::Instance().Model->DelFans(Magnitude(change));
    } else {
        User::Instance().Model->AddFans(change);
    }
    OnSuccess();
}

void DevUI::ChangeGoodFeeling() {
    const int change = GetInputInt();
    if (change < 0) {
        User::Instance().ClubManager->DelGoodFeeling(Magnitude(change));
    } else {
        User::Instance().ClubManager->AddGoodFeeling(change);
    }
    OnSuccess();
}

void DevUI::SetDate() {
    // Here the field is read as the text of a date, not as a number.
    const std::int64_t time = TimeStamp::GetUnixTime(GetInputString());
    Log::Info("time stamp = {}", time);
    TimeManager::Instance().DevSetNowTime(time);
    OnSuccess();
}

void DevUI::LeaveClub() {
    User::Instance().ClubManager->ClearClub();
    OnSuccess();
}

void DevUI::Injure() {
    User::Instance().Model->SetHurt();
    User::Instance().MessageManager->Add<InjuredMessage>("dev");
    // Sent after the message has been added, so that listeners find it when they refresh.
    Narvo::EventManager::Instance().Dispatch("RefreshMessage", Handle<DevUI>(this));
    OnSuccess();
}

void DevUI::ClearSeasonCd() {
    User::Instance().BattleManager->SeasonCdEndTime = 0;
    OnSuccess();
}

void DevUI::RaiseAbilities() {
    // An empty field only receives a sample text and nothing is raised. The next tap finds the
    // field filled and goes on to the loop.
    if (GetInputString().empty()) {
        InputText->SetText("1:100");
        return;
    }
    for (int id = 1; id <= LastRaisedAbility; ++id)
        User::Instance().AbilityManager->DevUpAbilityToLevel(id, RaisedLevel);
    // One save after the loop covers all the raised abilities.
    RecordManager::Instance().SaveRecord();
    OnSuccess();
}

void DevUI::SetSalary() {
    // Shows no success tip, unlike most of the commands that set a value.
    User::Instance().Model->Salary = GetInputInt();
}

// Completes the running training at once: it marks the skill as complete, grants the experience,
// opens the result screen and then tells the listeners. Without a running training it does
// nothing.
void DevUI::FinishSkill() {
    const auto training = User::Instance().TrainManager->GetTrainingSkill();
    if (!training) return;
    const auto course = FindConfig<SkillTrainConfig>(training->Id);
    training->State = UserSkillState::COMPLETE;

    const auto abilities = User::Instance().AbilityManager;
    const auto ability = abilities->GetAbility(course->abilitys);
    if (!ability) return;
    // The whole course is paid out, however little of it has passed: a base of 10 and a time of 6
    // give 60.
    const int exp = course->expBase * course->trainTime;
    // Has to be read before the experience is added, since that can raise the level and the result
    // screen takes both values.
    const int oldLevel = ability->Level;
    abilities->AddAbilityExp(ability->Id, exp, false);
    OpenPanel(ScreenIds::SkillCompleteUI, SkillCompleteProperties(training->Id, oldLevel, ability->Level, exp));
    Narvo::EventManager::Instance().Dispatch("SkillSpeedUpComplete");
}

void DevUI::PlayQuickly() {
    // Advances the game's time by one developer step; the panel then closes to uncover the result.
    TimeManager::Instance().Dev_Next();
    Close();
}

void DevUI::SetWinBuff() {
    User::Instance().KaiguaBuffCount = GetInputInt();
    OnSuccess();
    Close();
}

void DevUI::SetDrawBuff() {
    User::Instance().DrawBuffCount = GetInputInt();
    OnSuccess();
    Close();
}

// Takes a list of ids such as "3,8". The screen opens only after every piece has passed: an
// unknown id shows a tip and ends the command, and a piece that is no number throws.
void DevUI::ShowHonors() {
    const auto honors = std::make_shared<HonorProperties>();
    for (const auto& piece : Strings::Split(GetInputString(), ',')) {
        const int id = Required(Strings::ParseInt(piece));
        if (!FindConfig<HonorConfig>(id)) {
            ErrorTips::Show("荣誉id错误 : " + std::to_string(id));
            return;
        }
        honors->AddID(id);
    }
    UIController::Instance().OpenPanel(ScreenIds::HonorGetUI, honors);
    OnSuccess();
}

void DevUI::ShowHonorNotice() {
    OpenPanel(ScreenIds::WorldHonorNoticeUI, WorldHonorNoticeProperties(GetInputInt(), false, {"xxx", "xxx", "xxx"}));
}

// Both tests come before Close, so the panel stays open when there is no club or no target.
void DevUI::ShowClubTarget() {
    const auto club = User::Instance().ClubManager->Club;
    if (!club) return;
    const auto target = club->GetSeasonTarget();
    if (!target) return;
    Close();
    OpenPanel(ScreenIds::ClubTargetUI,
              ClubTargetProperties(target->id, target->GetTargetContent(club->LastSeasonRank)));
}

void DevUI::AddDiamonds() {
    const int count = GetInputInt();
    OpenPanel(ScreenIds::DiamondGetUI, DiamondGetUIProperties(count));
    Log::Info("dev = {} diamonds", count);
    DiamondServiceManager::Instance().TestAddDiamond(count);
    // Sent after the diamonds have been added, so that listeners who read the balance get the new
    // one.
    Narvo::EventManager::Instance().Dispatch(DiamondServiceManager::Event::DiamondChanged, 0);
}

void DevUI::ShowAdTest() {
    Narvo::Client::SDK::RewardVideoAdManager::Instance().ShowTestUI();
}

void DevUI::ShowAchievements() {
    AchievementServiceManager::Instance().ShowAchievementsUI();
}

// Progress may be a decimal, while ReportScore takes a whole number. The service answers through
// the callback, which only logs the result.
void DevUI::ReportAchievement() {
    AchievementServiceManager::Instance().ReportAchievementProgress(Narvo::Settings::Current().TestAchievementId,
                                                                    Required(Strings::ParseDouble(GetInputString())),
                                                                    LogAnswer("ReportProgressResult"));
}

void DevUI::ShowLeaderboard() {
    AchievementServiceManager::Instance().ShowLeaderboardUI();
}

void DevUI::ReportScore() {
    AchievementServiceManager::Instance().ReportLeaderboardScore(Narvo::Settings::Current().TestLeaderboardId,
                                                                 Required(Strings::ParseInt(GetInputString())),
                                                                 LogAnswer("ReportScoreResult"));
}

// There is no banner to place, so this only checks the two or four numbers.
void DevUI::ReadBannerPlace() {
    const auto pieces = Strings::Split(GetInputString(), ' ');
    // Any other count is ignored without a message: "10 20" passes, "10 20 30" returns here, and
    // "10 x" throws in the loop below.
    if (pieces.size() != 2 && pieces.size() != 4) return;
    for (const auto& piece : pieces) Required(Strings::ParseDouble(piece));
}
